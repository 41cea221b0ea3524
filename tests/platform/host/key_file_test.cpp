// The key file's lines over the default keys, and reading it from disk.
#include "pad/key_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/key_file_reader.h"

namespace {

// Passed to applyKeyFile as the keys a file may not bind; a line that names one is reported and
// binds nothing.
constexpr SDL_Scancode kReserved[] = {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_F10, SDL_SCANCODE_F11};

// What a key is bound to after the file: the action's name, or "" for none.
std::string boundTo(const pad::KeyBindings& bindings, SDL_Scancode key, double* deflection = nullptr) {
  for (const pad::KeyBinding& b : bindings) {
    if (b.scancode != key) continue;
    // Written only when a binding is found, so a caller must give the variable a value first.
    if (deflection) *deflection = b.deflection;
    return b.action->name;
  }
  return "";
}

// A case looks at one key only, but its problem list is compared in full, so an unexpected report
// fails it as well.
struct LineCase {
  const char* name;
  // Owns its characters, because one case joins its text at run time and a plain pointer to that
  // would dangle.
  std::string text;
  SDL_Scancode key;        // a key to look at afterwards
  const char* boundTo;     // its action then ("" for none)
  double deflection;       // its push, for a stick direction (0: not looked at)
  // Line number and message of each report, in file order; lines count from 1.
  std::vector<pad::KeyFileProblem> problems;
};

std::vector<LineCase> lineCases() {
  // 17 characters and 200 more make 217 bytes, over the limit of 200, although the line starts
  // like a good one.
  const std::string tooLong = "Space = Cross   #" + std::string(200, 'x');
  return {
      {"an empty file keeps the defaults", "", SDL_SCANCODE_X, "Cross", 0, {}},
      {"a good line binds a new key", "Space = Cross\n", SDL_SCANCODE_SPACE, "Cross", 0, {}},
      {"the default key stays beside it", "Space = Cross\n", SDL_SCANCODE_X, "Cross", 0, {}},
      {"a key named in the file loses its default", "X = Circle\n", SDL_SCANCODE_X, "Circle", 0, {}},
      {"letter case and spaces do not matter", "  left shift=CROSS \r\n", SDL_SCANCODE_LSHIFT, "Cross", 0, {}},
      {"none unbinds a key", "Q = none\n", SDL_SCANCODE_Q, "", 0, {}},
      {"a stick direction takes a percentage", "U = right stick up 60%\n", SDL_SCANCODE_U, "right stick up", 0.6, {}},
      {"a right stick key is gentle by default", "U = right stick up\n", SDL_SCANCODE_U, "right stick up", 0.4, {}},
      {"a left stick key pushes fully by default", "Keypad 8 = left stick up\n", SDL_SCANCODE_KP_8, "left stick up", 1.0,
       {}},
      {"comments and blanks are skipped", "# my keys\n\n   \n\t# Space = Cross\nM = Start\n", SDL_SCANCODE_SPACE, "", 0,
       {}},
      {"a line without a break at the end counts", "M = Start", SDL_SCANCODE_M, "Start", 0, {}},
      {"an unknown key is reported and skipped", "Spaec = Cross\nM = Start\n", SDL_SCANCODE_M, "Start", 0,
       {{1, "unknown key \"Spaec\""}}},
      {"an unknown action is reported, the key keeps its default", "X = Crosss\n", SDL_SCANCODE_X, "Cross", 0,
       {{1, "unknown action \"Crosss\""}}},
      {"a line without '=' is reported", "\nSpace Cross\n", SDL_SCANCODE_SPACE, "", 0,
       {{2, "expected KEY = ACTION, found \"Space Cross\""}}},
      {"a key twice: the first line holds", "M = Start\nm = Select\n", SDL_SCANCODE_M, "Start", 0,
       {{2, "M is bound on line 1 already"}}},
      {"one action on two keys is fine", "M = Start\nN = Start\n", SDL_SCANCODE_N, "Start", 0, {}},
      {"a button takes no percentage", "M = Start 50%\n", SDL_SCANCODE_M, "", 0,
       {{1, "Start is a button and takes no percentage"}}},
      {"a percentage out of range", "U = right stick up 0%\nV = left stick up 101%\nW = left stick up x%\n",
       SDL_SCANCODE_W, "left stick up", 1.0,
       {{1, "a stick's push is a whole percentage from 1% to 100%"},
        {2, "a stick's push is a whole percentage from 1% to 100%"},
        {3, "a stick's push is a whole percentage from 1% to 100%"}}},
      {"the window's keys cannot be bound", "Escape = Start\nF10 = Cross\n", SDL_SCANCODE_ESCAPE, "", 0,
       {{1, "Escape is kept by the window and cannot be bound"}, {2, "F10 is kept by the window and cannot be bound"}}},
      {"a line too long is reported, the next applies", tooLong + "\nM = Start\n", SDL_SCANCODE_M, "Start", 0,
       {{1, "line longer than 200 bytes"}}},
      {"control characters are not echoed", "\x1b[31m = Cross\n", SDL_SCANCODE_X, "Cross", 0,
       {{1, "unknown key \"?[31m\""}}},
  };
}

TEST(KeyFile, EachLineBindsOrIsReportedAndTheRestApplies) {
  for (const LineCase& c : lineCases()) {
    // Each case starts again from the default keys, so no case depends on an earlier one.
    pad::KeyFileResult result = pad::applyKeyFile(c.text, pad::defaultKeyBindings(), kReserved);
    double deflection = 0;
    EXPECT_EQ(boundTo(result.bindings, c.key, &deflection), c.boundTo) << c.name;
    // Zero means the case has no push to check, as with buttons and unbound keys.
    if (c.deflection > 0) {
      EXPECT_DOUBLE_EQ(deflection, c.deflection) << c.name;
    }
    EXPECT_EQ(result.problems, c.problems) << c.name;
  }
}

TEST(KeyFile, TextPastTheBoundIsNotRead) {
  std::string text;
  while (text.size() < pad::kKeyFileMaxBytes - 20) text += "# filler line\n";
  text += "M = Start\n";  // still inside
  // The filler and the M line come to at least the bound less 10 bytes, so the 100 '#' characters
  // reach past it and N starts outside. Being a comment, a '#' line cut at the bound adds no
  // problem of its own.
  text += std::string(100, '#') + "\nN = Start\n";  // past the bound
  pad::KeyFileResult result = pad::applyKeyFile(text, pad::defaultKeyBindings(), kReserved);
  EXPECT_EQ(boundTo(result.bindings, SDL_SCANCODE_M), "Start");
  EXPECT_EQ(boundTo(result.bindings, SDL_SCANCODE_N), "");
  ASSERT_EQ(result.problems.size(), 1u);
  EXPECT_EQ(result.problems[0].line, 0);
}

// Gives each test its own new folder and deletes it with its contents afterwards.
class KeyFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("key-file-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(KeyFileOnDisk, LivesUnderTheConfigFolderOrDotConfig) {
  setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
  EXPECT_EQ(host::keyFilePath("maskopol"), "/somewhere/config/maskopol/keys.conf");
  // A relative XDG_CONFIG_HOME is passed over as if unset, and the path falls back to .config
  // under HOME.
  setenv("XDG_CONFIG_HOME", "relative/config", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(host::keyFilePath("maskopol"), "/home/player/.config/maskopol/keys.conf");
  // HOME keeps the value set above, so the unset variable leads to the same fallback.
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(host::keyFilePath("coilrun"), "/home/player/.config/coilrun/keys.conf");
}

TEST_F(KeyFileOnDisk, AMissingFileIsTheDefaultsSilentlyABadLineNamesFileAndLine) {
  // Shared by both loads: it must still be empty after the missing file for the count of 1 below
  // to belong to the bad line alone.
  std::vector<std::string> messages;
  pad::KeyBindings missing = host::loadKeyBindings((folder_ / "none.conf").string(), &messages);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(missing.size(), pad::defaultKeyBindings().size());

  std::string path = (folder_ / "keys.conf").string();
  // The unnamed stream is closed at the end of this statement, so the lines are on disk before the
  // file is loaded.
  std::ofstream(path) << "Space = Cross\nSpace = Circle\n";
  pad::KeyBindings bindings = host::loadKeyBindings(path, &messages);
  EXPECT_EQ(boundTo(bindings, SDL_SCANCODE_SPACE), "Cross");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], path + ":2: Space is bound on line 1 already; line skipped");
}

TEST_F(KeyFileOnDisk, AFolderOrAPipeIsNotReadAndSaysSo) {
  std::vector<std::string> messages;
  std::string fifo = (folder_ / "fifo.conf").string();
  // Nothing ever opens this FIFO for writing, so an ordinary blocking open for reading would wait
  // forever and hang the test.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  host::loadKeyBindings(fifo, &messages);  // must not block
  host::loadKeyBindings(folder_.string(), &messages);
  // One message per call, in call order: the FIFO first, then the folder. The count has to hold
  // before either is indexed.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find("not a regular file"), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find(folder_.string()), std::string::npos) << messages[1];
}

TEST_F(KeyFileOnDisk, ManyBadLinesAreReportedTenAndCounted) {
  std::string path = (folder_ / "keys.conf").string();
  {
    // The inner block closes the stream, which writes out its buffer before loadKeyBindings opens
    // the same path.
    std::ofstream out(path);
    for (int i = 0; i < 25; ++i) out << "nonsense\n";
  }
  std::vector<std::string> messages;
  host::loadKeyBindings(path, &messages);
  // Of the 25 bad lines the first 10 get a message each, and one last message counts the other 15,
  // which makes 11.
  ASSERT_EQ(messages.size(), 11u);
  EXPECT_EQ(messages.back(), path + ": 15 more bad lines skipped");
}

}  // namespace
