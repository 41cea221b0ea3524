/*
 * Checks where screenshots go: the user's pictures folder, and in it a folder for the game. The
 * pictures folder comes from XDG_PICTURES_DIR, then from the desktop's user-dirs.dirs file, then
 * from "Pictures" under the home folder. The fixture makes a fresh home folder for a test, and
 * ScopedVariable points the environment at it and puts the old values back. The environment
 * belongs to the whole process, so these tests must not run side by side in one process.
 */
#include "host/pictures_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>

#include "host/data_folder.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the test's lifetime (null unsets it).
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // The old value is copied before the change, as the pointer from getenv may not hold after
    // setenv. The name is kept only as a pointer and must outlive this object; the tests pass
    // literals.
    if (const char* old = std::getenv(name)) saved_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (saved_) {
      setenv(name_, saved_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  // Empty when the variable was not set, which differs from being set to an empty string: the
  // destructor then unsets it.
  std::optional<std::string> saved_;
};

class PicturesFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(host::makeFreshFolder("host_tests", &home_, &error)) << error;
  }
  void TearDown() override { fs::remove_all(home_); }

  void writeUserDirs(const std::string& text) {
    fs::create_directories(home_ + "/.config");
    std::ofstream(home_ + "/.config/user-dirs.dirs") << text;
  }

  std::string home_;
};

struct PicturesCase {
  const char* name;
  const char* variable;  // XDG_PICTURES_DIR, or null
  const char* userDirs;  // the user-dirs.dirs file, or null for none
  std::string expected;  // after the home folder
};

TEST_F(PicturesFolder, FollowsTheVariableThenTheDesktopsFileThenPictures) {
  // An expected value starting with '!' is a whole path; the others are added to the home folder,
  // so "" means the home folder itself. The first case has both sources and the variable wins. A
  // relative path is passed over in the variable and in the file alike.
  const PicturesCase cases[] = {
      {"the variable", "/srv/shots", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "!/srv/shots"},
      {"a relative variable is ignored", "shots", nullptr, "/Pictures"},
      {"the file, under home", nullptr, "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       "/Bilder"},
      {"the file, absolute", nullptr, "XDG_PICTURES_DIR=\"/mnt/photos\"\n", "!/mnt/photos"},
      {"the file, home itself", nullptr, "XDG_PICTURES_DIR=\"$HOME\"\n", ""},
      {"the file without the line", nullptr, "XDG_MUSIC_DIR=\"$HOME/Music\"\n", "/Pictures"},
      {"an unquoted or odd line is not used", nullptr, "XDG_PICTURES_DIR=$HOME/x\nXDG_PICTURES_DIR=\"x\"\n",
       "/Pictures"},
      {"no file", nullptr, nullptr, "/Pictures"},
  };
  ScopedVariable home("HOME", home_.c_str());
  // Unset, so that the file is looked for in .config under the test's home folder and not in the
  // user's real settings.
  ScopedVariable config("XDG_CONFIG_HOME", nullptr);
  for (const PicturesCase& c : cases) {
    // Without this, the cases with no file would find the one written for an earlier case.
    fs::remove_all(home_ + "/.config");
    if (c.userDirs) writeUserDirs(c.userDirs);
    // Declared inside the loop, so the variable is put back before the next case sets it.
    ScopedVariable pictures("XDG_PICTURES_DIR", c.variable);
    std::string expected = c.expected.starts_with('!') ? c.expected.substr(1) : home_ + c.expected;
    EXPECT_EQ(host::picturesFolder(), expected) << c.name;
  }
}

TEST_F(PicturesFolder, TheDesktopsFileIsFoundUnderXdgConfigHome) {
  ScopedVariable home("HOME", home_.c_str());
  ScopedVariable pictures("XDG_PICTURES_DIR", nullptr);
  fs::create_directories(home_ + "/elsewhere");
  std::ofstream(home_ + "/elsewhere/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
  // Nothing was written to .config under home, so finding "Fotos" shows that this folder was read.
  ScopedVariable config("XDG_CONFIG_HOME", (home_ + "/elsewhere").c_str());
  EXPECT_EQ(host::picturesFolder(), home_ + "/Fotos");
}

// Asked at a windowed start: no node at the desktop's file may hold it up.
TEST_F(PicturesFolder, ADesktopsFileThatIsNotAFileIsPassedOver) {
  // Opening a FIFO for reading normally waits until a writer opens it, which here would never
  // happen.
  const std::pair<const char*, int (*)(const char*)> cases[] = {
      {"a FIFO no one writes to", [](const char* p) { return mkfifo(p, 0644); }},
      {"a folder", [](const char* p) { return mkdir(p, 0755); }},
  };
  ScopedVariable home("HOME", home_.c_str());
  ScopedVariable config("XDG_CONFIG_HOME", nullptr);
  ScopedVariable pictures("XDG_PICTURES_DIR", nullptr);
  std::string path = home_ + "/.config/user-dirs.dirs";
  for (const auto& [name, make] : cases) {
    fs::remove_all(home_ + "/.config");
    fs::create_directories(home_ + "/.config");
    ASSERT_EQ(make(path.c_str()), 0) << name;
    // Runs on a thread of its own, so that the wait for it can have a limit.
    std::future<std::string> folder = std::async(std::launch::async, host::picturesFolder);
    // Bounded, so that a start held up fails the test instead of hanging
    // it: a writer that comes and goes lets a waiting open go on.
    if (folder.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
      ADD_FAILURE() << name << ": held up";
      // With O_NONBLOCK the open fails at once if no reader is waiting, so this cannot hang in its
      // turn.
      int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) close(writer);
    }
    // get() waits without a limit, so a reader that was held up must have been let go before.
    EXPECT_EQ(folder.get(), home_ + "/Pictures") << name;
  }
}

TEST_F(PicturesFolder, EachGameHasAFolderNamedAfterIt) {
  ScopedVariable pictures("XDG_PICTURES_DIR", "/srv/shots");
  // Spaces in a title are kept. An empty title, "." and "..", or one with a slash would not name a
  // single folder inside the pictures folder, so the second argument is used instead.
  const std::pair<const char*, const char*> cases[] = {
      {"Coilrun", "/srv/shots/Coilrun"},
      {"Zephloop Racer", "/srv/shots/Zephloop Racer"},
      {"", "/srv/shots/coilrun"},
      {".", "/srv/shots/coilrun"},
      {"..", "/srv/shots/coilrun"},
      {"a/../../b", "/srv/shots/coilrun"},
  };
  for (const auto& [name, folder] : cases) EXPECT_EQ(host::screenshotFolder(name, "coilrun"), folder) << name;
}

}  // namespace
