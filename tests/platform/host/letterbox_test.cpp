#include "video/letterbox.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
  const char* name;
  int areaWidth, areaHeight;
  bool integerScale;
  video::PictureRect expected;
};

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
  video::PictureRect r = video::fitPicture(1280, 720, 1, 1000, false);
  EXPECT_EQ(r.width, 1);
  EXPECT_EQ(r.height, 1);
}

}  // namespace
