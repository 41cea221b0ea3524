/*
 * Checks where video::fitWindow puts a window of a given mode inside a screen's usable area,
 * leaving room for the window manager's frame. One table drives the test: each row is compared
 * with an exact rectangle and then, where the frame leaves room, with the bounds of the area. The
 * rectangles describe the inside of the window, without its frame.
 */
#include "video/window_fit.h"

#include <gtest/gtest.h>

namespace {

struct WindowCase {
  const char* name;
  int modeWidth, modeHeight;
  video::ScreenRect usable;
  video::FrameBorders borders;
  video::ScreenRect expected;
};

TEST(FitWindow, TheWindowAndItsFrameStayInsideTheUsableArea) {
  const video::FrameBorders none{};
  // The top border comes first. On a 1920 x 1080 area it leaves 1918 x 1049, so a 1280 x 720
  // window lands at x 1 + 638 / 2 = 320 and y 30 + 329 / 2 = 194, rounded down.
  const video::FrameBorders titleBar{30, 1, 1, 1};
  const WindowCase cases[] = {
      {"fits: the mode's size, centred", 1280, 720, {0, 0, 1920, 1080}, none, {320, 180, 1280, 720}},
      {"fits with its frame: the inside is centred in the room the frame leaves", 1280, 720,
       {0, 0, 1920, 1080}, titleBar, {320, 194, 1280, 720}},
      {"a full-screen mode with no frame (no window manager)", 1920, 1080, {0, 0, 1920, 1080}, none,
       {0, 0, 1920, 1080}},
      {"a full-screen mode under a top panel and a title bar: shrunk, aspect kept", 1920, 1080,
       {0, 27, 1920, 1053}, titleBar, {51, 57, 1817, 1022}},
      {"a wide mode on a narrow screen: width-bound", 1280, 720, {0, 0, 1024, 768}, none,
       {0, 96, 1024, 576}},
      {"a 4:3 mode on a wide screen", 640, 480, {0, 0, 1920, 1080}, titleBar, {640, 314, 640, 480}},
      {"a second monitor to the right", 1280, 720, {1920, 0, 2560, 1440}, none, {2560, 360, 1280, 720}},
      {"never larger than the mode, however large the screen", 640, 360, {0, 0, 3840, 2160}, none,
       {1600, 900, 640, 360}},
      {"a frame larger than the area still leaves a pixel", 1280, 720, {0, 0, 20, 20}, {30, 10, 10, 10},
       {10, 30, 1, 1}},
  };
  for (const WindowCase& c : cases) {
    video::ScreenRect r = video::fitWindow(c.modeWidth, c.modeHeight, c.usable, c.borders);
    EXPECT_EQ(r.x, c.expected.x) << c.name;
    EXPECT_EQ(r.y, c.expected.y) << c.name;
    EXPECT_EQ(r.width, c.expected.width) << c.name;
    EXPECT_EQ(r.height, c.expected.height) << c.name;
    // The row with the oversized frame is left out: its area is 20 wide and 10 + 10 + 1 is 21, so
    // the one-pixel window cannot stay inside with its frame.
    if (c.usable.width > c.borders.left + c.borders.right + 1) {
      EXPECT_GE(r.x - c.borders.left, c.usable.x) << c.name;
      EXPECT_LE(r.x + r.width + c.borders.right, c.usable.x + c.usable.width) << c.name;
      EXPECT_GE(r.y - c.borders.top, c.usable.y) << c.name;
      EXPECT_LE(r.y + r.height + c.borders.bottom, c.usable.y + c.usable.height) << c.name;
    }
  }
}

}  // namespace
