// The game-over save under every crash and power cut: its file-system
// changes are logged through the disk's seam, every state that a crash after
// each change may leave is built in a scratch folder, the next start's reads
// run on it, and the pair of files it then holds must come from one save.
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/disk.h"
#include "console/host.h"
#include "crash_states.h"
#include "disk_seam.h"
#include "game/savefiles.h"

namespace maskopoltest {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;
using disktest::Change;
using disktest::DiskSeam;
using disktest::FolderState;

const std::string kScore = "game/MASKOPOL1/USRDIR/maskopol.score";
const std::string kExperience = "game/MASKOPOL1/USRDIR/maskopol.exp";

// The two files as a start finds them; nullopt: missing.
struct Pair {
  std::optional<Bytes> score, experience;
  bool operator==(const Pair&) const = default;
};

Pair pairIn(const FolderState& state) {
  Pair pair;
  if (auto it = state.files.find(kScore); it != state.files.end()) pair.score = it->second;
  if (auto it = state.files.find(kExperience); it != state.files.end()) pair.experience = it->second;
  return pair;
}

struct Counts {
  int states = 0, old = 0, fresh = 0, mixed = 0, lost = 0;
};

struct CrashCase {
  const char* name;
  bool oldPairThere;               // else the first save
  const char* refusedRename;       // a rename to this file fails; null: none
  bool ends;                       // what the save leaves at its end: true new, false old
};

void PrintTo(const CrashCase& c, std::ostream* out) { *out << c.name; }

class SaveCrashTest : public ::testing::TestWithParam<CrashCase> {
 protected:
  void SetUp() override {
    const std::string base = (fs::temp_directory_path() / ("maskopol-crash-" + std::to_string(::getpid()))).string();
    root_ = base + "-save";
    scratch_ = base + "-state";
  }
  void TearDown() override {
    hostSetDataFolder("");
    fs::remove_all(root_);
    fs::remove_all(scratch_);
  }

  // The save of the new pair over `before`, logged.
  std::vector<disktest::FileChange> loggedSave(const FolderState& before, const CrashCase& c) {
    disktest::buildFolder(before, root_);
    hostSetDataFolder(root_);
    DiskSeam seam(root_);
    if (c.refusedRename) seam.failOn(Change::Rename, c.refusedRename, EPERM);
    const savefilevalue pair[] = {{scorefilename, 450}, {experiencefilename, 95}};
    testing::internal::CaptureStderr();
    writesavefiles(pair, 2);
    testing::internal::GetCapturedStderr();
    return seam.changes();
  }

  // The state after the next start has read both files in it, as resetgame
  // does at start-up.
  FolderState afterTheNextStart(const FolderState& crashed) {
    disktest::buildFolder(crashed, scratch_);
    hostSetDataFolder(scratch_);
    testing::internal::CaptureStderr();
    readsavefile(scorefilename, 0);
    readsavefile(experiencefilename, 0);
    testing::internal::GetCapturedStderr();
    return disktest::readFolder(scratch_);
  }

  std::string root_, scratch_;
};

TEST_P(SaveCrashTest, EveryCrashStateGivesTheOldOrTheNewPair) {
  const CrashCase& c = GetParam();
  FolderState before;
  before.folders = {"game", "game/MASKOPOL1", "game/MASKOPOL1/USRDIR"};
  const Pair oldPair = c.oldPairThere ? Pair{Bytes{0, 0, 1, 0x2C}, Bytes{0, 0, 0, 80}} : Pair{};
  const Pair newPair{Bytes{0, 0, 1, 0xC2}, Bytes{0, 0, 0, 95}};
  if (c.oldPairThere) {
    before.files[kScore] = *oldPair.score;
    before.files[kExperience] = *oldPair.experience;
  } else {
    before.folders.clear();  // not even the game's folders yet
  }
  const std::vector<disktest::FileChange> changes = loggedSave(before, c);
  ASSERT_FALSE(changes.empty());
  const std::vector<std::set<FolderState>> points = disktest::crashStates(before, changes);

  Counts counts;
  for (size_t point = 0; point < points.size(); ++point) {
    const bool finished = point + 1 == points.size();
    const std::string at = point == 0 ? "before the first change"
                                      : "after change " + std::to_string(point) + " (" +
                                            disktest::nameOf(changes[point - 1].kind) + " " + changes[point - 1].path +
                                            ")";
    for (const FolderState& crashed : points[point]) {
      const FolderState started = afterTheNextStart(crashed);
      const Pair pair = pairIn(started);
      ++counts.states;
      if (pair == oldPair) {
        ++counts.old;
      } else if (pair == newPair) {
        ++counts.fresh;
      } else if ((pair.score == oldPair.score || pair.score == newPair.score) &&
                 (pair.experience == oldPair.experience || pair.experience == newPair.experience)) {
        ++counts.mixed;
        ADD_FAILURE() << c.name << ": a mixed pair " << at;
      } else {
        ++counts.lost;
        ADD_FAILURE() << c.name << ": a damaged or lost file " << at;
      }
      if (finished) {
        EXPECT_EQ(pair, c.ends ? newPair : oldPair) << c.name << ": the save had ended";
      }
      // Nothing of the save is left beside the files.
      for (const auto& [path, bytes] : started.files) {
        EXPECT_TRUE(path == kScore || path == kExperience) << c.name << ": " << path << " left " << at;
      }
    }
  }
  std::printf("%s: %zu crash points, %d states tried: old %d, new %d, mixed %d, lost %d\n", c.name, points.size(),
              counts.states, counts.old, counts.fresh, counts.mixed, counts.lost);
  EXPECT_GT(counts.old, 0);
  if (c.ends) {
    EXPECT_GT(counts.fresh, 0);
  }
}

// A start cut short too: for every state a crash during the save may leave,
// every state a second crash during the next start's recovery may leave
// must recover, at the start after, to what that start would have made.
TEST_P(SaveCrashTest, ACrashDuringTheNextStartRecoversAlike) {
  const CrashCase& c = GetParam();
  FolderState before;
  if (c.oldPairThere) {
    before.folders = {"game", "game/MASKOPOL1", "game/MASKOPOL1/USRDIR"};
    before.files[kScore] = {0, 0, 1, 0x2C};
    before.files[kExperience] = {0, 0, 0, 80};
  }
  std::set<FolderState> crashed;
  for (const std::set<FolderState>& point : disktest::crashStates(before, loggedSave(before, c))) {
    crashed.insert(point.begin(), point.end());
  }
  int recoveries = 0, states = 0;
  for (const FolderState& state : crashed) {
    // The start, logged, and what it makes when nothing stops it.
    disktest::buildFolder(state, scratch_);
    hostSetDataFolder(scratch_);
    std::vector<disktest::FileChange> changes;
    {
      DiskSeam seam(scratch_);
      testing::internal::CaptureStderr();
      readsavefile(scorefilename, 0);
      readsavefile(experiencefilename, 0);
      testing::internal::GetCapturedStderr();
      changes = seam.changes();
    }
    const Pair recovered = pairIn(disktest::readFolder(scratch_));
    if (changes.empty()) continue;
    ++recoveries;
    for (const std::set<FolderState>& point : disktest::crashStates(state, changes)) {
      for (const FolderState& cut : point) {
        ++states;
        EXPECT_EQ(pairIn(afterTheNextStart(cut)), recovered) << c.name << ": a start cut short recovers otherwise";
      }
    }
  }
  std::printf("%s: %d starts that recover something, %d states of them cut short, all recovered alike\n", c.name,
              recoveries, states);
  EXPECT_GT(recoveries, 0);
}

const CrashCase kCrashCases[] = {
    {"over an existing pair", true, nullptr, true},
    {"the first save", false, nullptr, true},
    {"over an existing pair, the second rename refused", true, "maskopol.exp", false},
    {"the first save, the second rename refused", false, "maskopol.exp", false},
};

INSTANTIATE_TEST_SUITE_P(Saves, SaveCrashTest, ::testing::ValuesIn(kCrashCases),
                         [](const ::testing::TestParamInfo<CrashCase>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p) {
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           }
                           return name;
                         });

}  // namespace
}  // namespace maskopoltest
