# One session of kz-presets: save, list, share, import, favourites, preset text and load,
# each checked by its output, exit status and the files it leaves.
# Variables: TOOL, EMULATOR (may be empty), WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/docs" "${WORK}/other")
set(presets "${WORK}/docs/KorvalZYN/Presets")

# run(expected-exit regex args...): runs the tool and checks exit and output.
function(run expected regex)
  execute_process(COMMAND ${EMULATOR} "${TOOL}" --documents "${WORK}/docs" ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE "\r" "" out "${out}")
  message(STATUS "kz-presets ${ARGN}: exit ${rc}\n${out}${err}")
  if(NOT rc EQUAL expected)
    message(FATAL_ERROR "expected exit ${expected}, got ${rc}")
  endif()
  if(NOT out MATCHES "${regex}")
    message(FATAL_ERROR "output does not match ${regex}")
  endif()
  set(last "${out}" PARENT_SCOPE)
endfunction()

run(0 "status\tSaved in Bass\\. Find it in the preset menu" save --category Bass --name " Deep:Bass. "
    --save-state "${WORK}/deep.kzyn")
if(NOT EXISTS "${presets}/Bass/Deep Bass.korvalzyn" OR NOT EXISTS "${WORK}/deep.kzyn")
  message(FATAL_ERROR "the preset or the state was not written")
endif()
run(0 "status\tSaved in Ambient" save --category Ambient --name "Wide" --state "${WORK}/deep.kzyn")
run(0 "category\tMy presets\t0\ncategory\tAmbient\t1\ncategory\tBass\t1\n.*entry\tFactory\tNight Drive\tBass, Synthwave, Pure Synth\t1\n.*entry\tAmbient\tWide\t\t.*Wide\\.korvalzyn\n.*entry\tMy presets\tDeep Bass\tBass\t.*Deep Bass\\.korvalzyn\n$"
    list)
run(2 "^$" save --category Bass --name "ok" --state "${WORK}/missing.kzyn")
file(WRITE "${presets}/Blocked" "a file where the category's folder would be")
run(2 "message\tThe preset could not be saved there\\. Try another folder\\." save --category Blocked --name "ok")
file(REMOVE "${presets}/Blocked")
run(0 "shown\t[^\n]*Ambient pack\\.korvalzyn\nstatus\t1 presets in one file: whoever drops it on KorvalZYN gets the whole category" share Ambient
    --to "${WORK}/other/Ambient pack.korvalzyn")
file(REMOVE_RECURSE "${presets}/Ambient")
run(0 "status\t1 presets added to Ambient\\. They are in the preset menu" import "${WORK}/other/Ambient pack.korvalzyn")
if(NOT EXISTS "${presets}/Ambient/Wide.korvalzyn")
  message(FATAL_ERROR "the pack was not imported")
endif()
file(WRITE "${WORK}/other/words.korvalzyn" "just some words")
run(2 "message\tThat file is not a KorvalZYN preset\\." import "${WORK}/other/words.korvalzyn")
run(2 "message\tThat file could not be read\\." import "${WORK}/none.korvalzyn")
run(0 "favourite\tadded\tFactory/Night Drive" favourite "Night Drive")
run(0 "favourite\tadded\tBass/Deep Bass\\.korvalzyn" favourite "${presets}/Bass/Deep Bass.korvalzyn")
run(0 "favourite\tremoved\tFactory/Night Drive" favourite "Night Drive")
file(READ "${presets}/Favourites.txt" favourites)
if(NOT favourites STREQUAL "Bass/Deep Bass.korvalzyn\n")
  message(FATAL_ERROR "Favourites.txt holds \"${favourites}\"")
endif()
run(0 "text\tKorvalZYN:AbkABEluaXQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAUDMAAAAAAcAAQIDBAYFEJKDBxs\n" copy-text)
run(0 "text\tKorvalZYN:[A-Za-z0-9+/]+\nstatus\tCopied\\." copy-text --state "${WORK}/deep.kzyn")
string(REGEX MATCH "KorvalZYN:[A-Za-z0-9+/]+" text "${last}")
run(0 "status\tPasted\\. Use Save to keep it in your presets\nstate\t" paste-text "look: ${text} !"
    --save-state "${WORK}/pasted.kzyn")
file(WRITE "${WORK}/paste.txt" "> ${text}")
run(0 "status\tPasted" paste-text --from "${WORK}/paste.txt")
run(2 "message\tCopy some preset text first\\. It starts with KorvalZYN:" paste-text "hello")
run(2 "message\tThat preset text is incomplete, or it was made by a newer KorvalZYN\\." paste-text "KorvalZYN:AAAA")
run(0 "^$" load "${presets}/Bass/Deep Bass.korvalzyn")
run(2 "message\tThat file is not a KorvalZYN preset\\." load "${CMAKE_CURRENT_LIST_FILE}")
# Usage errors.
execute_process(COMMAND ${EMULATOR} "${TOOL}" --documents "${WORK}/docs" frobnicate RESULT_VARIABLE rc
                OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "an unknown command gave exit ${rc}, not 1")
endif()
