# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the game's executable holds a symbol that the reference library defines: the
# reference search is for the tests, the benchmarks and the tools, and the game plays the
# engine alone.
#   cmake -DNM=<nm> -DGAME=<tovra2000> -DREFERENCE=<libtovra_reference.a> -P NoReferenceInGame.cmake

# The symbols a file defines, one "name type" line each (nm's portable format).
function(defined_symbols file out)
    execute_process(COMMAND ${NM} --defined-only --format=posix ${file}
        OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${NM} failed on ${file}: ${errors}")
    endif()
    set(${out} "\n${listing}" PARENT_SCOPE)
endfunction()

defined_symbols(${REFERENCE} reference)
defined_symbols(${GAME} game)

# What the reference defines for others to call: its functions and data, not the inline code
# and templates it shares with everyone.
string(REGEX MATCHALL "\n[^ \n]+ [TDBR] " lines "${reference}")
set(symbols "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n([^ ]+) .*" "\\1" name "${line}")
    list(APPEND symbols ${name})
endforeach()

# Without these the lists are not what this check takes them for, and it would prove nothing.
if(NOT symbols MATCHES "ChooseReferenceMove" OR NOT symbols MATCHES "SearchPosition")
    message(FATAL_ERROR "no reference search among the symbols of ${REFERENCE}")
endif()
if(NOT game MATCHES "ChooseEngineMove")
    message(FATAL_ERROR "no engine among the symbols of ${GAME}")
endif()

set(offenders "")
foreach(name IN LISTS symbols)
    string(FIND "${game}" "\n${name} " at)
    if(NOT at EQUAL -1)
        list(APPEND offenders ${name})
    endif()
endforeach()
if(offenders)
    execute_process(COMMAND c++filt ${offenders} OUTPUT_VARIABLE readable)
    message(FATAL_ERROR "the game holds reference symbols:\n${readable}")
endif()
list(LENGTH symbols n)
message(STATUS "${n} reference symbols, none of them in the game")
