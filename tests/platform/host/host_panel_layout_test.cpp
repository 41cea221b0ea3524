/*
 * Checks where the panel goes in a window and which of its prepared renderings is used, then the
 * layout of those renderings in one image. The first test compares exact placements, the second
 * sweeps window sizes for limits, and the third adds up the stacked heights.
 */
#include "video/host_panel_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct PanelCase {
  const char* name;
  int windowWidth, windowHeight;
  video::PanelPlacement expected;
};

TEST(PlacePanel, CentredAndLegibleInAnyWindow) {
  // Expected fields are rendering, x, y, width, height. First row: the panel is 320 by 140 at
  // scale 1, so 1.15 gives 368 by 161, centred at (1280 - 368) / 2 = 456 and (720 - 161) / 2 =
  // 279, rounded down.
  const PanelCase cases[] = {
      {"1280x720: scale 1.15 from the 1.5 rendering", 1280, 720, {1, 456, 279, 368, 161}},
      {"1920x1080: scale 1.725 from the 2.25 rendering", 1920, 1080, {2, 684, 419, 552, 241}},
      {"2560x1600: bound by the width", 2560, 1600, {3, 912, 639, 736, 322}},
      {"3840x2160: the largest rendering, slightly enlarged", 3840, 2160, {3, 1368, 838, 1104, 483}},
      {"640x360: never below scale 1", 640, 360, {0, 160, 110, 320, 140}},
      {"a wide, low window: scale 1", 3000, 400, {0, 1340, 130, 320, 140}},
      {"the smallest window: shrunk to fit", 320, 180, {0, 9, 24, 301, 132}},
      {"an empty window: nothing", 0, 0, {0, 0, 0, 0, 0}},
  };
  for (const PanelCase& c : cases) {
    video::PanelPlacement p = video::placePanel(c.windowWidth, c.windowHeight);
    EXPECT_EQ(p.rendering, c.expected.rendering) << c.name;
    EXPECT_EQ(p.x, c.expected.x) << c.name;
    EXPECT_EQ(p.y, c.expected.y) << c.name;
    EXPECT_EQ(p.width, c.expected.width) << c.name;
    EXPECT_EQ(p.height, c.expected.height) << c.name;
  }
}

TEST(PlacePanel, ARenderingIsNeverShrunkBelowTwoThirds) {
  for (int height = 180; height <= 2400; height += 7) {
    int width = height * 16 / 9;
    video::PanelPlacement p = video::placePanel(width, height);
    const video::PanelRendering& r = video::kPanelRenderings[p.rendering];
    // The bound is in whole pixels and rounds down, so a width of 320 gives 213.
    EXPECT_GE(p.width, r.width * 2 / 3) << width << "x" << height;
    EXPECT_LE(p.x + p.width, width) << width << "x" << height;
    EXPECT_LE(p.y + p.height, height) << width << "x" << height;
  }
}

TEST(PanelRenderings, StackWithoutGapsInsideTheImage) {
  int top = 0;
  for (const video::PanelRendering& r : video::kPanelRenderings) {
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.width, static_cast<int>(std::floor(video::kPanelWidth * r.scale)));
    EXPECT_EQ(r.height, static_cast<int>(std::floor(video::kPanelHeight * r.scale)));
    EXPECT_LE(r.width, video::kPanelImageWidth);
    top += r.height;
  }
  // Leaves no unused rows below the last rendering.
  EXPECT_EQ(top, video::kPanelImageHeight);
}

}  // namespace
