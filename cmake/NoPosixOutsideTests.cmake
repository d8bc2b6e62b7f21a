# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source outside tests/ includes a POSIX header (<unistd.h>, <fcntl.h>, <sys/...>):
# files are reached through Qt, so the program builds on any desktop Qt runs on. The one
# exception is ui/files/Posix.cpp, which holds the few calls Qt lacks.
include(${CMAKE_CURRENT_LIST_DIR}/SourcesOutsideTests.cmake)
set(allowed ${ROOT}/ui/files/Posix.cpp)
set(offenders "")
foreach(f IN LISTS sources)
    if(f STREQUAL allowed)
        continue()
    endif()
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*<(unistd\\.h|fcntl\\.h|sys/)")
    if(lines)
        list(APPEND offenders "${f}: ${lines}")
    endif()
endforeach()
if(offenders)
    message(FATAL_ERROR "POSIX headers outside tests:\n${offenders}")
endif()
list(LENGTH sources n)
message(STATUS "${n} files outside tests, no POSIX header but in ui/files/Posix.cpp")
