# run_host (expected exit code, regular expression or "", arguments...): runs the
# plug-in test host TOOL on MODULE under EMULATOR (Wine; may be empty) and fails
# the calling script when the exit code differs or the output does not match.
# A virtual display's start-up script sometimes fails to clean up after itself and
# then reports its own exit code: such a run is repeated.
# Variables of the including script: TOOL, MODULE, EMULATOR.
get_filename_component(KZ_HOST_TOOL_NAME "${TOOL}" NAME_WE)

function(run_host expect_rc match)
  foreach(attempt 1 2 3)
    execute_process(COMMAND ${EMULATOR} "${TOOL}" "${MODULE}" ${ARGN}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT err MATCHES "xvfb-run: error")
      break()
    endif()
  endforeach()
  string(REPLACE "\r" "" out "${out}")
  string(REPLACE "\r" "" err "${err}")
  message(STATUS "${KZ_HOST_TOOL_NAME} ${ARGN}: exit ${rc}\n${out}${err}")
  if(NOT rc EQUAL expect_rc)
    message(FATAL_ERROR "${KZ_HOST_TOOL_NAME} ${ARGN}: exit ${rc}, expected ${expect_rc}")
  endif()
  if(match AND NOT "${out}${err}" MATCHES "${match}")
    message(FATAL_ERROR "${KZ_HOST_TOOL_NAME} ${ARGN}: output does not match ${match}")
  endif()
endfunction()
