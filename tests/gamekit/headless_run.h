// Runs a game under the framework's own main, headless, for a number of
// frames: what the executable does, without the host's command line. The
// game is whichever one the test program links.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "console/gpu_debug.h"
#include "console/pad.h"
#include "video/display.h"

namespace gametest {

struct RunScript {
  int64_t frames = 1;
  uint16_t width = 1280;
  uint16_t height = 720;
  int64_t clock = 1234;  // the calendar time the framework seeds rand() with
  // Pad 0's record in a frame; at rest when not given.
  std::function<PadData(int64_t frame)> pad;
  // Called after every frame's game step and drawing, with the state as the
  // frame left it and the GPU calls the frame sent (when tracing).
  std::function<void(int64_t frame, const std::vector<GpuTraceCall>& calls)> afterFrame;
  // Called for every presented frame with its picture, numbered from 1.
  std::function<void(const video::Frame& picture, uint64_t number)> onPicture;
  bool trace = false;
};

// Puts the console and the framework back to power-on, then the game's own
// state that the framework's start-up does not set (`resetGame`, may be
// null), then runs the framework's main until `frames` frames are presented.
void runUnderFramework(const RunScript& script, void (*resetGame)());

}  // namespace gametest
