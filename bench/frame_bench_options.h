// The command line of the game frame-rate benchmarks:
//   --frames N          frames to time
//   --pictures FOLDER   write each run's last frame there, to look at
//   --mode WxH          only this video mode (1280x720 or 1920x1080)
//   --threads N         only this number of GPU threads (1 to 64; without it, 1 and 2)
//   --recording PATH    (golden replays only) the pads to replay
#pragma once

#include <cstdint>
#include <string>

namespace bench {

struct BenchOptions {
  uint64_t frames = 0;  // 0: the benchmark's own default
  std::string pictures;
  std::string mode;     // empty: every mode
  int threads = 0;      // 0: every thread count
  std::string recording;
};

// Reads the options; false (after one line on the error stream) on anything
// else. `withRecording` accepts --recording.
bool parseBenchOptions(int argc, char** argv, const char* program, bool withRecording, BenchOptions* out);

}  // namespace bench
