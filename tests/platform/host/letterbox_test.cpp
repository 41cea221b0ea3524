/*
 * Checks how a 1280x720 picture is scaled and centred in a window, and which bars fill the rest.
 * The bar tests take the rectangle that fitPicture returns and hand it to letterboxBars with the
 * same area, so a wrong fit shows up there as wrong bars too.
 */
#include "video/letterbox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct FitCase {
  const char* name;
  int areaWidth, areaHeight;
  bool integerScale;
  video::PictureRect expected;
};

// Plain fitting uses the smaller of the two ratios. For 1001x1000 the width limits: 1001 * 720 /
// 1280 is 563.06, so the height is 563, and half the leftover 437 rounds down to y = 218. Integer
// scaling drops the fraction: 2000x1500 allows 1.56 across and 2.08 down, so the factor is 1.
TEST(FitPicture, KeepsTheAspectCentredInAnyWindow) {
  // A 1280x720 picture.
  const FitCase cases[] = {
      {"same size", 1280, 720, false, {0, 0, 1280, 720}},
      {"twice the size", 2560, 1440, false, {0, 0, 2560, 1440}},
      {"wider window: bars left and right", 1920, 720, false, {320, 0, 1280, 720}},
      {"taller window: bars top and bottom", 1280, 1024, false, {0, 152, 1280, 720}},
      {"smaller window", 640, 480, false, {0, 60, 640, 360}},
      {"odd sizes round to the nearest pixel", 1001, 1000, false, {0, 218, 1001, 563}},
      {"integer: largest whole factor", 2000, 1500, true, {360, 390, 1280, 720}},
      {"integer: factor 2", 2600, 1500, true, {20, 30, 2560, 1440}},
      {"integer: too small for factor 1 falls back to fitting", 640, 480, true, {0, 60, 640, 360}},
      {"empty window", 0, 0, false, {0, 0, 0, 0}},
  };
  for (const FitCase& c : cases) {
    video::PictureRect r = video::fitPicture(1280, 720, c.areaWidth, c.areaHeight, c.integerScale);
    EXPECT_EQ(r.x, c.expected.x) << c.name;
    EXPECT_EQ(r.y, c.expected.y) << c.name;
    EXPECT_EQ(r.width, c.expected.width) << c.name;
    EXPECT_EQ(r.height, c.expected.height) << c.name;
  }
}

TEST(FitPicture, ATinyWindowStillShowsAPixel) {
  // The width limits the scale here, giving a height of 720 / 1280 = 0.56, which must come out as
  // 1 and not be cut to 0.
  video::PictureRect r = video::fitPicture(1280, 720, 1, 1000, false);
  EXPECT_EQ(r.width, 1);
  EXPECT_EQ(r.height, 1);
}

struct BarsCase {
  const char* name;
  int areaWidth, areaHeight;
  std::vector<video::PictureRect> expected;
};

TEST(LetterboxBars, CoverWhatThePictureLeavesAndNothingElse) {
  // A 1280x720 picture fitted into the area.
  const BarsCase cases[] = {
      {"same size: none", 1280, 720, {}},
      {"wider: left and right", 1920, 720, {{0, 0, 320, 720}, {1600, 0, 320, 720}}},
      {"taller: above and below", 1280, 1024, {{0, 0, 1280, 152}, {0, 872, 1280, 152}}},
      {"odd leftover: the extra pixel below", 1280, 721, {{0, 720, 1280, 1}}},
      {"empty area: none", 0, 0, {}},
  };
  for (const BarsCase& c : cases) {
    // For the 721-high area the leftover is one row. Half of it rounds down to y = 0, so there is
    // no bar above and one bar of height 1 at y = 720.
    video::PictureRect picture = video::fitPicture(1280, 720, c.areaWidth, c.areaHeight, false);
    video::LetterboxBars bars = video::letterboxBars(picture, c.areaWidth, c.areaHeight);
    // Must stop the test on a mismatch, since the loop indexes expected by bars.count.
    ASSERT_EQ(bars.count, int(c.expected.size())) << c.name;
    for (int i = 0; i < bars.count; ++i) {
      EXPECT_EQ(bars.rects[i].x, c.expected[i].x) << c.name << ", bar " << i;
      EXPECT_EQ(bars.rects[i].y, c.expected[i].y) << c.name << ", bar " << i;
      EXPECT_EQ(bars.rects[i].width, c.expected[i].width) << c.name << ", bar " << i;
      EXPECT_EQ(bars.rects[i].height, c.expected[i].height) << c.name << ", bar " << i;
    }
  }
}

TEST(LetterboxBars, AnIntegerScaledPictureHasBarsOnAllFourSides) {
  video::PictureRect picture = video::fitPicture(1280, 720, 2000, 1500, true);  // 360, 390, 1280 x 720
  video::LetterboxBars bars = video::letterboxBars(picture, 2000, 1500);
  ASSERT_EQ(bars.count, 4);
  // The picture gives 1280 * 720 = 921600 pixels, so the four bars have to add 2078400 to reach
  // 3000000.
  int covered = picture.width * picture.height;
  for (int i = 0; i < bars.count; ++i) covered += bars.rects[i].width * bars.rects[i].height;
  EXPECT_EQ(covered, 2000 * 1500) << "picture and bars tile the area";
}

}  // namespace
