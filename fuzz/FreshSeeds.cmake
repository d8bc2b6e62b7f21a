# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seed corpora afresh and replays both fuzz targets over them: what the program
# writes today must be what its readers accept.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${SEEDS} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "writing the seeds failed: ${rc}")
endif()
foreach(pair "${SAVED};saved-game" "${SCORES};high-scores")
    list(GET pair 0 replay)
    list(GET pair 1 folder)
    execute_process(COMMAND ${replay} --all-accepted ${OUT}/${folder} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${folder}: ${rc}")
    endif()
endforeach()
