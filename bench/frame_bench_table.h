// The table every game frame-rate benchmark prints: one scene run headless
// at 1280x720 and 1920x1080 on 1 and 2 GPU threads, each run in a child
// process of its own (a game keeps its set-up in globals), with the median
// and 99th-percentile frame time, frames per second, the split between the
// game's own thread and the GPU, and the checksum of the last frame (the
// same for both thread counts, and unchanged by any change that keeps the
// pictures).
#pragma once

#include <string>

#include "frame_bench_options.h"
#include "game_replay_run.h"
#include "host/recording.h"

namespace bench {

struct BenchScene {
  std::string title;          // the table's heading
  host::Recording recording;  // the pads played
  ReplayRun run;              // frames, untimed frames and hook; mode and threads are the table's
};

// Prints the scene's table, the rows the options pick; 0 when every run
// finished, 1 otherwise. With a pictures folder, each run's last frame is
// written there as <game>-<width>x<height>.png.
int runFrameTable(const char* game, const BenchScene& scene, const BenchOptions& options);

}  // namespace bench
