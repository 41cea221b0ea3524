# Re-records a game's golden replay (run by its <game>_golden_refresh
# target): the pilot plays and records the run, then the game executable
# replays the new recording, checking every frame, and draws the reference
# pictures. Look at them before committing.
#
# Variables: NAME (the recording is GOLDEN/NAME.rec), PILOT, GAME
# (programs), PILOT_ARGS (what the pilot takes after the recording's path),
# GOLDEN (the golden folder), WORK (a scratch folder), FRAMES (frames to keep
# as pictures).

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(GLOB old_pictures ${GOLDEN}/frame-*.png)
if(old_pictures)
  file(REMOVE ${old_pictures})
endif()

execute_process(COMMAND ${PILOT} ${GOLDEN}/${NAME}.rec ${PILOT_ARGS}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the pilot failed (${status})")
endif()

set(shots "")
foreach(frame IN LISTS FRAMES)
  list(APPEND shots --screenshot ${frame}:${GOLDEN}/frame-${frame}.png)
endforeach()
execute_process(COMMAND ${GAME} --headless --data-dir ${WORK}/data --replay ${GOLDEN}/${NAME}.rec ${shots}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the game does not replay the new recording exactly (${status})")
endif()
message(STATUS "New golden data in ${GOLDEN}: look at the frame-*.png pictures")
