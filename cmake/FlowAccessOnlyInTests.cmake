# SPDX-License-Identifier: GPL-3.0-or-later
# The play flow lends its game out read-only, so the compiler refuses a write to it from the
# window. Its one way in for writing, the tests' TPlayFlowTestAccess, must stay in tests/, and
# nothing outside tests/ may cast the constness away.
include(${CMAKE_CURRENT_LIST_DIR}/SourcesOutsideTests.cmake)
set(offenders "")
foreach(f IN LISTS sources)
    file(STRINGS ${f} lines REGEX "TPlayFlowTestAccess|WritableGame\\(|include.*FlowAccess\\.h|const_cast")
    # The flow's own friend declaration.
    list(FILTER lines EXCLUDE REGEX "^[ \t]*friend struct TPlayFlowTestAccess;")
    if(lines)
        list(APPEND offenders "${f}: ${lines}")
    endif()
endforeach()
if(offenders)
    message(FATAL_ERROR "The tests' access to the game outside tests/:\n${offenders}")
endif()
list(LENGTH sources n)
message(STATUS "${n} files outside tests, none writes the flow's game behind its back")
