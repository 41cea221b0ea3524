// The real executable starts, shows its title and quits cleanly whatever
// state its save files are in: missing, empty, short, long, a folder or a
// pipe in their place, or a temporary file left by a save that was cut
// short. It only reads them at the start, so they stay as they were; only
// the leftover temporary file is removed. It starts in every video mode the
// command line accepts, the largest included.
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "target_program.h"

namespace maskopoltest {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

void put(const fs::path& path, const Bytes& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes get(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The exit status of a headless run of 3 frames; 124 if it hangs.
int runFrames(const fs::path& data, const fs::path& log, const std::string& options = "") {
  const std::string command = "timeout 60 " + testsupport::targetCommand(MASKOPOL_EXECUTABLE) +
                              " --headless --frames 3 " + options + " --data-dir '" + data.string() + "' > '" +
                              log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readLog(const fs::path& log) {
  std::ifstream in(log);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// What stands where the score file goes, besides the files of a case.
enum class InScoresPlace { Nothing, Folder, Pipe };

TEST(Startup, DamagedSaveFilesNeverStopTheGame) {
  using enum InScoresPlace;
  const struct {
    const char* name;
    std::vector<std::pair<const char*, Bytes>> files;
    InScoresPlace inScoresPlace;
    std::vector<const char*> removed;  // of the files, those gone after the run
  } cases[] = {
      {"no data folder", {}, Nothing, {}},
      {"empty files", {{"maskopol.score", {}}, {"maskopol.exp", {}}}, Nothing, {}},
      {"short files", {{"maskopol.score", {1}}, {"maskopol.exp", {1, 2, 3}}}, Nothing, {}},
      {"long files", {{"maskopol.score", {0, 0, 1, 0x2C, 9, 9}}, {"maskopol.exp", {0, 0, 0, 5, 1}}}, Nothing, {}},
      {"save cut before the renames",
       {{"maskopol.score", {0, 0, 1, 0x2C}}, {"maskopol.score.tmp", {0, 0}}, {"maskopol.exp.tmp", {0, 0, 0, 1}}},
       Nothing,
       {"maskopol.score.tmp", "maskopol.exp.tmp"}},
      {"a folder where the score file should be", {{"maskopol.exp", {0x7F, 0xFF, 0xFF, 0xFF}}}, Folder, {}},
      {"a pipe where the score file should be", {{"maskopol.exp", {0, 0, 0, 9}}}, Pipe, {}},
  };
  const fs::path root = fs::path(MASKOPOL_GOLDEN_OUTPUT) / "startup";
  int n = 0;
  for (const auto& c : cases) {
    const fs::path data = root / std::to_string(n++);
    fs::remove_all(data);
    const fs::path folder = data / "game/MASKOPOL1/USRDIR";
    for (const auto& [name, bytes] : c.files) put(folder / name, bytes);
    fs::create_directories(folder);
    if (c.inScoresPlace == Folder) fs::create_directories(folder / "maskopol.score");
    if (c.inScoresPlace == Pipe) {
      ASSERT_EQ(::mkfifo((folder / "maskopol.score").c_str(), 0644), 0);
    }
    EXPECT_EQ(runFrames(data, root / (std::to_string(n) + ".log")), 0) << c.name;
    for (const auto& [name, bytes] : c.files) {
      bool gone = std::find(c.removed.begin(), c.removed.end(), std::string_view(name)) != c.removed.end();
      EXPECT_EQ(fs::exists(folder / name), !gone) << c.name << ": " << name;
      if (!gone) {
        EXPECT_EQ(get(folder / name), bytes) << c.name << ": " << name;
      }
    }
  }
}

TEST(Startup, RunsInTheLargestVideoModesItAccepts) {
  const fs::path root = fs::path(MASKOPOL_GOLDEN_OUTPUT) / "startup-modes";
  fs::remove_all(root);
  fs::create_directories(root);
  for (const char* mode : {"3840x2160", "4096x2160", "4096x4096"}) {
    const fs::path log = root / (std::string(mode) + ".log");
    EXPECT_EQ(runFrames(root / "data", log, std::string("--mode ") + mode), 0) << mode << ": " << readLog(log);
  }
}

}  // namespace
}  // namespace maskopoltest
