// The save files on the host: the 4-byte big-endian format, the values that
// damaged files load as, writes that never lose the old value, and what
// resetgame reads and writes between games.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/disk.h"
#include "console/host.h"
#include "forced_rand.h"
#include "game/gamestate.h"
#include "game/genworldgrid.h"
#include "game/resetgame.h"
#include "game/savefiles.h"
#include "host/disk_faults.h"

namespace maskopoltest {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("maskopol-save-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    hostSetDataFolder(root_.string());
    host::setDiskFault(host::DiskFault::None);
  }
  void TearDown() override {
    host::setDiskFault(host::DiskFault::None);
    hostSetDataFolder("");
    std::error_code ignored;
    fs::permissions(folder(), fs::perms::owner_all, ignored);
    fs::remove_all(root_, ignored);
  }

  fs::path folder() const { return root_ / "game/MASKOPOL1/USRDIR"; }
  fs::path scoreFile() const { return folder() / "maskopol.score"; }
  fs::path experienceFile() const { return folder() / "maskopol.exp"; }

  void put(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  Bytes get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }

  fs::path root_;
};

TEST_F(SaveFileTest, ValuesAreFourBigEndianBytes) {
  const struct {
    int32_t value;
    Bytes bytes;
  } cases[] = {
      {300, {0x00, 0x00, 0x01, 0x2C}},
      {0, {0, 0, 0, 0}},
      {-2, {0xFF, 0xFF, 0xFF, 0xFE}},
      {std::numeric_limits<int32_t>::max(), {0x7F, 0xFF, 0xFF, 0xFF}},
  };
  for (const auto& c : cases) {
    writesavefile(scorefilename, c.value);
    EXPECT_EQ(get(scoreFile()), c.bytes) << c.value;
    EXPECT_EQ(readsavefile(scorefilename, 7), c.value);
  }
  EXPECT_FALSE(fs::exists(scoreFile().string() + ".tmp"));
}

TEST_F(SaveFileTest, DamagedOrMissingFilesLoadThePreset) {
  const struct {
    const char* name;
    bool exists;
    Bytes bytes;
    int32_t expected;
  } cases[] = {
      {"missing", false, {}, 55},
      {"empty", true, {}, 55},
      {"1 byte", true, {0x01}, 55},
      {"2 bytes", true, {0x01, 0x02}, 55},
      {"3 bytes", true, {0x01, 0x02, 0x03}, 55},
      {"5 bytes: the first 4 count", true, {0x00, 0x00, 0x01, 0x2C, 0x99}, 300},
  };
  for (const auto& c : cases) {
    fs::remove_all(root_);
    if (c.exists) put(scoreFile(), c.bytes);
    EXPECT_EQ(readsavefile(scorefilename, 55), c.expected) << c.name;
  }
}

TEST_F(SaveFileTest, MissingFolderOrUnreadableFileLoadsThePreset) {
  EXPECT_EQ(readsavefile(scorefilename, 9), 9);  // no data folder content at all
  fs::create_directories(scoreFile());            // a folder where the file should be
  EXPECT_EQ(readsavefile(scorefilename, 9), 9);
}

TEST_F(SaveFileTest, FirstWriteCreatesTheFolders) {
  ASSERT_FALSE(fs::exists(root_));
  writesavefile(experiencefilename, 42);
  EXPECT_EQ(get(experienceFile()), (Bytes{0, 0, 0, 42}));
}

TEST_F(SaveFileTest, FailedWritesKeepTheOldValue) {
  struct Case {
    const char* name;
    host::DiskFault fault;
  };
  const Case cases[] = {
      {"full disk", host::DiskFault::WriteFails},
      {"killed before the rename", host::DiskFault::StopBeforeRename},
  };
  for (const Case& c : cases) {
    writesavefile(scorefilename, 300);
    host::setDiskFault(c.fault);
    testing::internal::CaptureStderr();
    writesavefile(scorefilename, 999);
    const std::string errors = testing::internal::GetCapturedStderr();
    host::setDiskFault(host::DiskFault::None);
    EXPECT_EQ(readsavefile(scorefilename, 0), 300) << c.name;
    EXPECT_EQ(get(scoreFile()), (Bytes{0, 0, 1, 0x2C})) << c.name;
    // The next save goes through, over any temporary file left behind.
    writesavefile(scorefilename, 301);
    EXPECT_EQ(readsavefile(scorefilename, 0), 301) << c.name;
    EXPECT_FALSE(fs::exists(scoreFile().string() + ".tmp")) << c.name;
    if (c.fault == host::DiskFault::WriteFails) {
      EXPECT_NE(errors.find("maskopol.score"), std::string::npos) << errors;
    }
  }
}

TEST_F(SaveFileTest, FolderThatCannotBeWrittenKeepsTheOldValue) {
  writesavefile(scorefilename, 300);
  // A file where a folder of the path should be: nothing can be created.
  fs::remove_all(root_ / "game/MASKOPOL1");
  put(root_ / "game/MASKOPOL1", {1, 2, 3});
  testing::internal::CaptureStderr();
  writesavefile(scorefilename, 500);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot save"), std::string::npos);
  EXPECT_EQ(readsavefile(scorefilename, 8), 8);
}

TEST_F(SaveFileTest, ReadOnlyFolderKeepsTheOldValue) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  writesavefile(scorefilename, 300);
  fs::permissions(folder(), fs::perms::owner_read | fs::perms::owner_exec);
  testing::internal::CaptureStderr();
  writesavefile(scorefilename, 500);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(readsavefile(scorefilename, 0), 300);
}

TEST_F(SaveFileTest, PathsOutsideTheDiskAreRefused) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(diskWriteFile("/dev_hdd0/../escape", reinterpret_cast<const uint8_t*>("abcd"), 4), -1);
  EXPECT_EQ(diskWriteFile("/tmp/elsewhere", reinterpret_cast<const uint8_t*>("abcd"), 4), -1);
  testing::internal::GetCapturedStderr();
  uint8_t buffer[4];
  EXPECT_EQ(diskReadFile("/dev_hdd0/../escape", buffer, 4), -1);
  EXPECT_FALSE(fs::exists(root_.parent_path() / "escape"));
}

// resetgame between games; the city it builds is not looked at here.
class ResetTest : public SaveFileTest {
 protected:
  void SetUp() override {
    SaveFileTest::SetUp();
    score = highscore = experience = 0;
  }
};

TEST_F(ResetTest, FirstRunWithoutFilesReadsZeroes) {
  resetgame();
  EXPECT_EQ(highscore, 0);
  EXPECT_EQ(experience, 0);
  EXPECT_FALSE(fs::exists(scoreFile()));
  EXPECT_FALSE(fs::exists(experienceFile()));
  EXPECT_FLOAT_EQ(playerhealth, 100.0f);
  EXPECT_FLOAT_EQ(playerypos, 40.0f);
}

TEST_F(ResetTest, ScoresLoadAndSaveBetweenGames) {
  put(scoreFile(), {0, 0, 1, 0x2C});
  put(experienceFile(), {0, 0, 0, 80});
  resetgame();
  EXPECT_EQ(highscore, 300);
  EXPECT_EQ(experience, 80);
  // A game that only equals the high score writes nothing and reads it back.
  put(scoreFile(), {0, 0, 1, 0x2D});
  score = 300;
  resetgame();
  EXPECT_EQ(highscore, 301);
  // A higher score is written at once; the experience always when non-zero.
  score = 450;
  experience = 95;
  resetgame();
  EXPECT_EQ(highscore, 450);
  EXPECT_EQ(get(scoreFile()), (Bytes{0, 0, 1, 0xC2}));
  EXPECT_EQ(get(experienceFile()), (Bytes{0, 0, 0, 95}));
}

TEST_F(ResetTest, ZeroExperienceRereadsTheFileInsteadOfWritingIt) {
  put(experienceFile(), {0, 0, 0, 12});
  experience = 0;
  resetgame();
  EXPECT_EQ(experience, 12);
  EXPECT_EQ(get(experienceFile()), (Bytes{0, 0, 0, 12}));
}

TEST(Points, ExperienceNearTheLimitSaturates) {
  const int max = std::numeric_limits<int>::max();
  const struct {
    int start, points, expected;
  } cases[] = {{0, 5, 5}, {max - 10, 5, max - 5}, {max - 3, 5, max}, {max, 20, max}, {-50, 20, -30}};
  for (const auto& c : cases) {
    int value = c.start;
    addpoints(&value, c.points);
    EXPECT_EQ(value, c.expected) << c.start << " + " << c.points;
  }
}

TEST(ResetGame, ForcedDrawsCannotHangTheStartCellSearch) {
  ForcedRand zero({}, 0);  // cell (0, 0) is sea, every time
  resetgame();
  EXPECT_EQ(bumpgrid[static_cast<int>(playerxpos / 10)][static_cast<int>(playerzpos / 10)], 0);
}

}  // namespace
}  // namespace maskopoltest
