# SPDX-License-Identifier: GPL-3.0-or-later
# ui/ is a house of rooms, each a folder of one concern. Fails when
#   - a source file is in no room: in a folder not among the rooms, or loose at the top of ui/;
#   - a file includes a header of a room at its own level or above (the board's folder never
#     includes a window's header, for one);
#   - files include each other around a circle. A file and the header of the same name count as
#     one, since the one implements the other.
# ROOT is the folder that holds ui/: the project's, or one of the small trees of its tests.
cmake_policy(SET CMP0057 NEW)

# Rooms from the bottom up; a room may include only rooms below it, and itself.
set(levels
    "vcl pictures"
    "board files menu"
    "windows"
    "program tools")

set(level_of_)
set(level 0)
foreach(rooms IN LISTS levels)
    separate_arguments(rooms)
    foreach(room IN LISTS rooms)
        set(level_of_${room} ${level})
    endforeach()
    math(EXPR level "${level} + 1")
endforeach()

set(problems "")
# Units are paths below ui/ without their extension: "board/BoardView".
file(GLOB_RECURSE files RELATIVE ${ROOT}/ui ${ROOT}/ui/*.h ${ROOT}/ui/*.cpp)
set(units "")
foreach(f IN LISTS files)
    string(REGEX REPLACE "\\.(h|cpp)$" "" unit "${f}")
    string(REGEX MATCH "^[^/]+" room "${f}")
    if(NOT DEFINED level_of_${room})
        list(APPEND problems "ui/${f}: in no room")
        continue()
    endif()
    list(APPEND units ${unit})
    file(STRINGS ${ROOT}/ui/${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"ui/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"ui/([^\"]+)\".*$" "\\1" target "${line}")
        string(REGEX REPLACE "\\.(h|cpp)$" "" target_unit "${target}")
        string(REGEX MATCH "^[^/]+" target_room "${target}")
        if(NOT DEFINED level_of_${target_room})
            list(APPEND problems "ui/${f} includes ui/${target}, in no room")
        elseif(NOT target_room STREQUAL room
               AND NOT level_of_${target_room} LESS level_of_${room})
            list(APPEND problems
                "ui/${f} includes ui/${target}: ${room}/ may include only rooms below it")
        endif()
        if(NOT target_unit STREQUAL unit)
            list(APPEND edges_${unit} ${target_unit})
        endif()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES units)

# Peels off, again and again, units that include no unit still left and units that no unit
# still left includes; whatever cannot be peeled lies on a circle.
set(left ${units})
set(peeled TRUE)
while(peeled)
    set(peeled FALSE)
    set(included "")
    foreach(unit IN LISTS left)
        foreach(target IN LISTS edges_${unit})
            if(target IN_LIST left)
                list(APPEND included ${target})
            endif()
        endforeach()
    endforeach()
    set(next "")
    foreach(unit IN LISTS left)
        set(includes_left FALSE)
        foreach(target IN LISTS edges_${unit})
            if(target IN_LIST left)
                set(includes_left TRUE)
                break()
            endif()
        endforeach()
        if(includes_left AND unit IN_LIST included)
            list(APPEND next ${unit})
        else()
            set(peeled TRUE)
        endif()
    endforeach()
    set(left ${next})
endwhile()
foreach(unit IN LISTS left)
    set(on "")
    foreach(target IN LISTS edges_${unit})
        if(target IN_LIST left)
            list(APPEND on ${target})
        endif()
    endforeach()
    list(JOIN on ", " on)
    list(APPEND problems "ui/${unit} is on a circle of includes, through ${on}")
endforeach()

if(problems)
    list(JOIN problems "\n" problems)
    message(FATAL_ERROR "The rooms of ui/:\n${problems}")
endif()
list(LENGTH units n)
message(STATUS "${n} units in the rooms of ui/, every include downward, no circle")
