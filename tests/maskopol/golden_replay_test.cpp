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
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/png_file.h"
#include "host/recording_reader.h"

namespace maskopoltest {
namespace {

namespace fs = std::filesystem;

const fs::path kGolden = MASKOPOL_GOLDEN_DIR;
const fs::path kRecording = kGolden / "maskopol.rec";
const fs::path kSavesRecording = kGolden / "maskopol-saves.rec";
const fs::path kOutput = MASKOPOL_GOLDEN_OUTPUT;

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
  command.append(quoted(folder.string())).append(" && ").append(quoted(MASKOPOL_EXECUTABLE));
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
    const fs::path folder = freshFolder(std::string("checked-") + (c.startScore ? "saves" : "empty"));
    const int status = runGame(folder, {"--replay", c.recording.string()});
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
}  // namespace maskopoltest
