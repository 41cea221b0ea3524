# The whole-game frame-rate benchmark: every game replays its golden
# recording headless at 1280x720 and 1920x1080 on 1 and 2 GPU threads, and
# Maskopol also its crowded city (maskopol_crowd_bench).
#   cmake --build BUILD --target game_bench        (every game)
# or run one game's <game>_frame_bench [--frames N] directly.
#
# The games measured, one line each: the game's library target, and after a
# colon the framework library it links when not the plain one; its golden
# recording is tests/<game>/golden/<game>.rec.
set(FRAME_BENCH_GAMES
  coilrun
  zephloop
  quillmere:generic_fixedprojection
  maskopol
)

add_library(game_frame_bench_kit STATIC frame_bench_options.cpp frame_bench_table.cpp frame_stats.cpp
            game_replay_run.cpp)
target_include_directories(game_frame_bench_kit PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform
                           ${PROJECT_SOURCE_DIR})
# The host's internal headers (pad ports, event hooks) see SDL's. The
# framework comes with each game, as games link different builds of it.
target_link_libraries(game_frame_bench_kit PUBLIC platform PkgConfig::SDL2)

set(frame_bench_runs "")
foreach(entry IN LISTS FRAME_BENCH_GAMES)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 game)
  set(framework generic)
  list(LENGTH parts count)
  if(count GREATER 1)
    list(GET parts 1 framework)
  endif()
  add_executable(${game}_frame_bench game_frame_bench.cpp)
  target_compile_definitions(${game}_frame_bench PRIVATE GAME_NAME="${game}"
    GAME_RECORDING="${PROJECT_SOURCE_DIR}/tests/${game}/golden/${game}.rec")
  # The game library and the framework need each other (main calls the hooks).
  target_link_libraries(${game}_frame_bench PRIVATE
                        "$<LINK_GROUP:RESCAN,game_frame_bench_kit,${game},${framework}>" platform)
  list(APPEND frame_bench_runs COMMAND $<TARGET_FILE:${game}_frame_bench>)
endforeach()

# Maskopol's heaviest scene: its whole population around the hero.
add_executable(maskopol_crowd_bench maskopol_crowd_bench.cpp)
target_link_libraries(maskopol_crowd_bench PRIVATE "$<LINK_GROUP:RESCAN,game_frame_bench_kit,maskopol,generic>" platform)
list(APPEND frame_bench_runs COMMAND $<TARGET_FILE:maskopol_crowd_bench>)

# Not a timing: how often the picture shows the black behind the city on a
# random walk (build/bench/maskopol_camera_walk; not part of game_bench).
add_executable(maskopol_camera_walk maskopol_camera_walk.cpp black_region.cpp)
target_link_libraries(maskopol_camera_walk PRIVATE "$<LINK_GROUP:RESCAN,game_frame_bench_kit,maskopol,generic>" platform)

add_custom_target(game_bench ${frame_bench_runs} USES_TERMINAL VERBATIM)
