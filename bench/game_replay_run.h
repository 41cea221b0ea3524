// Runs the game linked into this program headless, in this process, with
// the pads of a recording, and times every frame: the timedemo idea. The
// recording's pads are played at whatever video mode is asked for and no
// frame is checked against the recorded checksums (they hold for the
// recorded mode only), so the run measures the game, not the checking.
#pragma once

#include <cstdint>
#include <vector>

#include "frame_stats.h"
#include "host/recording.h"

namespace bench {

struct ReplayRun {
  uint16_t width = 1280, height = 720;
  int gpuThreads = 2;
  uint64_t frames = 0;  // frames to time; 0 for the whole recording
};

// Runs the game from power-on through the framework's own main until the
// frames are done; one timing per frame after the first (the set-up).
// Runs once per process: the games keep their set-up in globals.
std::vector<FrameTiming> runReplay(const host::Recording& recording, const ReplayRun& run);

}  // namespace bench
