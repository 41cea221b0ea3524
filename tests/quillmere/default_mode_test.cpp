// The video mode Quillmere starts in without --mode. Its fixed projection
// draws a 4:3 picture over the whole screen, so the game's default mode is
// 4:3 (with the 720 lines of the other games' default): there a scene unit
// across the line of sight is as many pixels wide as high, and the balls,
// the letters and the pictures keep the proportions they are drawn with.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game_run.h"
#include "generic/3dfunctions.h"
#include "generic/glhProjectf.h"
#include "golden_run.h"
#include "host/png_file.h"

namespace quillmeretest {
namespace {

namespace fs = std::filesystem;

// The real executable, run in scratch folders of its own.
const fs::path kGolden = QUILLMERE_GOLDEN_DIR;
const goldentest::GoldenRun kRun{QUILLMERE_EXECUTABLE, kGolden, kGolden / "quillmere.rec",
                                 fs::path(QUILLMERE_GOLDEN_OUTPUT) / "default-mode"};

struct Mode {
  int width = 0;
  int height = 0;
};

// The size of the first frame the executable presents when no mode is named.
// Tests may run in processes of their own at the same time: each process
// takes a folder of its own and removes it afterwards.
Mode executablesDefaultMode() {
  const fs::path folder = kRun.freshFolder("first-frame-" + std::to_string(getpid()));
  const int status = kRun.runGame(folder, {"--frames", "1", "--screenshot", "1:first.png"});
  EXPECT_EQ(status, 0) << goldentest::readText(folder / "run.log");
  std::string error;
  std::optional<host::PngPicture> picture = host::readPng((folder / "first.png").string(), &error);
  EXPECT_TRUE(picture) << error;
  fs::remove_all(folder);
  return picture ? Mode{picture->width, picture->height} : Mode{};
}

// On-screen width over height of a circle of radius r facing the camera
// straight on, d in front of it and off the line of sight by (x, y), through
// the projection Quillmere drew its last frame with, in a mode.
double faceOnAspect(const Mode& mode, float x, float y, float d, float r) {
  const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  float modelview[16], projection[16];
  for (int i = 0; i < 16; i++) modelview[i] = identity[i], projection[i] = camprojectionmatrix[i];
  int32_t viewport[4] = {0, 0, mode.width, mode.height};
  float left[3], right[3], bottom[3], top[3];
  EXPECT_EQ(glhProjectf(x - r, y, -d, modelview, projection, viewport, left), 1);
  EXPECT_EQ(glhProjectf(x + r, y, -d, modelview, projection, viewport, right), 1);
  EXPECT_EQ(glhProjectf(x, y - r, -d, modelview, projection, viewport, bottom), 1);
  EXPECT_EQ(glhProjectf(x, y + r, -d, modelview, projection, viewport, top), 1);
  return (static_cast<double>(right[0]) - left[0]) / (static_cast<double>(top[1]) - bottom[1]);
}

TEST(QuillmereDefaultMode, IsTheFourByThreeModeOf720Lines) {
  const Mode mode = executablesDefaultMode();
  EXPECT_EQ(mode.width, 960);
  EXPECT_EQ(mode.height, 720);
}

TEST(QuillmereDefaultMode, HelpNamesIt) {
  const fs::path folder = kRun.freshFolder("help");
  ASSERT_EQ(kRun.runGame(folder, {"--help"}), 0);
  EXPECT_NE(goldentest::readText(folder / "run.log").find("video mode (default 960x720)"), std::string::npos)
      << goldentest::readText(folder / "run.log");
}

struct FaceOnCase {
  const char* name;
  float x, y, d, r;
};

void PrintTo(const FaceOnCase& c, std::ostream* out) { *out << c.name; }

// Where the balls, the bubbles and the pictures come on screen.
const FaceOnCase kFaceOn[] = {
    {"OnTheLineOfSight", 0.0f, 0.0f, 1.6f, 0.14f},
    {"LowAndLeftLikeTheBall", -0.3f, -0.4f, 1.6f, 0.14f},
    {"HighAndRightLikeABubble", 0.9f, 0.5f, 3.0f, 0.3f},
};

class FaceOnTest : public ::testing::TestWithParam<FaceOnCase> {
 protected:
  static void SetUpTestSuite() {
    mode_ = executablesDefaultMode();
    RunScript script;
    script.width = static_cast<uint16_t>(mode_.width);
    script.height = static_cast<uint16_t>(mode_.height);
    runQuillmere(script);
  }
  static Mode mode_;
};

Mode FaceOnTest::mode_;

TEST_P(FaceOnTest, ACircleIsRoundInTheDefaultModeAndStretchedInTheWideOne) {
  const FaceOnCase& c = GetParam();
  ASSERT_GT(mode_.height, 0);
  EXPECT_NEAR(faceOnAspect(mode_, c.x, c.y, c.d, c.r), 1.0, 1e-4);
  // The same picture over a 16:9 mode of the same height: what a wide
  // default would show.
  const Mode wide{mode_.height * 16 / 9, mode_.height};
  EXPECT_NEAR(faceOnAspect(wide, c.x, c.y, c.d, c.r), 4.0 / 3.0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Places, FaceOnTest, ::testing::ValuesIn(kFaceOn),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillmeretest
