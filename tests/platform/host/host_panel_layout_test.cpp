/*
 * Checks which prepared rendering of the panel video::placePanel picks for a window, and where and
 * how large it is drawn. sizes() supplies the pixel size of each rendering; one test compares
 * exact placements, the other sweeps 16:9 windows for limits that hold at each size.
 */
#include "video/host_panel_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// A panel of 400 x 420 pixels at scale 1, as the default keys make it.
std::array<video::PanelSize, video::kPanelRenderingCount> sizes() {
  std::array<video::PanelSize, video::kPanelRenderingCount> out{};
  for (int i = 0; i < video::kPanelRenderingCount; ++i) {
    double s = video::kPanelRenderings[i].scale;
    // Rounded up to whole pixels, so a fractional scale never gives a rendering smaller than the
    // scaled panel.
    out[i] = {static_cast<int>(std::ceil(400 * s)), static_cast<int>(std::ceil(420 * s))};
  }
  return out;
}

struct PanelCase {
  const char* name;
  int windowWidth, windowHeight;
  video::PanelPlacement expected;
};

TEST(PlacePanel, CentredAndLegibleInAnyWindow) {
  // Worked for 1280x720: 400 x 420 at 1.15 is 460 x 483, which leaves (1280 - 460) / 2 = 410 at
  // the left and (720 - 483) / 2 = 118 above, the half pixel dropped.
  const PanelCase cases[] = {
      {"1280x720: scale 1.15 from the 1.5 rendering", 1280, 720, {2, 410, 118, 460, 483}},
      {"1920x1080: scale 1.725 from the 2.25 rendering", 1920, 1080, {3, 615, 177, 690, 725}},
      {"3840x2160: the largest rendering, slightly enlarged", 3840, 2160, {4, 1230, 355, 1380, 1450}},
      {"a wide, low window: bound by the height, from the scale-1 rendering", 3000, 400, {1, 1321, 12, 358, 376}},
      {"the smallest window: shrunk to fit", 320, 180, {0, 79, 5, 161, 169}},
      {"an empty window: nothing", 0, 0, {0, 0, 0, 0, 0}},
  };
  const auto panel = sizes();
  for (const PanelCase& c : cases) {
    video::PanelPlacement p = video::placePanel(c.windowWidth, c.windowHeight, panel);
    EXPECT_EQ(p.rendering, c.expected.rendering) << c.name;
    EXPECT_EQ(p.x, c.expected.x) << c.name;
    EXPECT_EQ(p.y, c.expected.y) << c.name;
    EXPECT_EQ(p.width, c.expected.width) << c.name;
    EXPECT_EQ(p.height, c.expected.height) << c.name;
  }
}

TEST(PlacePanel, ARenderingIsShrunkByNoMoreThanAThirdAndFitsTheWindow) {
  const auto panel = sizes();
  for (int height = 270; height <= 2400; height += 7) {
    int width = height * 16 / 9;
    video::PanelPlacement p = video::placePanel(width, height, panel);
    // Whole-number division rounds the limit down: a rendering 600 wide may be drawn 400 wide, but
    // not 399.
    EXPECT_GE(p.width, panel[p.rendering].width * 2 / 3) << width << "x" << height;
    EXPECT_LE(p.x + p.width, width) << width << "x" << height;
    EXPECT_LE(p.y + p.height, height) << width << "x" << height;
  }
}

}  // namespace
