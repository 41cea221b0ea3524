// The file that keeps how a game's window was left: what it holds, what
// counts as damaged, where it is, and how it is read and replaced.
#include "host/window_state_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "host/data_folder.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;

namespace {

using TempFolder = hosttest::ScratchFolder;

// Makes the parent folders first, so tests can name nested paths directly. The stream is a
// temporary that closes at the end of its statement, so the bytes are in the file before the
// caller goes on.
void writeFile(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Binary mode keeps the bytes exact for comparison. A file that can't be opened gives an empty
// string, not an error.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sets or removes an environment variable for the length of a test.
class ScopedVariable {
 public:
  // A null value removes the variable, while an empty string sets it to empty; the path test needs
  // both. Only the pointer to the name is kept, so the name must outlive the object, as a literal
  // does.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    // Copied into a string because the storage getenv points to may change once the variable is
    // set.
    if (old) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // A variable that was absent before is removed again rather than left empty.
  ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct ParseCase {
  const char* name;
  std::string text;
  // No value means the whole text is refused, not just the faulty line.
  std::optional<video::WindowState> expected;
};

TEST(WindowStateFile, ParsesWhatItWritesAndTakesDamageForNoFile) {
  const video::WindowState placed{800, 500, true, 100, -60, false};
  // The row with a NUL gives its length, 13, since a plain literal would end at the NUL; it is
  // split in two so that the zeros after the NUL aren't read as part of the escape. Numbers are
  // accepted up to 1000000 either way and refused from 1000001. In the last row blank lines are
  // harmless in themselves, so only the length can cause the refusal.
  const ParseCase cases[] = {
      {"as written", "size 800 500\nposition 100 -60\nfullscreen 0\n", placed},
      {"fullscreen", "size 800 500\nposition 100 -60\nfullscreen 1\n", video::WindowState{800, 500, true, 100, -60, true}},
      {"no position (Wayland)", "size 800 500\nfullscreen 0\n", video::WindowState{800, 500, false, 0, 0, false}},
      {"no fullscreen line: windowed", "size 800 500\n", video::WindowState{800, 500, false, 0, 0, false}},
      {"any order, blank lines, tabs, CRLF, no last line end",
       "\nfullscreen 1\r\n\tposition  100\t-60 \r\n\nsize 800 500", video::WindowState{800, 500, true, 100, -60, true}},
      {"negative sizes are read (and clamped when restored)", "size -5 -9\n", video::WindowState{-5, -9, false, 0, 0, false}},
      {"the largest numbers", "size 1000000 1000000\nposition -1000000 -1000000\n",
       video::WindowState{1000000, 1000000, true, -1000000, -1000000, false}},
      {"empty", "", std::nullopt},
      {"no size", "position 1 2\nfullscreen 1\n", std::nullopt},
      {"a number too large", "size 1000001 500\n", std::nullopt},
      {"a number past int", "size 99999999999999999999 500\n", std::nullopt},
      {"not a number", "size 800 five\n", std::nullopt},
      {"a plus sign", "size +800 500\n", std::nullopt},
      {"a fraction", "size 800.5 500\n", std::nullopt},
      {"a number cut short", "size 800\n", std::nullopt},
      {"one number too many", "size 800 500 1\n", std::nullopt},
      {"size twice", "size 800 500\nsize 640 360\n", std::nullopt},
      {"position twice", "size 800 500\nposition 1 2\nposition 3 4\n", std::nullopt},
      {"fullscreen twice", "size 800 500\nfullscreen 0\nfullscreen 1\n", std::nullopt},
      {"fullscreen not 0 or 1", "size 800 500\nfullscreen yes\n", std::nullopt},
      {"an unknown line", "size 800 500\nmaximised 1\n", std::nullopt},
      {"a NUL inside", std::string("size 800 5\0" "00\n", 13), std::nullopt},
      {"binary junk", "\x89PNG\r\n\x1a\n", std::nullopt},
      {"larger than the bound", "size 800 500\n" + std::string(host::kMaxWindowStateBytes, '\n'), std::nullopt},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(host::parseWindowState(c.text), c.expected) << c.name;
  }
  // A state without a position must carry zeros here: the parser fills in 0, 0 when there is no
  // position line, and the comparison would otherwise fail.
  for (const video::WindowState& state :
       {placed, video::WindowState{1, 2, false, 0, 0, true}, video::WindowState{-1000000, 1000000, true, 7, 8, true}}) {
    EXPECT_EQ(host::parseWindowState(host::formatWindowState(state)), state);
  }
  // Pins the exact text, because a round trip would still pass if writer and parser changed
  // together.
  EXPECT_EQ(host::formatWindowState(placed), "size 800 500\nposition 100 -60\nfullscreen 0\n");
}

TEST(WindowStateFile, LivesUnderXdgStateHomeOrLocalState) {
  struct PathCase {
    const char* name;
    const char* stateHome;
    std::string expected;
  };
  // A fixed home folder makes the fallback paths the same on every machine.
  ScopedVariable home("HOME", "/home/player");
  const PathCase cases[] = {
      {"set and absolute", "/var/state", "/var/state/coilrun/window"},
      {"unset", nullptr, "/home/player/.local/state/coilrun/window"},
      {"empty", "", "/home/player/.local/state/coilrun/window"},
      {"relative", "state", "/home/player/.local/state/coilrun/window"},
  };
  for (const PathCase& c : cases) {
    // Lives for one pass of the loop, so each case starts from the surrounding value again.
    ScopedVariable state("XDG_STATE_HOME", c.stateHome);
    EXPECT_EQ(host::windowStatePath("coilrun"), c.expected) << c.name;
  }
}

TEST(WindowStateFile, ReadsOnlyASmallRegularFile) {
  TempFolder folder;
  const std::string good = "size 640 400\nposition 5 6\nfullscreen 1\n";
  writeFile(folder.path("good"), good);
  writeFile(folder.path("damaged"), "size 640\n");
  // Starts with valid text, so it is the size that rules it out and not the content.
  writeFile(folder.path("large"), good + std::string(host::kMaxWindowStateBytes, ' '));
  // The padding is shortened by the text's own length, which makes the file exactly as long as the
  // bound: the largest that is still read.
  writeFile(folder.path("at the bound"), good + std::string(host::kMaxWindowStateBytes - good.size(), ' '));
  // The link leads to a file that reads well, so a refusal can only come from its being a link.
  fs::create_symlink(folder.path("good"), folder.path("link"));
  fs::create_directories(folder.path("folder"));
  // Opening a pipe for reading normally waits for a writer, and none ever comes here; a reader
  // that did so would hang the test instead of failing it.
  ASSERT_EQ(mkfifo(folder.path("pipe").c_str(), 0600), 0);
  struct ReadCase {
    // Serves as both the label and the file name in the scratch folder; "missing" is the one never
    // created.
    const char* name;
    bool read;
  };
  const ReadCase cases[] = {
      {"good", true},       {"at the bound", true}, {"missing", false}, {"damaged", false},
      {"large", false},     {"link", false},        {"folder", false},  {"pipe", false},
  };
  for (const ReadCase& c : cases) {
    std::optional<video::WindowState> state = host::readWindowState(folder.path(c.name));
    EXPECT_EQ(state.has_value(), c.read) << c.name;
    if (state) {
      // The extra parentheses keep the commas inside the braces from splitting the macro's
      // arguments.
      EXPECT_EQ(*state, (video::WindowState{640, 400, true, 5, 6, true})) << c.name;
    }
  }
}

TEST(WindowStateFile, ReplacesARegularFileAtOnceAndNothingElse) {
  TempFolder folder;
  const video::WindowState state{1024, 600, true, 30, 40, false};
  const std::string written = host::formatWindowState(state);
  // Valid but different from the new state, so a write that did nothing would show in the
  // comparison below.
  writeFile(folder.path("old/window"), "size 1 1\n");
  writeFile(folder.path("target"), "kept");
  fs::create_directories(folder.path("linked"));
  fs::create_symlink(folder.path("target"), folder.path("linked/window"));
  fs::create_directories(folder.path("folder/window"));
  fs::create_directories(folder.path("piped"));
  ASSERT_EQ(mkfifo(folder.path("piped/window").c_str(), 0600), 0);
  struct WriteCase {
    const char* name;
    // The subfolder to write in; the file in it is named "window" in each case, and what already
    // stands under that name decides the outcome.
    const char* folder;
    bool written;
  };
  const WriteCase cases[] = {
      {"a folder not made yet is made", "new/deeper", true},
      {"an old file is replaced", "old", true},
      {"a link is left alone", "linked", false},
      {"a folder in its place is left alone", "folder", false},
      {"a pipe in its place is left alone", "piped", false},
  };
  for (const WriteCase& c : cases) {
    std::string path = folder.path(c.folder) + "/window";
    std::string error;
    EXPECT_EQ(host::writeWindowState(path, state, &error), c.written) << c.name;
    // The error text must be empty exactly when the write succeeded, so a refusal has to give a
    // reason.
    EXPECT_EQ(error.empty(), c.written) << c.name << ": " << error;
    if (c.written) {
      EXPECT_EQ(readFile(path), written) << c.name;
    }
    // Nothing but the file itself is left beside it: no temporary file.
    int entries = 0;
    // The count is one in refused cases too: there the single entry is the link, folder or pipe
    // that was already in place.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path(c.folder))) {
      (void)entry;
      ++entries;
    }
    EXPECT_EQ(entries, 1) << c.name;
  }
  // Together these two show that the link was neither written through, which would change the
  // target, nor replaced by a regular file.
  EXPECT_EQ(readFile(folder.path("target")), "kept");
  EXPECT_TRUE(fs::is_symlink(folder.path("linked/window")));
}

}  // namespace
