# Runs kz-vst3-host under Wine as one test: info, renders of C4 at 48 and 96 kHz
# (one saving its state, one playing it back), a refused option and a refused
# state, and the check suite, each checked for its exit code and its lines (the
# other refusals are checked natively, where no Wine start is paid).
# Variables: TOOL, MODULE (the bundle folder), EMULATOR (may be empty), OUT (a folder).
file(MAKE_DIRECTORY "${OUT}")

include(${CMAKE_CURRENT_LIST_DIR}/../support/run_host_tool.cmake)

run_host(0 "vendor: KorvalZYN\nclass: KorvalZYN\ncategory: Audio Module Class\nsubcategories: Instrument\\|Synth\nversion: 1\\.6\\.0\nsdk: VST 3\\.[0-9.]+\nparameters: 316 \\(131 hidden\\)\nevent input bus: Notes, 16 channels, main\naudio output bus: Out, 2 channels, main\n" info)

set(levels "left  peak 0\\.[0-9]*[1-9].* RMS .*\nright peak 0\\.[0-9]*[1-9]")
file(REMOVE "${OUT}/c4-48k.wav" "${OUT}/c4-96k.wav" "${OUT}/c4.state" "${OUT}/x.wav")
run_host(0 "state: [0-9]+ bytes\nframes: 48000\n${levels}" render --out "${OUT}/c4-48k.wav" --seconds 1 --note 60
         --param 17=0.6@0.1 --save-state "${OUT}/c4.state")
file(SIZE "${OUT}/c4-48k.wav" size)
if(NOT size EQUAL 384058)
  message(FATAL_ERROR "c4-48k.wav has ${size} bytes, expected 384058")
endif()
run_host(0 "frames: 96000\n${levels}" render --out "${OUT}/c4-96k.wav" --rate 96000 --block random --seconds 1
         --note 60@0.01+0.5:0.9 --state "${OUT}/c4.state")
file(SIZE "${OUT}/c4-96k.wav" size)
if(NOT size EQUAL 768058)
  message(FATAL_ERROR "c4-96k.wav has ${size} bytes, expected 768058")
endif()
run_host(1 "unknown argument \"--loud\"" render --out "${OUT}/x.wav" --loud)
run_host(2 "not a state the plug-in accepts" render --out "${OUT}/x.wav" --state "${CMAKE_CURRENT_LIST_FILE}")
if(EXISTS "${OUT}/x.wav")
  message(FATAL_ERROR "a refused render wrote a file")
endif()

run_host(0 "\nall checks passed\n" check)
