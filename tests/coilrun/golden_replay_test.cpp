// The golden replay: a recorded run of Coilrun (the snake eats many times
// and dies twice) played back by the real executable, headless. Every frame
// must come out with its recorded checksum, and chosen frames must equal
// the reference pictures; a picture that differs is written next to the
// expected one and their difference, as PNG, for a person to look at.
//
// Refreshing the golden data is done on purpose, with
//   cmake --build BUILD --target coilrun_golden_refresh
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play.h"
#include "generic/genericmath.h"
#include "generic/input.h"
#include "golden_run.h"
#include "host/recording_reader.h"
#include "host/replayer.h"
#include "projectsetup.h"

namespace coilruntest {
namespace {

namespace fs = std::filesystem;

const fs::path kGolden = COILRUN_GOLDEN_DIR;
const fs::path kRecording = kGolden / "coilrun.rec";
const fs::path kOutput = COILRUN_GOLDEN_OUTPUT;

// The game's executable on the recordings in golden/, runs in golden-output/.
const goldentest::GoldenRun kRun{COILRUN_EXECUTABLE, kGolden, kRecording, kOutput};

using goldentest::readText;

TEST(GoldenReplay, TheRecordingIsAtLeast20SecondsLong) {
  host::Recording recording;
  std::string error;
  ASSERT_TRUE(host::readRecordingFile(kRecording.string(), &recording, &error)) << error;
  EXPECT_GE(recording.endFrame, 20u * 60u);
  EXPECT_EQ(recording.width, 1280);
  EXPECT_EQ(recording.height, 720);
}

TEST(GoldenReplay, TheSnakeEatsSeveralTimesAndDies) {
  // The recorded pads, stepped through the game's rules alone: frame k polls
  // after k frames were presented (the start-up picture and k - 1 of its own).
  host::Recording recording;
  std::string error;
  ASSERT_TRUE(host::readRecordingFile(kRecording.string(), &recording, &error)) << error;
  host::Replayer replayer(recording);
  std::srand(static_cast<unsigned>(recording.seed));
  resetgame();
  int meals = 0, deaths = 0;
  for (uint64_t k = 1; k < recording.endFrame; k++) {
    const pad::PortRecord pad0 = replayer.padsAfter(k)[0];
    if (pad0.connected) paddata[0] = pad0.data;
    const int32_t scoreBefore = score;
    const float x = posx[0], z = posz[0];
    play(1.0f);
    if (score > scoreBefore) meals++;
    if (dist2d(x, z, posx[0], posz[0]) > 10.0f) deaths++;  // the head moves 3 a frame
  }
  EXPECT_GE(meals, 5);
  EXPECT_GE(deaths, 1);
}

TEST(GoldenReplay, EveryFrameMatchesItsRecordedChecksum) {
  const fs::path folder = kRun.freshFolder("checked");
  const int status = kRun.runGame(folder, {"--replay", kRecording.string()});
  EXPECT_EQ(status, 0) << readText(folder / "run.log")
                       << "(a frame that differs is written as PNG in " << folder << ")";
}

TEST(GoldenReplay, ChosenFramesMatchTheReferencePictures) {
  const std::vector<uint64_t> frames = kRun.referenceFrames();
  ASSERT_GE(frames.size(), 3u) << "reference pictures in " << kGolden;
  const fs::path folder = kRun.freshFolder("pictures");
  kRun.writeUncheckedCopy(folder / "unchecked.rec");
  const std::vector<std::string> args =
      goldentest::GoldenRun::withScreenshots({"--replay", (folder / "unchecked.rec").string()}, frames, folder);
  ASSERT_EQ(kRun.runGame(folder, args), 0) << readText(folder / "run.log");

  kRun.expectFramesMatchReferences(frames, folder);
}

}  // namespace
}  // namespace coilruntest
