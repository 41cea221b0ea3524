// The save files on the host: the 4-byte big-endian format, the values that
// damaged files load as and the line that reports them, writes that never
// lose the old value, and what resetgame reads and writes between games.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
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
#include "disk_seam.h"

namespace maskopoltest {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

// How a file to be read is put in place.
enum class Kind { Missing, Bytes, Folder, Pipe, Link, Unreadable };

// Every test works on its own throwaway data folder and looks at the files there directly, so the
// disk code is checked against real bytes and not against its own reading of them.
class SaveFileTest : public ::testing::Test {
 protected:
  // Clears the data folder but does not create it. Tests that need files make them through put or
  // a save, and FirstWriteCreatesTheFolders relies on finding nothing here. The process id in the
  // name keeps test programs that run side by side apart.
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("maskopol-save-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    hostSetDataFolder(root_.string());
  }
  void TearDown() override {
    hostSetDataFolder("");
    std::error_code ignored;
    // A test may have left the folder read-only, and then its entries could not be deleted. The
    // error_code form matters because many tests leave no such folder, and the other form would
    // throw.
    fs::permissions(folder(), fs::perms::owner_all, ignored);
    fs::remove_all(root_, ignored);
  }

  // The three paths are spelled out by hand, so a save that lands elsewhere under root_ shows up
  // as a missing file.
  fs::path folder() const { return root_ / "game/MASKOPOL1/USRDIR"; }
  fs::path scoreFile() const { return folder() / "maskopol.score"; }
  fs::path experienceFile() const { return folder() / "maskopol.exp"; }

  // Writes straight to the host without the disk code, creating missing parent folders and
  // replacing what the file held.
  void put(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A missing file gives an empty vector, since the stream does not open and its iterator is at
  // the end at once. A check against four bytes then fails instead of passing by chance.
  Bytes get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }

  // Needs folder() to exist for a pipe or a link, as neither mkfifo nor create_symlink makes
  // parent folders. A failed ASSERT here leaves only this method, not the test that called it.
  void place(Kind kind, const Bytes& bytes) {
    const fs::path file = scoreFile();
    switch (kind) {
      case Kind::Missing: break;
      case Kind::Bytes: put(file, bytes); break;
      case Kind::Folder: fs::create_directories(file); break;
      case Kind::Pipe: ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); break;
      case Kind::Link:
        // The link's target holds good bytes, so a reader that followed the link would return
        // their value (300 in the table below) and not the preset.
        put(root_ / "elsewhere", bytes);
        fs::create_symlink(root_ / "elsewhere", file);
        break;
      case Kind::Unreadable:
        put(file, bytes);
        fs::permissions(file, fs::perms::none);
        break;
    }
  }

  // readsavefile of the score file, or null when it has not returned in
  // time; a pipe it waits on is then opened for writing to let it go.
  std::optional<int32_t> readWithin(std::chrono::seconds limit, int32_t preset) {
    // The read runs on a thread of its own because opening a pipe for reading can block until a
    // writer appears, which would hang the whole test program.
    std::future<int32_t> read = std::async(std::launch::async, [preset] { return readsavefile(scorefilename, preset); });
    if (read.wait_for(limit) == std::future_status::ready) return read.get();
    // O_NONBLOCK makes this open fail at once when nobody has the pipe open for reading, where a
    // plain open would wait in turn. The thread must be let go in some way, as the future of
    // std::async waits for it even when destroyed.
    const int writer = ::open(scoreFile().c_str(), O_WRONLY | O_NONBLOCK);
    read.wait();
    if (writer >= 0) ::close(writer);
    return std::nullopt;
  }

  // Names of the .tmp files beside the saves, without their path. A missing folder counts as
  // empty. Files ending in .old and notes directly under root_ are not seen here, so tests check
  // those by name.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder(), ignored)) {
      if (entry.path().extension() == ".tmp") names.push_back(entry.path().filename().string());
    }
    return names;
  }

  // The host folder that stands in for the console's disk during one test.
  fs::path root_;
};

// 300 is 1 x 256 + 44, hence 01 2C at the end, and a reversed byte order would show. -2 and the
// largest value cover the sign bit. The preset 7 is none of the saved values, so a read that fell
// back to it would fail.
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

// One row: what lies in the score file's place, the value the read must give and what it must
// print. The preset is 55 throughout and the good bytes mean 300, so the result tells which of the
// two was used.
struct DamageCase {
  const char* name;
  Kind kind;
  Bytes bytes;
  int32_t expected;
  const char* says;  // what the one line says; null: nothing is printed
};

TEST_F(SaveFileTest, DamagedOrMissingFilesLoadThePresetAndAreReportedInOneLine) {
  const DamageCase cases[] = {
      {"missing: the first run", Kind::Missing, {}, 55, nullptr},
      {"4 bytes", Kind::Bytes, {0x00, 0x00, 0x01, 0x2C}, 300, nullptr},
      {"5 bytes: the first 4 count", Kind::Bytes, {0x00, 0x00, 0x01, 0x2C, 0x99}, 300, nullptr},
      {"empty", Kind::Bytes, {}, 55, "damaged (0 bytes, not 4); 55 is used instead"},
      {"1 byte", Kind::Bytes, {0x01}, 55, "damaged (1 bytes, not 4); 55 is used instead"},
      {"2 bytes", Kind::Bytes, {0x01, 0x02}, 55, "damaged (2 bytes, not 4)"},
      {"3 bytes", Kind::Bytes, {0x01, 0x02, 0x03}, 55, "damaged (3 bytes, not 4)"},
      {"a folder in its place", Kind::Folder, {}, 55, "not a regular file"},
      {"a pipe in its place is not waited on", Kind::Pipe, {}, 55, "not a regular file"},
      {"a link in its place is not followed", Kind::Link, {0x00, 0x00, 0x01, 0x2C}, 55, "a link, not a file"},
      {"no permission to read", Kind::Unreadable, {0x00, 0x00, 0x01, 0x2C}, 55, "Permission denied"},
  };
  for (const DamageCase& c : cases) {
    // Root may read a file whatever its permission bits say, so the row would load 300 and fail
    // for the wrong reason.
    if (c.kind == Kind::Unreadable && ::geteuid() == 0) continue;  // root reads it anyway
    // Each row starts from an empty folder, otherwise the pipe, link or folder of the row before
    // would still hold the score's name.
    fs::remove_all(root_);
    fs::create_directories(folder());
    place(c.kind, c.bytes);
    testing::internal::CaptureStderr();
    std::optional<int32_t> value = readWithin(std::chrono::seconds(5), 55);
    const std::string errors = testing::internal::GetCapturedStderr();
    // An ASSERT and not an EXPECT, because the next line dereferences the value.
    ASSERT_TRUE(value) << c.name << ": the read did not return";
    EXPECT_EQ(*value, c.expected) << c.name;
    if (!c.says) {
      EXPECT_EQ(errors, "") << c.name;
      continue;
    }
    // One line, naming the file where it is on the host.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << c.name << ": " << errors;
    EXPECT_NE(errors.find(scoreFile().string()), std::string::npos) << c.name << ": " << errors;
    EXPECT_NE(errors.find(c.says), std::string::npos) << c.name << ": " << errors;
  }
}

TEST_F(SaveFileTest, FirstWriteCreatesTheFolders) {
  // Proves that the folders checked below come from the save itself and not from the fixture.
  ASSERT_FALSE(fs::exists(root_));
  writesavefile(experiencefilename, 42);
  EXPECT_EQ(get(experienceFile()), (Bytes{0, 0, 0, 42}));
}

// How a save goes wrong, through the disk's seam.
using Fault = void (*)(disktest::DiskSeam&);

// Each row saves 300, lets a save of 999 go wrong, and expects 300 to be still there. The save of
// 301 afterwards shows that the failure does not block later ones.
TEST_F(SaveFileTest, FailedWritesKeepTheOldValue) {
  struct Case {
    const char* name;
    Fault fault;
    const char* says;  // in the one line; null: the process died, it says nothing
  };
  const Case cases[] = {
      {"full disk", [](disktest::DiskSeam& seam) { seam.fail(disktest::Change::Write, 0, ENOSPC); }, ": writing: "},
      {"the sync fails", [](disktest::DiskSeam& seam) { seam.fail(disktest::Change::Sync, 0, EIO); }, ": syncing: "},
      {"the rename is refused",
       [](disktest::DiskSeam& seam) { seam.failOn(disktest::Change::Rename, "maskopol.score", EPERM); },
       ": replacing the old file: "},
      {"killed before the rename",
       [](disktest::DiskSeam& seam) { seam.stopOn(disktest::Change::Rename, "maskopol.score"); }, nullptr},
  };
  for (const Case& c : cases) {
    writesavefile(scorefilename, 300);
    std::string errors;
    {
      // The seam lives only in this block, so the read of 300 and the save of 301 below run on a
      // disk without the fault.
      disktest::DiskSeam seam(root_.string());
      c.fault(seam);
      testing::internal::CaptureStderr();
      writesavefile(scorefilename, 999);
      errors = testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(readsavefile(scorefilename, 0), 300) << c.name;
    EXPECT_EQ(get(scoreFile()), (Bytes{0, 0, 1, 0x2C})) << c.name;
    // The next save goes through, over any temporary file left behind.
    writesavefile(scorefilename, 301);
    EXPECT_EQ(readsavefile(scorefilename, 0), 301) << c.name;
    EXPECT_FALSE(fs::exists(scoreFile().string() + ".tmp")) << c.name;
    if (!c.says) continue;
    // One line, naming the file where it is on the host, not the console's path.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << c.name << ": " << errors;
    // The texts in the table start with a colon because they follow the file's path directly, as
    // in "cannot save <path>: writing: ".
    EXPECT_NE(errors.find("cannot save " + scoreFile().string() + c.says), std::string::npos) << c.name << ": " << errors;
    EXPECT_EQ(errors.find("/dev_hdd0"), std::string::npos) << errors;
  }
}

TEST_F(SaveFileTest, FolderThatCannotBeWrittenKeepsTheOldValue) {
  writesavefile(scorefilename, 300);
  // A file where a folder of the path should be: nothing can be created.
  fs::remove_all(root_ / "game/MASKOPOL1");
  // With a plain file as a parent, every path below it fails with "Not a directory". The score
  // itself went with the removed folder, so the read further down can only give its preset, 8.
  put(root_ / "game/MASKOPOL1", {1, 2, 3});
  testing::internal::CaptureStderr();
  writesavefile(scorefilename, 500);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("cannot save " + scoreFile().string() + ": "), std::string::npos) << errors;
  testing::internal::CaptureStderr();
  EXPECT_EQ(readsavefile(scorefilename, 8), 8);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Not a directory"), std::string::npos);
}

// As root a read-only folder takes the file anyway: then the seam refuses
// the creation as the folder would for anyone else.
TEST_F(SaveFileTest, ReadOnlyFolderKeepsTheOldValue) {
  writesavefile(scorefilename, 300);
  disktest::DiskSeam seam(root_.string());
  if (::geteuid() == 0) {
    seam.failOn(disktest::Change::Create, "maskopol.score.tmp", EACCES);
  } else {
    // Without the write bit no file can be created in the folder, while read and search permission
    // still let the old score be read back at the end.
    fs::permissions(folder(), fs::perms::owner_read | fs::perms::owner_exec);
  }
  testing::internal::CaptureStderr();
  writesavefile(scorefilename, 500);
  const std::string errors = testing::internal::GetCapturedStderr();
  // Compares the whole output, so a second line, or one naming another step, fails too.
  EXPECT_EQ(errors, "disk: cannot save " + scoreFile().string() + ": creating the temporary file: Permission denied\n");
  EXPECT_EQ(readsavefile(scorefilename, 0), 300);
}

// The rows follow a save step by step. Stopped before the .saving note is made, it must end in the
// old pair; stopped once the renames have begun, in the new one. A refused rename is different:
// the save is taken back, and a kill in the middle of that must still end in the old pair.
TEST_F(SaveFileTest, FilesSavedTogetherAreAllNewOrAllOld) {
  using disktest::Change;
  using disktest::DiskSeam;
  const savefilevalue first[] = {{scorefilename, 300}, {experiencefilename, 80}};
  const savefilevalue second[] = {{scorefilename, 450}, {experiencefilename, 95}};
  const Bytes oldScore{0, 0, 1, 0x2C}, oldExperience{0, 0, 0, 80};
  const Bytes newScore{0, 0, 1, 0xC2}, newExperience{0, 0, 0, 95};
  // The number given to fail counts changes of that kind from 0. Write 1 is thus the second
  // file's, which is why the full disk row expects a line about maskopol.exp.
  const struct {
    const char* name;
    Fault fault;
    Bytes score, experience;  // after the next start has read them
    const char* says;         // in the save's one line; "": none; null: not asked (the process died)
  } cases[] = {
      {"no fault", [](DiskSeam&) {}, newScore, newExperience, ""},
      {"full disk", [](DiskSeam& seam) { seam.fail(Change::Write, 1, ENOSPC); }, oldScore, oldExperience,
       "maskopol.exp: writing: No space left on device"},
      {"the old file cannot be kept as the way back",
       [](DiskSeam& seam) {
         // Both ways to get the .old file are refused, the link and a newly created file. The
         // expected line carries the second error, ENOSPC, not the link's EPERM.
         seam.failOn(Change::Link, "maskopol.exp.old", EPERM);
         seam.failOn(Change::Create, "maskopol.exp.old", ENOSPC);
       },
       oldScore, oldExperience, "maskopol.exp: keeping the old file as the way back: No space left on device"},
      {"the folder cannot be synced", [](DiskSeam& seam) { seam.fail(Change::SyncFolder, 0, EIO); }, oldScore,
       oldExperience, "maskopol.score: syncing its folder (the old files are kept): Input/output error"},
      {"the note cannot be written", [](DiskSeam& seam) { seam.failOn(Change::Write, ".saving.tmp", ENOSPC); },
       oldScore, oldExperience, ".saving: recording the save (the old files are kept): No space left on device"},
      {"killed after writing both new files", [](DiskSeam& seam) { seam.stopOn(Change::Create, ".saving.tmp"); },
       oldScore, oldExperience, nullptr},
      {"killed between the two renames", [](DiskSeam& seam) { seam.stopOn(Change::Rename, "maskopol.exp"); },
       newScore, newExperience, nullptr},
      {"the second rename refused: taken back",
       [](DiskSeam& seam) { seam.failOn(Change::Rename, "maskopol.exp", EPERM); }, oldScore, oldExperience,
       "maskopol.exp: replacing the old file (the save is taken back, the old files kept): Operation not permitted"},
      {"the second rename refused, then killed while taking it back",
       [](DiskSeam& seam) {
         // The refused rename starts the way back, and the stop then hits the rename of
         // maskopol.score.old. The next reads have to finish the undoing.
         seam.failOn(Change::Rename, "maskopol.exp", EPERM);
         seam.stopOn(Change::Rename, "maskopol.score.old");
       },
       oldScore, oldExperience, nullptr},
      {"killed after the renames, before the note went", [](DiskSeam& seam) { seam.stopOn(Change::Unlink, ".saving"); },
       newScore, newExperience, nullptr},
  };
  for (const auto& c : cases) {
    // Notes and .old files of the row before must go, or this row's first save would start with a
    // recovery.
    fs::remove_all(root_);
    writesavefiles(first, 2);
    std::string errors;
    {
      DiskSeam seam(root_.string());
      c.fault(seam);
      testing::internal::CaptureStderr();
      writesavefiles(second, 2);
      errors = testing::internal::GetCapturedStderr();
    }
    // The next start reads both files.
    readsavefile(scorefilename, 0);
    // The values are dropped: the reads are made for the recovery they trigger, and the files are
    // compared only after it.
    readsavefile(experiencefilename, 0);
    EXPECT_EQ(get(scoreFile()), c.score) << c.name;
    EXPECT_EQ(get(experienceFile()), c.experience) << c.name;
    EXPECT_TRUE(leftovers().empty()) << c.name;
    EXPECT_FALSE(fs::exists(root_ / ".saving")) << c.name;
    EXPECT_FALSE(fs::exists(root_ / ".undoing")) << c.name;
    EXPECT_FALSE(fs::exists(scoreFile().string() + ".old")) << c.name;
    // Three cases: null skips the output of a process that died, an empty text demands silence,
    // and any other text must be in the one line printed.
    if (!c.says) continue;
    if (!*c.says) {
      EXPECT_EQ(errors, "") << c.name;
      continue;
    }
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << c.name << ": " << errors;
    EXPECT_NE(errors.find(c.says), std::string::npos) << c.name << ": " << errors;
    EXPECT_NE(errors.find("disk: cannot save " + root_.string()), std::string::npos) << c.name << ": " << errors;
  }
}

// The experience file taken by a folder, or refused, at the game over: the
// score is not replaced alone.
TEST_F(SaveFileTest, AFileThatCannotBeReplacedKeepsBothOld) {
  const savefilevalue first[] = {{scorefilename, 300}, {experiencefilename, 80}};
  const savefilevalue second[] = {{scorefilename, 450}, {experiencefilename, 95}};
  writesavefiles(first, 2);
  fs::remove(experienceFile());
  // A file cannot be renamed over a folder, so this save can never be completed. It has to be
  // refused before the score is touched, which the score's old bytes below confirm.
  fs::create_directories(experienceFile());
  testing::internal::CaptureStderr();
  writesavefiles(second, 2);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(errors, "disk: cannot save " + experienceFile().string() + ": a folder is in its place: Is a directory\n");
  EXPECT_EQ(get(scoreFile()), (Bytes{0, 0, 1, 0x2C}));
  EXPECT_TRUE(fs::is_directory(experienceFile()));
  EXPECT_TRUE(leftovers().empty());
  EXPECT_FALSE(fs::exists(root_ / ".saving"));
}

// The kill leaves the score new and the experience old. The following save, though it names only
// the score, must first complete the pair and then write its own value.
TEST_F(SaveFileTest, ASaveCutShortBetweenItsRenamesIsFinishedByTheNextSaveToo) {
  const savefilevalue first[] = {{scorefilename, 300}, {experiencefilename, 80}};
  const savefilevalue second[] = {{scorefilename, 450}, {experiencefilename, 95}};
  writesavefiles(first, 2);
  {
    disktest::DiskSeam seam(root_.string());
    seam.stopOn(disktest::Change::Rename, "maskopol.exp");
    writesavefiles(second, 2);
  }
  // Looks at the raw bytes because readsavefile would itself finish the interrupted save.
  EXPECT_EQ(get(experienceFile()), (Bytes{0, 0, 0, 80}));  // not yet
  // The order shows in the result: 500 (1 x 256 + 244, or 01 F4) must win over the pending 450,
  // while the experience still moves on from 80 to 95.
  writesavefile(scorefilename, 500);
  EXPECT_EQ(get(scoreFile()), (Bytes{0, 0, 1, 0xF4}));
  EXPECT_EQ(get(experienceFile()), (Bytes{0, 0, 0, 95}));
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(SaveFileTest, TheFirstReadsRemoveTemporaryFilesOfAnInterruptedSave) {
  put(scoreFile(), {0, 0, 1, 0x2C});
  put(experienceFile(), {0, 0, 0, 80});
  // No .saving note goes with these temporary files, so they must be dropped and not taken over.
  // Had this one been used, the high score would be 9 x 256 + 9 = 2313 and not 300.
  put(scoreFile().string() + ".tmp", {0, 0, 9, 9});
  put(experienceFile().string() + ".tmp", {0, 0});
  put(folder() / "other.tmp", {1});  // not a name of ours: kept
  // With all three at zero resetgame has nothing to save, so it reads both files.
  score = highscore = experience = 0;
  resetgame();  // as at start: both files are read
  EXPECT_EQ(highscore, 300);
  EXPECT_EQ(experience, 80);
  EXPECT_EQ(leftovers(), std::vector<std::string>{"other.tmp"});
}

// A child process saves pairs (n, n) over and over, from (0, 0), and is
// killed at a random moment, as a game killed during its game-over save.
TEST_F(SaveFileTest, AKillDuringASaveLeavesBothFilesOfTheSameSave) {
  // Both files of a save hold the same number, so two different numbers after a kill would mean
  // halves of two saves.
  const savefilevalue start[] = {{scorefilename, 0}, {experiencefilename, 0}};
  // The fixed seed repeats the same delays in each run of the test, though where a kill lands in a
  // save still depends on timing.
  std::srand(7);
  for (int run = 0; run < 60; ++run) {
    writesavefiles(start, 2);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The loop has no end on purpose: the child must not return into the test framework, where
      // it would go on running tests as a second copy of the parent.
      for (int32_t n = 1;; ++n) {
        const savefilevalue pair[] = {{scorefilename, n}, {experiencefilename, n}};
        writesavefiles(pair, 2);
      }
    }
    ::usleep(static_cast<useconds_t>(200 + std::rand() % 3000));
    ::kill(child, SIGKILL);
    // Waiting for the child makes sure it is gone before its files are looked at, and leaves no
    // zombie behind after each of the 60 runs.
    int status = 0;
    ::waitpid(child, &status, 0);
    // The sizes are checked before any read, so even without recovery both names must hold a whole
    // file right after the kill.
    ASSERT_EQ(get(scoreFile()).size(), 4u) << "run " << run;
    ASSERT_EQ(get(experienceFile()).size(), 4u) << "run " << run;
    const int32_t scoreValue = readsavefile(scorefilename, -1);
    const int32_t experienceValue = readsavefile(experiencefilename, -1);
    EXPECT_EQ(scoreValue, experienceValue) << "run " << run;
    EXPECT_TRUE(leftovers().empty()) << "run " << run;
  }
}

TEST_F(SaveFileTest, PathsOutsideTheDiskAreRefused) {
  testing::internal::CaptureStderr();
  // Joined to the data folder, this path would climb one level up and land beside root_, where the
  // last check looks for it. The second path does not start with the console's disk at all.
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
  // These are globals of the game and outlive a test. A value left by an earlier one would make
  // resetgame write files where a test expects it to read them.
  void SetUp() override {
    SaveFileTest::SetUp();
    score = highscore = experience = 0;
  }
};

// A first start must not create files: a score of 0 does not beat a high score of 0, and an
// experience of 0 is not written.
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
  // Equal to the high score, so not a new record. The file was changed to 301 behind the game's
  // back, and only a fresh read can bring that number in.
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

// Writing the zero would wipe the 12 points on disk, so zero has to mean "not loaded yet".
TEST_F(ResetTest, ZeroExperienceRereadsTheFileInsteadOfWritingIt) {
  put(experienceFile(), {0, 0, 0, 12});
  experience = 0;
  resetgame();
  EXPECT_EQ(experience, 12);
  EXPECT_EQ(get(experienceFile()), (Bytes{0, 0, 0, 12}));
}

// max - 3 plus 5 would pass the limit by 2 and must stop at max, as a plain signed addition would
// overflow there. The row from -50 to -30 shows that negative values are added normally.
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
  // Every draw gives the same cell, so a search that kept drawing until it liked the result would
  // never end. Returning from resetgame is half of what is tested.
  ForcedRand zero({}, 0);  // cell (0, 0) is sea, every time
  resetgame();
  // A cell is 10 units wide, so a position of 1005 falls in cell 100. Whatever cell the search
  // settles on must be 0 in bumpgrid.
  EXPECT_EQ(bumpgrid[static_cast<int>(playerxpos / 10)][static_cast<int>(playerzpos / 10)], 0);
}

}  // namespace
}  // namespace maskopoltest
