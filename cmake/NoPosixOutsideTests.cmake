# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source outside tests/ includes a POSIX header (<unistd.h>, <fcntl.h>, <sys/...>):
# files are reached through Qt, so the program builds on any desktop Qt runs on.
include(${CMAKE_CURRENT_LIST_DIR}/SourcesOutsideTests.cmake)
set(offenders "")
foreach(f IN LISTS sources)
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*<(unistd\\.h|fcntl\\.h|sys/)")
    if(lines)
        list(APPEND offenders "${f}: ${lines}")
    endif()
endforeach()
if(offenders)
    message(FATAL_ERROR "POSIX headers outside tests:\n${offenders}")
endif()
list(LENGTH sources n)
message(STATUS "${n} files outside tests, no POSIX header")
