// What a window left in an earlier run opens with, on today's displays.
#include "video/window_restore.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One row: a saved window, the displays present now, and the rectangle it must open with. Sizes
// come first in the saved state but last in the expected rectangle, which reads x, y, width,
// height.
struct RestoreCase {
  const char* name;
  video::WindowState saved;
  // The first display is the one that windows are centred on when their own place is gone; an
  // empty list stands for no display known.
  std::vector<video::DisplayArea> displays;
  video::ScreenRect expected;
};

// W x H at (x, y), or with no position.
video::WindowState at(int width, int height, int x, int y) { return {width, height, true, x, y, false}; }
// The false flag marks the two zeros as no position at all, so the window must be centred rather
// than put at the corner.
video::WindowState unplaced(int width, int height) { return {width, height, false, 0, 0, false}; }

TEST(RestoreWindow, SizeAndPlaceAsLeftWhereTheDisplaysAllow) {
  const video::DisplayArea full{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}};
  // The second rectangle is the usable area, 27 rows shorter at the top. An 800x500 window is
  // centred in it at x = (1920 - 800) / 2 = 560 and y = 27 + (1053 - 500) / 2 = 303, rounded down.
  const video::DisplayArea panelled{{0, 0, 1920, 1080}, {0, 27, 1920, 1053}};
  const video::DisplayArea right{{1920, 0, 2560, 1440}, {1920, 0, 2560, 1440}};
  const video::DisplayArea small{{0, 0, 1024, 768}, {0, 0, 1024, 768}};
  // The size is bounded before the place is judged. A 3000 wide window at x -2000 would reach x
  // 1000, but cut to 1920 it ends at -80, off the display, so it is centred. At the right edge, x
  // 1856 leaves 1920 - 1856 = 64 pixels showing and is kept, while 1857 leaves 63 and is not.
  const RestoreCase cases[] = {
      {"as left", at(800, 500, 100, 60), {full}, {100, 60, 800, 500}},
      {"on the second display", at(1000, 700, 2500, 300), {full, right}, {2500, 300, 1000, 700}},
      {"the second display gone: centred on the first", at(1000, 700, 2500, 300), {full}, {460, 190, 1000, 700}},
      {"far off every display: centred", at(800, 500, 90000, -90000), {full, right}, {560, 290, 800, 500}},
      {"left of the display: centred", at(800, 500, -800, 100), {full}, {560, 290, 800, 500}},
      {"top rows above the display: centred", at(800, 500, 100, -10), {full}, {560, 290, 800, 500}},
      {"top rows below the display's bottom: centred", at(800, 500, 100, 1060), {full}, {560, 290, 800, 500}},
      {"64 pixels of the top rows show at the right edge: kept", at(800, 500, 1856, 100), {full},
       {1856, 100, 800, 500}},
      {"63 pixels show: centred", at(800, 500, 1857, 100), {full}, {560, 290, 800, 500}},
      {"overlapping two displays: kept", at(800, 500, 1600, 100), {full, right}, {1600, 100, 800, 500}},
      {"no position (Wayland): centred in the usable area", unplaced(800, 500), {panelled}, {560, 303, 800, 500}},
      {"negative size: the smallest window", at(-5, -9, 100, 60), {full}, {100, 60, 320, 180}},
      {"zero size: the smallest window", at(0, 0, 100, 60), {full}, {100, 60, 320, 180}},
      {"too small: the smallest window", at(10, 500, 100, 60), {full}, {100, 60, 320, 500}},
      {"larger than the display: its usable size", at(1000000, 1000000, 0, 27), {panelled}, {0, 27, 1920, 1053}},
      {"left on a large display, now on a small one: shrunk and centred", at(2560, 1440, 0, 0), {small},
       {0, 0, 1024, 768}},
      {"shrinking takes it off the display: centred", at(3000, 500, -2000, 100), {full}, {0, 290, 1920, 500}},
      {"no display known: the size bounded, the place as saved", at(99999, 99999, 40, 50), {},
       {40, 50, 16384, 16384}},
  };
  for (const RestoreCase& c : cases) {
    video::ScreenRect r = video::restoreWindow(c.saved, c.displays);
    EXPECT_EQ(r.x, c.expected.x) << c.name;
    EXPECT_EQ(r.y, c.expected.y) << c.name;
    EXPECT_EQ(r.width, c.expected.width) << c.name;
    EXPECT_EQ(r.height, c.expected.height) << c.name;
  }
}

}  // namespace
