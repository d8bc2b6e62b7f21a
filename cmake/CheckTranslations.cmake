# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when TS_FILE does not match the code: lupdate brings a copy of it up to date with the
# sources listed in SOURCES_LIST, and the copy must hold no unfinished translation (a new text,
# or one left unfinished) and no vanished or obsolete one (a text gone from the code).
# cmake -DLUPDATE=... -DTS_FILE=... -DSOURCES_LIST=... -DINCLUDE_DIR=... -DWORK_DIR=...
#     -P CheckTranslations.cmake

file(STRINGS "${SOURCES_LIST}" sources)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
get_filename_component(ts_name "${TS_FILE}" NAME)
set(copy "${WORK_DIR}/${ts_name}")
file(COPY_FILE "${TS_FILE}" "${copy}")
execute_process(COMMAND "${LUPDATE}" -silent -locations none -I "${INCLUDE_DIR}" ${sources} -ts "${copy}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${output}")
endif()

# The source of each message whose translation is of the given kind.
file(READ "${copy}" ts)
function(sources_with translation out)
    string(REGEX MATCHALL
        "<source>[^<]*</source>([^<]|<[a-z]*comment>[^<]*</[a-z]*comment>)*${translation}"
        found "${ts}")
    string(REGEX REPLACE "<source>([^<]*)</source>[^;]*" "\n    \\1" found "${found}")
    string(REPLACE ";" "" found "${found}")
    set(${out} "${found}" PARENT_SCOPE)
endfunction()
sources_with("<translation type=\"unfinished\"" unfinished)
sources_with("<translation type=\"(vanished|obsolete)\"" gone)
sources_with("<translation(/>|></translation>)" empty)
set(faults "")
if(unfinished)
    string(APPEND faults "\n  not translated:${unfinished}")
endif()
if(gone)
    string(APPEND faults "\n  no longer in the code:${gone}")
endif()
if(empty)
    string(APPEND faults "\n  translated as nothing:${empty}")
endif()
if(faults)
    message(FATAL_ERROR "${TS_FILE} does not match the code:${faults}\n"
        "Run `cmake --build <build folder> --target update_translations`, translate what is "
        "unfinished and mark it finished.")
endif()
