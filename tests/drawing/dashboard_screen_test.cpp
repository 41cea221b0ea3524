// The overlay as it appears on screen in two video modes. Each run writes
// the picture (overlay_WIDTHxHEIGHT.png, beside the test) for a person to
// look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "device_fixture.h"
#include "generic/dashboard/dashps3.h"
#include "generic/generic.h"
#include "generic/rsxutil.h"

namespace {

struct PixelRect {
  int left, top, right, bottom;  // right and bottom exclusive
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// A rectangle of the 900-unit-high virtual screen, in pixels.
PixelRect toPixels(double left, double top, double right, double bottom, double scale) {
  // Rounding outwards counts partly covered edge pixels as inside: at scale 0.8 the text's top 732
  // becomes 585 (from 585.6) and its bottom 786 becomes 629 (from 628.8).
  return {int(std::floor(left * scale)), int(std::floor(top * scale)), int(std::ceil(right * scale)),
          int(std::ceil(bottom * scale))};
}

class DashboardScreen : public fixture::DeviceTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(DashboardScreen, VersionLineAndLogoSitInTheLowerRight) {
  const auto [width, height] = GetParam();
  // The inherited SetUp has already brought up 1280 x 720; this starts the device again in the
  // mode under test, and the overlay is set up after it.
  bringUp(uint16_t(width), uint16_t(height));
  dashps3setup();
  dash_bars_gameversion = 3.0f;
  // Setting the switch directly makes the very next call draw, without first spending a frame on
  // raising the menu flag.
  dashon = 1;
  xmbup = 0;
  dashps3loop();
  // The queued commands have to run before the colour buffer is read below, or the picture would
  // not be there yet.
  finish();
  dashon = 0;
  saveScreenshot("overlay_" + std::to_string(width) + "x" + std::to_string(height) + ".png");

  const double scale = height / 900.0, view = 900.0 * width / height;
  // "version 3.0" has 11 characters, each stepping 30 * 1.8 * 0.3 = 16.2 units. With a view 1600
  // wide the line starts at 1500 - 178.2 = 1321.8; its last glyph starts ten steps later and is 54
  // wide.
  const double textLeft = view - 100 - 11 * 16.2;
  const PixelRect text = toPixels(textLeft, 732, textLeft + 10 * 16.2 + 54, 786, scale);
  const PixelRect logo = toPixels(view - 552, 762, view - 40, 890, scale);
  int litInText = 0, litInLogo = 0, litElsewhere = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t rgb = pixel(x, y) & 0xffffff;
      if (rgb == 0) continue;
      // The two rectangles overlap between heights 762 and 786, and a pixel there counts for the
      // logo because it is asked first.
      if (logo.contains(x, y)) ++litInLogo;
      else if (text.contains(x, y)) ++litInText;
      else ++litElsewhere;
    }
  }
  EXPECT_EQ(litElsewhere, 0) << "the rest of the screen stays black";
  EXPECT_GT(litInText, 0) << "the version line is drawn";
  EXPECT_GT(litInLogo, (logo.right - logo.left) * (logo.bottom - logo.top) / 10) << "the logo is drawn";
}

INSTANTIATE_TEST_SUITE_P(Modes, DashboardScreen,
                         testing::Values(std::make_pair(1280, 720), std::make_pair(1920, 1080)),
                         [](const auto& info) {
                           // A test name may hold only letters, digits and underscores, hence an
                           // "x" between the sizes.
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
