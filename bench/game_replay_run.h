// Runs the game linked into this program headless, in this process, with
// the pads of a recording, and times every frame: the timedemo idea. The
// recording's pads are played at whatever video mode is asked for and no
// frame is checked against the recorded checksums (they hold for the
// recorded mode only), so the run measures the game, not the checking.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame_stats.h"
#include "host/recording.h"
#include "video/display.h"

namespace bench {

struct ReplayRun {
  uint16_t width = 1280, height = 720;
  int gpuThreads = 2;
  uint64_t frames = 0;         // frames to run; 0 for the whole recording
  uint64_t untimedFrames = 0;  // frames run before timing starts (a scene's set-up)
  // Called at the end of every frame, after the pads and events were taken:
  // a scene that sets the game's state directly does it here.
  std::function<void()> afterFrame;
  std::string lastFramePng;  // when set, the last frame is also written there
  // When set, sees every presented picture with its number, from 1.
  std::function<void(const video::Frame& picture, uint64_t number)> onPicture;
};

struct ReplayResult {
  std::vector<FrameTiming> timings;  // one per timed frame
  uint32_t lastChecksum = 0;         // of the last frame presented (frame_checksum.h)
};

// Runs the game from power-on through the framework's own main until the
// frames are done; times every frame after the untimed ones (and never
// the first, the set-up). Runs once per process: the games keep their
// set-up in globals.
ReplayResult runReplay(const host::Recording& recording, const ReplayRun& run);

}  // namespace bench
