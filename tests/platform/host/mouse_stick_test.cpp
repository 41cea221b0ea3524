// The mouse as the right stick: motion to push, the games' centre, the rim,
// and letting go while paused or unfocused.
#include "pad/mouse_stick.h"

#include <gtest/gtest.h>

#include <vector>

#include "pad/host_pads.h"

namespace {

// One poll of the stick. A step written as {} takes the defaults: no motion, and a reading at
// rest.
struct Step {
  int dx = 0, dy = 0;  // motion before the poll
  uint16_t h = 128, v = 128;  // the reading at the poll
};

struct MouseCase {
  const char* name;
  std::vector<Step> steps;
};

// 2.5 units a pixel; more than 25.6 units to count; 127 at most.
std::vector<MouseCase> mouseCases() {
  // 12 pixels are 30 units, so 128 + 30 = 158. 10 pixels are 25 units, just too few, and wait for
  // the next 2. For (8, 8) each axis has 20 units, but the length is about 28.3, which counts.
  // (-100, -100) is scaled back to length 127, about 90 an axis, giving 38. In the last case 8 + 4
  // pixels would have counted, had the 8 outlived the idle polls.
  return {
      {"no motion: at rest", {{0, 0, 128, 128}}},
      {"20 pixels right: 50 units", {{20, 0, 178, 128}}},
      {"12 pixels up: 30 units up", {{0, -12, 128, 98}}},
      {"held still after a move: at rest at once", {{20, 0, 178, 128}, {0, 0, 128, 128}}},
      {"10 pixels is within the games' centre: kept until there is more",
       {{10, 0, 128, 128}, {2, 0, 158, 128}, {0, 0, 128, 128}}},
      {"small motions add up", {{4, 0, 128, 128}, {4, 0, 128, 128}, {4, 0, 158, 128}}},
      {"a diagonal counts by its length", {{8, 8, 148, 148}}},
      {"beyond the rim: stopped there, the rest lost", {{100, 0, 255, 128}, {0, 0, 128, 128}}},
      {"a diagonal beyond the rim keeps its direction", {{-100, -100, 38, 38}}},
      {"motion too small is forgotten after ten idle polls",
       {{8, 0, 128, 128}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {4, 0, 128, 128}}},
  };
}

TEST(MouseStick, MotionSinceThePollPushesTheStick) {
  for (const MouseCase& c : mouseCases()) {
    // One mouse serves all steps of a case, so that motion kept at one poll can reach the next.
    pad::MouseStick mouse;
    mouse.setEnabled(true);
    mouse.setFocused(true);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      mouse.move(step.dx, step.dy);
      pad::StickReading reading = mouse.reading();
      EXPECT_EQ(reading.horizontal, step.h) << c.name << ", poll " << i + 1;
      EXPECT_EQ(reading.vertical, step.v) << c.name << ", poll " << i + 1;
      // Ends the poll once its reading is checked. Motion that was reported must not show again in
      // the next step.
      mouse.polled();
    }
  }
}

struct SteerCase {
  const char* name;
  bool enabled, focused, paused;
  bool steers;
};

TEST(MouseStick, SteersOnlyForAGameThatWantsItFocusedAndRunning) {
  const SteerCase cases[] = {
      {"enabled, focused, running", true, true, false, true},
      {"the game does not want it", false, true, false, false},
      {"the window lost the focus", true, false, false, false},
      {"the game is paused", true, true, true, false},
  };
  for (const SteerCase& c : cases) {
    pad::MouseStick mouse;
    mouse.setEnabled(c.enabled);
    mouse.setFocused(c.focused);
    mouse.setPaused(c.paused);
    EXPECT_EQ(mouse.steers(), c.steers) << c.name;
    // 40 pixels are 100 units, far past the 25.6 needed, so a reading at rest can only mean that
    // the mouse does not steer.
    mouse.move(40, 0);
    EXPECT_EQ(mouse.reading().atRest(), !c.steers) << c.name;
  }
}

TEST(MouseStick, PausingOrLosingFocusLetsGoOfTheMotion) {
  for (bool byPause : {true, false}) {
    pad::MouseStick mouse;
    mouse.setEnabled(true);
    mouse.setFocused(true);
    mouse.move(40, 0);
    if (byPause) mouse.setPaused(true);
    else mouse.setFocused(false);
    EXPECT_TRUE(mouse.reading().atRest()) << byPause;
    // Coming back must not bring the old 40 pixels with it: the motion is dropped, not just hidden
    // during the pause.
    if (byPause) mouse.setPaused(false);
    else mouse.setFocused(true);
    EXPECT_TRUE(mouse.reading().atRest()) << byPause;
  }
}

TEST(MouseStick, OverridesTheKeysRightStickOnPadZero) {
  pad::HostPads pads(true);
  pads.mouse().setEnabled(true);
  pads.mouse().setFocused(true);
  pads.keyboard().press(SDL_SCANCODE_J);  // right stick left, gently
  pads.mouse().move(0, 20);
  PadData data = pads.poll()[0].data;
  // The mouse replaces both axes instead of adding to the key: J alone would give 77 here, and 20
  // pixels down give 128 + 50 = 178 on the other axis.
  EXPECT_EQ(data.ANA_R_H, 128);
  EXPECT_EQ(data.ANA_R_V, 178);
  data = pads.poll()[0].data;  // the mouse held still: the key again
  EXPECT_EQ(data.ANA_R_H, 77);
  EXPECT_EQ(data.ANA_R_V, 128);
}

}  // namespace
