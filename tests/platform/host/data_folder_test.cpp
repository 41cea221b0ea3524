/*
 * Checks how a game's files are taken out of a data folder and put back, which relative paths are
 * accepted and where the default folder lies. Files travel as a list of paths and bytes in path
 * order, so a folder's snapshot, restored elsewhere and taken again, must give an equal list. The
 * tests work on real files and links in scratch folders. The test of the default folder changes
 * XDG_DATA_HOME for the whole process and puts it back at its end.
 */
#include "host/data_folder.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

using TempFolder = hosttest::ScratchFolder;

// Makes the parent folders first, because ofstream does not create them. An existing file is
// overwritten.
void writeFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SafeRelativePath, AcceptsOnlyPathsThatStayInside) {
  // Paths are judged by whole components: "..hidden" is an ordinary name, while "..", "." and an
  // empty component (a doubled or trailing slash) are refused wherever they stand.
  const std::pair<const char*, bool> cases[] = {
      {"maskopol.score", true},
      {"game/MASKOPOL1/USRDIR/maskopol.exp", true},
      {"a b/c%d", true},
      {"..hidden/x", true},
      {"", false},
      {"/etc/passwd", false},
      {"..", false},
      {"../x", false},
      {"game/../../x", false},
      {"game/./x", false},
      {"game//x", false},
      {"game/", false},
      {".", false},
  };
  for (const auto& [path, safe] : cases) EXPECT_EQ(host::isSafeRelativePath(path), safe) << path;
  // The length is given because the path has a zero byte inside. The system's file calls would
  // stop there and open "a", not the name that was checked.
  EXPECT_FALSE(host::isSafeRelativePath(std::string_view("a\0b", 3)));
}

TEST(DataFolder, DefaultIsUnderXdgDataHomeOrTheHomeFolder) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  // Copied before the first setenv, which may invalidate the pointer from getenv.
  std::string saved = savedXdg ? savedXdg : "";
  setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(host::defaultDataFolder("zephloop"), "/srv/data/zephloop");
  // A relative XDG_DATA_HOME counts as not set, so the home folder is used.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  if (!home.empty()) {
    EXPECT_EQ(host::defaultDataFolder("zephloop"), home + "/.local/share/zephloop");
  }
  unsetenv("XDG_DATA_HOME");
  if (!home.empty()) {
    EXPECT_EQ(host::defaultDataFolder("zephloop"), home + "/.local/share/zephloop");
  }
  // If the variable was not set at the start, the unsetenv above has already restored that state.
  if (savedXdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST(DataFolder, EnsureFolderCreatesParentsAndRefusesAFile) {
  TempFolder temp;
  std::string error;
  std::string nested = temp.path() + "/a/b/c";
  EXPECT_TRUE(host::ensureFolder(nested, &error)) << error;
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_TRUE(host::ensureFolder(nested, &error));  // already there
  writeFile(temp.path() + "/file", "x");
  EXPECT_FALSE(host::ensureFolder(temp.path() + "/file", &error));
  EXPECT_NE(error.find("/file"), std::string::npos);
}

TEST(DataFolder, SnapshotThenRestoreGivesTheSameFiles) {
  TempFolder source, target;
  // The length 4 is needed: taken as a C string, these bytes would end at the first zero and the
  // file would be empty.
  writeFile(source.path() + "/game/MASKOPOL1/USRDIR/maskopol.score", std::string("\0\0\x01\x2c", 4));
  writeFile(source.path() + "/game/MASKOPOL1/USRDIR/maskopol.exp", "");
  writeFile(source.path() + "/top level.txt", "hello");
  fs::create_directories(source.path() + "/empty/folder");
  // Links are not followed: neither a linked file nor a linked folder is taken.
  fs::create_symlink("/etc/hostname", source.path() + "/link");
  fs::create_directory_symlink("/etc", source.path() + "/game/etc");

  std::vector<host::DataFile> files;
  std::string error;
  ASSERT_TRUE(host::snapshotFolder(source.path(), &files, &error)) << error;
  // Three files out of all that was made: the empty file counts, the empty folder and both links
  // do not. The paths are relative to the folder and sorted, so the indexes below are fixed.
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].path, "game/MASKOPOL1/USRDIR/maskopol.exp");
  EXPECT_TRUE(files[0].bytes.empty());
  EXPECT_EQ(files[1].path, "game/MASKOPOL1/USRDIR/maskopol.score");
  EXPECT_EQ(files[1].bytes, (std::vector<uint8_t>{0, 0, 1, 0x2c}));
  EXPECT_EQ(files[2].path, "top level.txt");

  ASSERT_TRUE(host::restoreFolder(files, target.path(), &error)) << error;
  std::vector<host::DataFile> restored;
  ASSERT_TRUE(host::snapshotFolder(target.path(), &restored, &error)) << error;
  EXPECT_EQ(restored, files);
}

TEST(DataFolder, AFolderNotMadeYetHoldsNoFiles) {
  TempFolder temp;
  // Starts with an entry in the list to show that a snapshot replaces the list and does not add to
  // it.
  std::vector<host::DataFile> files{{"stale", {1}}};
  std::string error;
  EXPECT_TRUE(host::snapshotFolder(temp.path() + "/never/made", &files, &error)) << error;
  EXPECT_TRUE(files.empty());
  // Taking a snapshot only reads: not even the parent of the missing folder is made.
  EXPECT_FALSE(fs::exists(temp.path() + "/never"));
  // A file where the folder should be is still an error.
  writeFile(temp.path() + "/file", "x");
  EXPECT_FALSE(host::snapshotFolder(temp.path() + "/file", &files, &error));
}

TEST(DataFolder, RestoreNeverWritesOutsideTheFolder) {
  TempFolder outer;
  // The target lies one level down, so that "../escaped" and "a/../../escaped" would both land in
  // `outer`, where the test can look for them.
  std::string inside = outer.path() + "/inside";
  fs::create_directory(inside);
  const char* unsafe[] = {"../escaped", "/tmp/absolute", "a/../../escaped", "", "./x"};
  for (const char* path : unsafe) {
    std::string error;
    EXPECT_FALSE(host::restoreFolder({{path, {1, 2, 3}}}, inside, &error)) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
  EXPECT_FALSE(fs::exists(outer.path() + "/escaped"));
  // Nor may a refused path leave a part of itself behind, such as the folder "a".
  EXPECT_TRUE(fs::is_empty(inside));
}

TEST(DataFolder, RestoreDoesNotWriteThroughLinksOrOverExistingFiles) {
  TempFolder folder, elsewhere;
  fs::create_directory_symlink(elsewhere.path(), folder.path() + "/linked");
  writeFile(folder.path() + "/existing", "keep");
  std::string error;
  // Three ways to meet something already there: a link to a folder on the way, a file at the path
  // itself, and a file where a parent folder is needed.
  EXPECT_FALSE(host::restoreFolder({{"linked/x", {1}}}, folder.path(), &error));
  EXPECT_FALSE(host::restoreFolder({{"existing", {1}}}, folder.path(), &error));
  EXPECT_FALSE(host::restoreFolder({{"existing/x", {1}}}, folder.path(), &error));
  EXPECT_TRUE(fs::is_empty(elsewhere.path()));
  EXPECT_EQ(readFile(folder.path() + "/existing"), "keep");
}

TEST(DataFolder, FreshFoldersAreNewAndEmpty) {
  // Both exist at the same time, so two folders in use must have different paths.
  TempFolder a, b;
  EXPECT_NE(a.path(), b.path());
  EXPECT_TRUE(fs::is_directory(a.path()));
  EXPECT_TRUE(fs::is_empty(a.path()));
}

}  // namespace
