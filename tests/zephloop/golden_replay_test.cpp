// The golden replay: a recorded run of Zephloop (backwards over the line,
// then a whole lap that sets the best time) played back by the real
// executable, headless. Every frame
// must come out with its recorded checksum, and chosen frames must equal
// the reference pictures; a picture that differs is written next to the
// expected one and their difference, as PNG, for a person to look at.
//
// Refreshing the golden data is done on purpose, with
//   cmake --build BUILD --target zephloop_golden_refresh
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/bumpintoworld.h"
#include "game/play.h"
#include "game/track.h"
#include "generic/input.h"
#include "golden_run.h"
#include "host/recording_reader.h"
#include "host/replayer.h"
#include "projectsetup.h"

namespace zephlooptest {
namespace {

namespace fs = std::filesystem;

const fs::path kGolden = ZEPHLOOP_GOLDEN_DIR;
const fs::path kRecording = kGolden / "zephloop.rec";
const fs::path kOutput = ZEPHLOOP_GOLDEN_OUTPUT;

// The game's executable on the recordings in golden/, runs in golden-output/.
const goldentest::GoldenRun kRun{ZEPHLOOP_EXECUTABLE, kGolden, kRecording, kOutput};

using goldentest::readText;

TEST(GoldenReplay, TheRecordingIsAtLeast20SecondsLong) {
  host::Recording recording;
  std::string error;
  ASSERT_TRUE(host::readRecordingFile(kRecording.string(), &recording, &error)) << error;
  EXPECT_GE(recording.endFrame, 20u * 60u);
  EXPECT_EQ(recording.width, 1280);
  EXPECT_EQ(recording.height, 720);
}

// What the race did, with the recorded pads stepped through the game's rules
// alone: frame k polls after k frames were presented (the start-up picture
// and k - 1 of its own).
struct RaceSummary {
  int32_t lowestLaps = 0, highestLaps = 0;
  float bestAfterFirstLap = 0;
  int scrapeFrames = 0;  // frames that end touching a wall
  int cornerFrames = 0;  // frames that end touching a block's corner
};

// Whether the UFO's circle (radius 0.05) touches a solid block at one of
// its corners, where the push out is radial and the UFO slides round.
bool touchesABlockCorner(float x, float z) {
  const int32_t cx = static_cast<int32_t>(std::floor(x)), cz = static_cast<int32_t>(std::floor(z));
  for (int32_t bx = cx - 1; bx <= cx + 1; bx++) {
    for (int32_t bz = cz - 1; bz <= cz + 1; bz++) {
      const bool ring = bx == -1 || bx == tracksize || bz == -1 || bz == tracksize;
      const bool onGrid = bx >= 0 && bx < tracksize && bz >= 0 && bz < tracksize;
      if (!ring && !(onGrid && track[bx][bz] == 0)) continue;
      const float left = bx - 0.6f, right = bx + 0.6f, near = bz - 0.6f, far = bz + 0.6f;
      if ((x > left && x < right) || (z > near && z < far)) continue;  // beside a side, not a corner
      const float cornerX = x < left ? left : right, cornerZ = z < near ? near : far;
      if (std::hypot(x - cornerX, z - cornerZ) < 0.0502f) return true;
    }
  }
  return false;
}

RaceSummary replayRules(const host::Recording& recording) {
  host::Replayer replayer(recording);
  resetgame();
  RaceSummary summary;
  for (uint64_t k = 1; k < recording.endFrame; k++) {
    const pad::PortRecord pad0 = replayer.padsAfter(k)[0];
    if (pad0.connected) paddata[0] = pad0.data;
    const int32_t lapsBefore = lapcount;
    play();
    // Touching: a slightly larger circle at the same place would be pushed.
    float x = playerposx, z = playerposz;
    bumpintoworld(&x, &z, 0.0502f);
    if (x != playerposx || z != playerposz) summary.scrapeFrames++;
    if (touchesABlockCorner(playerposx, playerposz)) summary.cornerFrames++;
    if (lapcount == 1 && lapsBefore == 0) summary.bestAfterFirstLap = bestlaptime;
    summary.lowestLaps = std::min(summary.lowestLaps, lapcount);
    summary.highestLaps = std::max(summary.highestLaps, lapcount);
  }
  return summary;
}

TEST(GoldenReplay, TheRaceCrossesBackwardsThenSetsABestLap) {
  host::Recording recording;
  std::string error;
  ASSERT_TRUE(host::readRecordingFile(kRecording.string(), &recording, &error)) << error;
  const RaceSummary summary = replayRules(recording);
  EXPECT_EQ(summary.lowestLaps, -1);
  EXPECT_GE(summary.highestLaps, 1);
  EXPECT_GT(summary.bestAfterFirstLap, 10.0f);
  EXPECT_LT(summary.bestAfterFirstLap, 3600.0f);
  EXPECT_GE(summary.scrapeFrames, 10);
  EXPECT_GE(summary.cornerFrames, 1) << "pushed round a corner post";
  std::printf("golden run: %d frames touching a wall, %d a corner\n", summary.scrapeFrames, summary.cornerFrames);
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
}  // namespace zephlooptest
