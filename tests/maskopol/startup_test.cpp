// The real executable starts, shows its title and quits cleanly whatever
// state its save files are in: missing, empty, short, long, a folder in
// their place, or a temporary file left by a save that was cut short. It
// only reads them at the start, so they stay as they were.
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

int runFrames(const fs::path& data, const fs::path& log) {
  const std::string command = std::string("'") + MASKOPOL_EXECUTABLE + "' --headless --frames 3 --data-dir '" +
                              data.string() + "' > '" + log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Startup, DamagedSaveFilesNeverStopTheGame) {
  const struct {
    const char* name;
    std::vector<std::pair<const char*, Bytes>> files;
    bool folderForScore;
  } cases[] = {
      {"no data folder", {}, false},
      {"empty files", {{"maskopol.score", {}}, {"maskopol.exp", {}}}, false},
      {"short files", {{"maskopol.score", {1}}, {"maskopol.exp", {1, 2, 3}}}, false},
      {"long files", {{"maskopol.score", {0, 0, 1, 0x2C, 9, 9}}, {"maskopol.exp", {0, 0, 0, 5, 1}}}, false},
      {"save cut before the rename", {{"maskopol.score", {0, 0, 1, 0x2C}}, {"maskopol.score.tmp", {0, 0}}}, false},
      {"a folder where the score file should be", {{"maskopol.exp", {0x7F, 0xFF, 0xFF, 0xFF}}}, true},
  };
  const fs::path root = fs::path(MASKOPOL_GOLDEN_OUTPUT) / "startup";
  int n = 0;
  for (const auto& c : cases) {
    const fs::path data = root / std::to_string(n++);
    fs::remove_all(data);
    const fs::path folder = data / "game/MASKOPOL1/USRDIR";
    for (const auto& [name, bytes] : c.files) put(folder / name, bytes);
    if (c.folderForScore) fs::create_directories(folder / "maskopol.score");
    fs::create_directories(root);
    EXPECT_EQ(runFrames(data, root / (std::to_string(n) + ".log")), 0) << c.name;
    for (const auto& [name, bytes] : c.files) EXPECT_EQ(get(folder / name), bytes) << c.name << ": " << name;
  }
}

}  // namespace
}  // namespace maskopoltest
