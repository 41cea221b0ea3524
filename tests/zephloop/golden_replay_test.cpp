// The golden replay: a recorded run of Zephloop (backwards over the line,
// then a whole lap that sets the best time) played back by the real
// executable, headless. Every frame
// must come out with its recorded checksum, and chosen frames must equal
// the reference pictures; a picture that differs is written next to the
// expected one and their difference, as PNG, for a person to look at.
//
// Refreshing the golden data is done on purpose, with
//   cmake --build BUILD --target zephloop_golden_refresh
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/bumpintoworld.h"
#include "game/play.h"
#include "game/track.h"
#include "generic/input.h"
#include "host/png_file.h"
#include "host/recording_reader.h"
#include "host/replayer.h"
#include "projectsetup.h"

namespace zephlooptest {
namespace {

namespace fs = std::filesystem;

const fs::path kGolden = ZEPHLOOP_GOLDEN_DIR;
const fs::path kRecording = kGolden / "zephloop.rec";
const fs::path kOutput = ZEPHLOOP_GOLDEN_OUTPUT;

std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A fresh, empty folder under the output folder.
fs::path freshFolder(const std::string& name) {
  const fs::path folder = kOutput / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// Single-quoted for the shell (the paths here hold no quote).
std::string quoted(const std::string& text) {
  std::string out(1, '\'');
  out.append(text).push_back('\'');
  return out;
}

// Runs the game executable headless in `folder` with the arguments; its
// output goes to run.log there. The exit status.
int runGame(const fs::path& folder, const std::vector<std::string>& args) {
  fs::create_directories(folder / "data");
  std::string command = "cd ";
  command.append(quoted(folder.string())).append(" && ").append(quoted(ZEPHLOOP_EXECUTABLE));
  command.append(" --headless --data-dir ").append(quoted((folder / "data").string()));
  for (const std::string& arg : args) command.append(" ").append(quoted(arg));
  command.append(" > run.log 2>&1");
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Frames with a reference picture: golden/frame-N.png.
std::vector<uint64_t> referenceFrames() {
  std::vector<uint64_t> frames;
  for (const fs::directory_entry& entry : fs::directory_iterator(kGolden)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("frame-", 0) == 0 && entry.path().extension() == ".png") {
      frames.push_back(std::stoull(name.substr(6)));
    }
  }
  std::sort(frames.begin(), frames.end());
  return frames;
}

// The recording with every checksum taken out: it replays the same run but
// checks nothing, so every chosen frame is drawn even after a difference.
void writeUncheckedCopy(const fs::path& to) {
  std::ifstream in(kRecording);
  std::ofstream out(to);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("frame ", 0) == 0) {
      // "frame N CHECKSUM ...": the third word becomes "-".
      const size_t start = line.find(' ', 6) + 1;
      const size_t end = std::min(line.find(' ', start), line.size());
      std::string unchecked = line.substr(0, start);
      unchecked.append("-").append(line, end, std::string::npos);
      line = unchecked;
    }
    out << line << '\n';
  }
}

// Unchanged pixels dimmed, changed ones in magenta.
host::PngPicture difference(const host::PngPicture& expected, const host::PngPicture& actual, int* changed) {
  host::PngPicture diff = expected;
  *changed = 0;
  for (size_t i = 0; i < diff.pixels.size(); i++) {
    const uint32_t e = expected.pixels[i] & 0xffffff, a = actual.pixels[i] & 0xffffff;
    if (e == a) {
      diff.pixels[i] = 0xff000000 | ((e >> 2) & 0x3f3f3f);
    } else {
      diff.pixels[i] = 0xffff00ff;
      ++*changed;
    }
  }
  return diff;
}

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
  const fs::path folder = freshFolder("checked");
  const int status = runGame(folder, {"--replay", kRecording.string()});
  EXPECT_EQ(status, 0) << readText(folder / "run.log")
                       << "(a frame that differs is written as PNG in " << folder << ")";
}

TEST(GoldenReplay, ChosenFramesMatchTheReferencePictures) {
  const std::vector<uint64_t> frames = referenceFrames();
  ASSERT_GE(frames.size(), 3u) << "reference pictures in " << kGolden;
  const fs::path folder = freshFolder("pictures");
  writeUncheckedCopy(folder / "unchecked.rec");
  std::vector<std::string> args = {"--replay", (folder / "unchecked.rec").string()};
  for (uint64_t frame : frames) {
    args.push_back("--screenshot");
    args.push_back(std::to_string(frame) + ":" + (folder / ("actual-" + std::to_string(frame) + ".png")).string());
  }
  ASSERT_EQ(runGame(folder, args), 0) << readText(folder / "run.log");

  for (uint64_t frame : frames) {
    const std::string n = std::to_string(frame);
    std::string error;
    const auto expected = host::readPng((kGolden / ("frame-" + n + ".png")).string(), &error);
    ASSERT_TRUE(expected) << error;
    const auto actual = host::readPng((folder / ("actual-" + n + ".png")).string(), &error);
    ASSERT_TRUE(actual) << error;
    ASSERT_EQ(actual->width, expected->width);
    ASSERT_EQ(actual->height, expected->height);
    int changed = 0;
    const host::PngPicture diff = difference(*expected, *actual, &changed);
    if (changed == 0) {
      fs::remove(folder / ("actual-" + n + ".png"));
      continue;
    }
    fs::copy_file(kGolden / ("frame-" + n + ".png"), folder / ("expected-" + n + ".png"),
                  fs::copy_options::overwrite_existing);
    host::writePng(diff.frame(), (folder / ("diff-" + n + ".png")).string(), host::WriteMode::Replace, &error);
    ADD_FAILURE() << "frame " << n << ": " << changed << " pixels differ; see expected-" << n << ".png, actual-"
                  << n << ".png and diff-" << n << ".png in " << folder;
  }
}

}  // namespace
}  // namespace zephlooptest
