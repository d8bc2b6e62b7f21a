# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source of game/, ai/ or storage/ includes a Qt header.
file(GLOB_RECURSE core_files
    ${ROOT}/game/*.h ${ROOT}/game/*.cpp
    ${ROOT}/ai/*.h ${ROOT}/ai/*.cpp
    ${ROOT}/storage/*.h ${ROOT}/storage/*.cpp)
set(offenders "")
foreach(f IN LISTS core_files)
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt)")
    if(lines)
        list(APPEND offenders "${f}: ${lines}")
    endif()
endforeach()
if(offenders)
    message(FATAL_ERROR "Qt headers in the core:\n${offenders}")
endif()
list(LENGTH core_files n)
message(STATUS "${n} core files, no Qt header")
