# add_game_tests(GAME <executable> FRAMEWORK <lib> SOURCES <file>...
#                PILOT <file>... FRAMES <n>... [PILOT_ARGS <arg>...]
#                [PREFIX <prefix>] [REFRESH_SCRIPT <file>] [REFRESH_ARGS <-Dvar=value>...])
#
# A game's tests, as every game's test folder has them: the executable
# <game>_tests built from SOURCES with the game's library, the framework
# FRAMEWORK and the shared test kit, its tests discovered by CTest (named
# PREFIX<suite>.<test> where suite names repeat between games); the golden
# pilot <game>_golden_pilot built from PILOT; and the target
# <game>_golden_refresh that re-records tests/<game>/golden/ and draws the
# reference pictures of FRAMES:
#
#   cmake --build BUILD --target <game>_golden_refresh
#
# then look at the pictures before committing them. The refresh runs
# REFRESH_SCRIPT (default: the kit's golden_refresh.cmake, which passes
# PILOT_ARGS to the pilot after the recording's path) with REFRESH_ARGS.
# The tests find the game's executable, the golden folder and a folder for
# their output pictures as <GAME>_EXECUTABLE, <GAME>_GOLDEN_DIR and
# <GAME>_GOLDEN_OUTPUT (upper case).
function(add_game_tests)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "GAME;FRAMEWORK;PREFIX;REFRESH_SCRIPT"
                        "SOURCES;PILOT;FRAMES;PILOT_ARGS;REFRESH_ARGS")
  set(game ${ARG_GAME})
  string(TOUPPER ${game} upper)
  if(NOT ARG_REFRESH_SCRIPT)
    set(ARG_REFRESH_SCRIPT ${PROJECT_SOURCE_DIR}/tests/gamekit/golden_refresh.cmake)
  endif()
  # The game library and the framework need each other (main calls the hooks).
  set(libraries game_test_kit "$<LINK_GROUP:RESCAN,${game},${ARG_FRAMEWORK}>" platform PkgConfig::SDL2)

  add_executable(${game}_tests ${ARG_SOURCES})
  target_link_libraries(${game}_tests PRIVATE ${libraries} test_main)
  # The host's seams (pad poll, event check, presented frames, the disk)
  # drive the game.
  target_include_directories(${game}_tests PRIVATE ${PROJECT_SOURCE_DIR}/platform)
  # The golden replay runs the real executable on the recording in golden/.
  add_dependencies(${game}_tests ${game}_game)
  target_compile_definitions(${game}_tests PRIVATE
    ${upper}_EXECUTABLE="$<TARGET_FILE:${game}_game>"
    ${upper}_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden"
    ${upper}_GOLDEN_OUTPUT="${CMAKE_CURRENT_BINARY_DIR}/golden-output")
  if(ARG_PREFIX)
    gtest_discover_tests(${game}_tests TEST_PREFIX "${ARG_PREFIX}" DISCOVERY_TIMEOUT 60)
  else()
    gtest_discover_tests(${game}_tests DISCOVERY_TIMEOUT 60)
  endif()

  add_executable(${game}_golden_pilot EXCLUDE_FROM_ALL ${ARG_PILOT})
  target_link_libraries(${game}_golden_pilot PRIVATE ${libraries})
  target_include_directories(${game}_golden_pilot PRIVATE ${PROJECT_SOURCE_DIR}/platform)

  add_custom_target(${game}_golden_refresh
    COMMAND ${CMAKE_COMMAND}
            -DPILOT=$<TARGET_FILE:${game}_golden_pilot> -DGAME=$<TARGET_FILE:${game}_game>
            -DGOLDEN=${CMAKE_CURRENT_SOURCE_DIR}/golden -DWORK=${CMAKE_CURRENT_BINARY_DIR}/golden-refresh
            "-DFRAMES=${ARG_FRAMES}" -DNAME=${game} "-DPILOT_ARGS=${ARG_PILOT_ARGS}" ${ARG_REFRESH_ARGS}
            -P ${ARG_REFRESH_SCRIPT}
    DEPENDS ${game}_golden_pilot ${game}_game
    COMMENT "Re-recording ${game}'s golden replay"
    VERBATIM)
endfunction()
