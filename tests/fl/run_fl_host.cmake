# Runs kz-fl-host under Wine as one test: info, a render of C4, a render of C4
# slid up 200 cents, refused options, and the check suite, each checked for
# its exit code and its lines.
# Variables: TOOL, MODULE, EMULATOR (may be empty), OUT (a folder).
file(MAKE_DIRECTORY "${OUT}")

include(${CMAKE_CURRENT_LIST_DIR}/../support/run_host_tool.cmake)

run_host(0 "name: KorvalZYN\nshort name: KorvalZYN\nflags: 0x00200011\nparameters: 185\nversion: 1\n" info)

set(levels "left  peak 0\\.[0-9]*[1-9].* RMS .*\nright peak 0\\.[0-9]*[1-9]")
file(REMOVE "${OUT}/c4.wav" "${OUT}/c4.state" "${OUT}/d4.wav")
run_host(0 "${levels}" render --out "${OUT}/c4.wav" --seconds 1 --note 60 --save-state "${OUT}/c4.state")
file(SIZE "${OUT}/c4.wav" size)
if(NOT size EQUAL 384058)
  message(FATAL_ERROR "c4.wav has ${size} bytes, expected 384058")
endif()
run_host(0 "${levels}" render --out "${OUT}/d4.wav" --seconds 1 --block random --note 60+0.8
         --slide 60@0.3=200 --param 17=40000 --state "${OUT}/c4.state")
run_host(1 "unknown argument \"--loud\"" render --out "${OUT}/x.wav" --loud)
run_host(1 "bad --slide" render --out "${OUT}/x.wav" --slide 60=200)
run_host(2 "not a state the plug-in accepts" render --out "${OUT}/x.wav" --state "${CMAKE_CURRENT_LIST_FILE}")
if(EXISTS "${OUT}/x.wav")
  message(FATAL_ERROR "a refused render wrote a file")
endif()
run_host(1 "unknown command" play)

run_host(0 "\nall checks passed\n" check)
