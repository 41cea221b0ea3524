# Re-records Maskopol's golden replays (run by the maskopol_golden_refresh
# target): the pilot plays and records two runs, one from an empty data
# folder (maskopol.rec) and one with save files present (maskopol-saves.rec,
# high score 300, experience 80), and keeps what each run saved in
# <name>-saved/. Then the game executable replays both recordings, checking
# every frame, and draws the reference pictures of the first. Look at them
# before committing.
#
# Variables: PILOT, GAME (programs), GOLDEN (the golden folder), WORK (a
# scratch folder), FRAMES (frames to keep as pictures), MAX_FRAMES, SEED.

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB old_pictures ${GOLDEN}/frame-*.png)
if(old_pictures)
  file(REMOVE ${old_pictures})
endif()

foreach(name maskopol maskopol-saves)
  set(saves "")
  if(name STREQUAL "maskopol-saves")
    set(saves 300 80)
  endif()
  execute_process(COMMAND ${PILOT} ${GOLDEN}/${name}.rec ${MAX_FRAMES} ${SEED} ${WORK}/pilot-${name} ${saves}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the pilot failed on ${name} (${status})")
  endif()
  file(REMOVE_RECURSE ${GOLDEN}/${name}-saved)
  file(COPY ${WORK}/pilot-${name}/game/MASKOPOL1/USRDIR/ DESTINATION ${GOLDEN}/${name}-saved)

  set(shots "")
  if(name STREQUAL "maskopol")
    foreach(frame IN LISTS FRAMES)
      list(APPEND shots --screenshot ${frame}:${GOLDEN}/frame-${frame}.png)
    endforeach()
  endif()
  execute_process(COMMAND ${GAME} --headless --data-dir ${WORK}/replay-${name} --replay ${GOLDEN}/${name}.rec
                          ${shots}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the game does not replay the new recording ${name} exactly (${status})")
  endif()
endforeach()
message(STATUS "New golden data in ${GOLDEN}: look at the frame-*.png pictures")
