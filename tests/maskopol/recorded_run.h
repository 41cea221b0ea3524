// One short run of the whole game, shared by the tests that look at what
// it drew: the game's set-up changes its assets in place, so it runs once
// per test program.
#pragma once

#include <vector>

#include "console/gpu_debug.h"

namespace maskopoltest {

struct RecordedRun {
  std::vector<GpuTraceCall> title;  // frame 2: the title screen and the HUD
  std::vector<GpuTraceCall> play;   // frame 3: the first step of play
  std::vector<GpuTraceCall> gameover;  // frame 4: the step that ends the game
  int state[5] = {};  // gamestate after each frame
  int score[5] = {};
};

// Frame 1 passes state 0, frame 2 shows the title (X pressed, health 99.2
// and energy 0 on the HUD), frame 3 plays in a hand-made city of two cells,
// 29 and 30 cells from the hero, with a zombie 20 cells away on both axes
// and a robot 21 cells away on one, the camera straight above him; in
// frame 4 a zombie touches him with 0.1 health left and a score of 17.
const RecordedRun& recordedRun();

}  // namespace maskopoltest
