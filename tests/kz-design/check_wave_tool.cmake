# Runs kz-design's wave commands as a user would: an oscillator's cycle written and loaded
# back, the same bytes in every build, the sound playing its new wave, and refusals.
# Variables: DESIGN and RENDER (the tools), EMULATOR (may be empty), OUT (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/tool_checks.cmake)

# Init's oscillators 1 and 2 (a super saw ramp and a pulse) as wave files: the same bytes
# natively and under Wine.
run(0 "${DESIGN}" cycle --osc 1 --out "${OUT}/saw.wav")
expect_match("${out}" "^cycle osc=1 wave=Super Saw\n$")
file(SHA256 "${OUT}/saw.wav" saw)
run(0 "${DESIGN}" cycle --osc 2 --out "${OUT}/pulse.wav")
expect_match("${out}" "^cycle osc=2 wave=Pulse\n$")
file(SHA256 "${OUT}/pulse.wav" pulse)
if(NOT saw STREQUAL "0c3876fb4a4b1ca89f99e88f75a82da0af623f48d4f5674d97198e3f7431c326" OR
   NOT pulse STREQUAL "b3cd46ce8926e32a3196bc4fa94061794809bb0c67bafc81362640d5ababc4ab")
  message(FATAL_ERROR "the wave files differ from the ones every build writes")
endif()

# Loaded back: the exact cycle, written again byte for byte; made oscillator 1's wave.
run(0 "${DESIGN}" wave "${OUT}/pulse.wav" --osc 1 --out "${OUT}/again.wav" --save-state "${OUT}/drawn.state")
expect_match("${out}" "^wave source=kzyn\n$")
file(SHA256 "${OUT}/again.wav" again)
if(NOT again STREQUAL pulse)
  message(FATAL_ERROR "the cycle did not come back as saved")
endif()
run(0 "${DESIGN}" cycle --osc 1 --state "${OUT}/drawn.state" --out "${OUT}/drawn.wav")
expect_match("${out}" "^cycle osc=1 wave=Drawn\n$")
file(SHA256 "${OUT}/drawn.wav" drawn)
if(NOT drawn STREQUAL pulse)
  message(FATAL_ERROR "the saved sound does not hold the loaded wave")
endif()
run(0 "${RENDER}" --state "${OUT}/drawn.state" --seconds 1 --out "${OUT}/drawn-render.wav")
if(NOT out MATCHES "left  peak 0\\.0*[1-9]")
  message(FATAL_ERROR "the sound with the drawn wave is silent")
endif()

# Any other file gives one message and writes nothing.
file(WRITE "${OUT}/notes.txt" "this is no sound at all")
run(2 "${DESIGN}" wave "${OUT}/notes.txt" --osc 2 --out "${OUT}/never.wav" --save-state "${OUT}/never.state")
expect_match("${err}" "That file could not be read as a wave. Use a WAV or MP3.")
run(2 "${DESIGN}" wave "${OUT}/missing.wav")
if(EXISTS "${OUT}/never.wav" OR EXISTS "${OUT}/never.state")
  message(FATAL_ERROR "a refused file wrote output")
endif()
run(1 "${DESIGN}" cycle --osc 4 --out "${OUT}/x.wav")
run(1 "${DESIGN}" cycle --osc 1)
run(1 "${DESIGN}" wave)
