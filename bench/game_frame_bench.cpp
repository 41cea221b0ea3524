// The whole-game frame-rate benchmark of one game (this program is built
// once per game, linked with that game): replays the game's golden
// recording and prints the table of frame_bench_table.h.
//
//   <game>_frame_bench [options of frame_bench_options.h]
// The recording's pads are replayed at each mode; its frame checksums
// (valid for its own mode) are not checked.

#include <cstdio>
#include <string>

#include "frame_bench_table.h"
#include "host/recording_reader.h"

int main(int argc, char** argv) {
  bench::BenchOptions options;
  options.recording = GAME_RECORDING;
  if (!bench::parseBenchOptions(argc, argv, GAME_NAME "_frame_bench", true, &options)) return 2;
  bench::BenchScene scene;
  std::string error;
  if (!host::readRecordingFile(options.recording, &scene.recording, &error)) {
    std::fprintf(stderr, "%s: %s\n", GAME_NAME, error.c_str());
    return 1;
  }
  scene.title = "golden replay " + options.recording;
  scene.run.frames = options.frames;
  return bench::runFrameTable(GAME_NAME, scene, options);
}
