// The golden replays: recorded runs of Maskopol (title, a game with a kill
// of each kind, being hurt, a flight, the game over, the title with the
// last score, a second game) played back by the real executable, headless:
// one from an empty data folder, one with save files present. Every frame
// must come out with its recorded checksum, the save files must end as the
// recorded run left them, and chosen frames must equal the reference
// pictures. Every frame
// must come out with its recorded checksum, and chosen frames must equal
// the reference pictures; a picture that differs is written next to the
// expected one and their difference, as PNG, for a person to look at.
//
// Refreshing the golden data is done on purpose, with
//   cmake --build BUILD --target maskopol_golden_refresh
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "golden_run.h"
#include "host/png_file.h"
#include "host/recording_reader.h"

namespace maskopoltest {
namespace {

namespace fs = std::filesystem;

const fs::path kGolden = MASKOPOL_GOLDEN_DIR;
const fs::path kRecording = kGolden / "maskopol.rec";
const fs::path kSavesRecording = kGolden / "maskopol-saves.rec";
const fs::path kOutput = MASKOPOL_GOLDEN_OUTPUT;

// The game's executable on the recordings in golden/, runs in golden-output/.
const goldentest::GoldenRun kRun{MASKOPOL_EXECUTABLE, kGolden, kRecording, kOutput};

using goldentest::readText;

std::vector<uint8_t> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

int32_t bigEndianValue(const std::vector<uint8_t>& bytes) {
  if (bytes.size() != 4) return -1;
  return static_cast<int32_t>((uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
                              uint32_t{bytes[3]});
}

TEST(GoldenReplay, RecordingsStartWithoutAndWithSaveFiles) {
  host::Recording recording;
  std::string error;
  ASSERT_TRUE(host::readRecordingFile(kRecording.string(), &recording, &error)) << error;
  EXPECT_GE(recording.endFrame, 600u);
  EXPECT_EQ(recording.width, 1280);
  EXPECT_EQ(recording.height, 720);
  EXPECT_TRUE(recording.files.empty());
  host::Recording withSaves;
  ASSERT_TRUE(host::readRecordingFile(kSavesRecording.string(), &withSaves, &error)) << error;
  ASSERT_EQ(withSaves.files.size(), 2u);
  for (const host::DataFile& file : withSaves.files) {
    EXPECT_EQ(file.bytes.size(), 4u) << file.path;
  }
}

struct ReplayCase {
  const char* name;
  fs::path recording;
  fs::path saved;  // the save files the recorded run left
  int32_t startScore, startExperience;
};

TEST(GoldenReplay, EveryFrameMatchesAndTheSavesEndAsRecorded) {
  const ReplayCase cases[] = {
      {"without saves", kRecording, kGolden / "maskopol-saved", 0, 0},
      {"with saves", kSavesRecording, kGolden / "maskopol-saves-saved", 300, 80},
  };
  for (const ReplayCase& c : cases) {
    const fs::path folder = kRun.freshFolder(std::string("checked-") + (c.startScore ? "saves" : "empty"));
    const int status = kRun.runGame(folder, {"--replay", c.recording.string()});
    EXPECT_EQ(status, 0) << c.name << "\n" << readText(folder / "run.log")
                         << "(a frame that differs is written as PNG in " << folder << ")";
    const fs::path saves = folder / "data/game/MASKOPOL1/USRDIR";
    for (const char* file : {"maskopol.score", "maskopol.exp"}) {
      EXPECT_EQ(readBytes(saves / file), readBytes(c.saved / file)) << c.name << ": " << file;
    }
    // The run scored, so the experience grew; the high score is the better
    // of the old one and the game's.
    const int32_t experience = bigEndianValue(readBytes(saves / "maskopol.exp"));
    EXPECT_GT(experience, c.startExperience) << c.name;
    const int32_t highscore = bigEndianValue(readBytes(saves / "maskopol.score"));
    if (c.startScore == 0) {
      EXPECT_EQ(highscore, experience) << c.name << ": one game's points";
    } else {
      EXPECT_GE(highscore, c.startScore) << c.name;
    }
  }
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

// Pixels of the lowest third of a picture whose red, green and blue are all
// at most 8: the cleared frame showing through the scene.
int64_t blackInLowestThird(const host::PngPicture& picture) {
  int64_t black = 0;
  for (int y = picture.height - picture.height / 3; y < picture.height; y++) {
    for (int x = 0; x < picture.width; x++) {
      const uint32_t p = picture.pixels[static_cast<size_t>(y) * picture.width + x];
      if (((p >> 16) & 0xff) <= 8 && ((p >> 8) & 0xff) <= 8 && (p & 0xff) <= 8) black++;
    }
  }
  return black;
}

// Frames of the recording in which the rules' camera stands inside a
// building block behind the hero: drawn from it (--original-camera), the
// block's missing floor shows black along the bottom (over 5 % of the
// lowest third); the drawn eye stays in front of the block, and the bottom
// shows the street.
TEST(GoldenReplay, TheLowestThirdHasNoBlackWhereTheRulesCameraShowedIt) {
  const std::vector<uint64_t> frames = {380, 915};
  const fs::path folder = kRun.freshFolder("camera");
  kRun.writeUncheckedCopy(folder / "unchecked.rec");
  for (const bool original : {true, false}) {
    const fs::path shots = folder / (original ? "original" : "drawn");
    fs::create_directories(shots);
    std::vector<std::string> args = {"--replay", (folder / "unchecked.rec").string()};
    if (original) args.push_back("--original-camera");
    ASSERT_EQ(kRun.runGame(shots, goldentest::GoldenRun::withScreenshots(args, frames, shots)), 0)
        << readText(shots / "run.log");
    for (const uint64_t frame : frames) {
      std::string error;
      const auto picture = host::readPng((shots / ("actual-" + std::to_string(frame) + ".png")).string(), &error);
      ASSERT_TRUE(picture) << error;
      const int64_t third = static_cast<int64_t>(picture->width) * (picture->height / 3);
      const int64_t black = blackInLowestThird(*picture);
      if (original) {
        EXPECT_GT(black, third / 20) << "frame " << frame << " from the rules' camera, in " << shots;
      } else {
        // A pixel here and there: the one-pixel seams between neighbouring tiles.
        EXPECT_LT(black, third / 1000) << "frame " << frame << ", in " << shots;
      }
    }
  }
}

// A run drawn from the rules' camera keeps the setting in its recording, so
// that it replays as recorded without the option given again.
TEST(GoldenReplay, ARecordingKeepsTheOriginalCameraSetting) {
  const fs::path folder = kRun.freshFolder("camera-setting");
  kRun.writeUncheckedCopy(folder / "unchecked.rec");
  const fs::path recorded = folder / "original.rec";
  ASSERT_EQ(kRun.runGame(folder, {"--replay", (folder / "unchecked.rec").string(), "--original-camera", "--frames",
                                  "400", "--record", recorded.string()}),
            0)
      << readText(folder / "run.log");
  EXPECT_NE(readText(recorded).find("\nsetting original-camera\n"), std::string::npos);
  const fs::path again = folder / "again";
  fs::create_directories(again);
  EXPECT_EQ(kRun.runGame(again, {"--replay", recorded.string()}), 0) << readText(again / "run.log");
}

}  // namespace
}  // namespace maskopoltest
