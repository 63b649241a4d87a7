# Runs a tool once and checks its exit code, its output and the files it wrote.
# Variables: TOOL, EMULATOR (may be empty), EXPECT (exit code), MATCH (regex over stdout and
# stderr, may be empty), NOFILE (a path that must not exist afterwards, may be empty),
# FILE (a path that must exist afterwards, may be empty), ARGS (joined by "|").
string(REPLACE "|" ";" ARGS "${ARGS}")
if(NOFILE)
  file(REMOVE "${NOFILE}")
endif()
execute_process(COMMAND ${EMULATOR} "${TOOL}" ${ARGS}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "exit ${rc}\n${out}${err}")
if(NOT rc EQUAL EXPECT)
  message(FATAL_ERROR "expected exit ${EXPECT}, got ${rc}")
endif()
if(MATCH AND NOT "${out}${err}" MATCHES "${MATCH}")
  message(FATAL_ERROR "output does not match ${MATCH}")
endif()
if(NOFILE AND EXISTS "${NOFILE}")
  message(FATAL_ERROR "${NOFILE} was written")
endif()
if(FILE AND NOT EXISTS "${FILE}")
  message(FATAL_ERROR "${FILE} was not written")
endif()
