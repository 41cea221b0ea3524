// The whole-game frame-rate benchmark of one game (this program is built
// once per game, linked with that game): replays the game's golden
// recording and prints the table of frame_bench_table.h.
//
//   <game>_frame_bench [--frames N] [--recording PATH] [--pictures FOLDER]
//
// --pictures writes each mode's last frame to FOLDER, to look at.
// The recording's pads are replayed at each mode; its frame checksums
// (valid for its own mode) are not checked.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame_bench_table.h"
#include "host/recording_reader.h"

int main(int argc, char** argv) {
  std::string recordingPath = GAME_RECORDING;
  uint64_t frames = 0;
  std::string pictures;
  for (int i = 1; i < argc; i++) {
    const std::string option = argv[i];
    if (option == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      frames = std::strtoull(argv[++i], &end, 10);
      if (*end != '\0' || frames == 0) {
        std::fprintf(stderr, "%s: --frames: a positive number of frames\n", GAME_NAME);
        return 2;
      }
    } else if (option == "--recording" && i + 1 < argc) {
      recordingPath = argv[++i];
    } else if (option == "--pictures" && i + 1 < argc) {
      pictures = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s_frame_bench [--frames N] [--recording PATH] [--pictures FOLDER]\n", GAME_NAME);
      return 2;
    }
  }
  bench::BenchScene scene;
  std::string error;
  if (!host::readRecordingFile(recordingPath, &scene.recording, &error)) {
    std::fprintf(stderr, "%s: %s\n", GAME_NAME, error.c_str());
    return 1;
  }
  scene.title = "golden replay " + recordingPath;
  scene.run.frames = frames;
  return bench::runFrameTable(GAME_NAME, scene, pictures);
}
