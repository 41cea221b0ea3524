/*
 * Calls host::helpText with a program name, in one case also a size, and searches the returned
 * text for the options, default mode, path rules and keys it must show. The expected key rows come
 * from pad::defaultKeyBindings, so a newly added default key is checked without an edit here.
 */
#include "host/help_text.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "pad/keyboard_bindings.h"

namespace {

TEST(HelpText, ListsEveryOption) {
  std::string text = host::helpText("quillmere");
  for (const char* option : {"--mode", "--fullscreen", "--integer-scale", "--headless", "--frames",
                             "--screenshot", "--seed", "--record", "--replay", "--data-dir",
                             "--gpu-threads", "--original-camera", "--help"}) {
    EXPECT_NE(text.find(option), std::string::npos) << option;
  }
  EXPECT_NE(text.find("Usage: quillmere"), std::string::npos);
}

TEST(HelpText, NamesTheProgramsDefaultMode) {
  EXPECT_NE(host::helpText("coilrun").find("video mode (default 1280x720)"), std::string::npos);
  EXPECT_NE(host::helpText("quillmere", {960, 720}).find("video mode (default 960x720)"), std::string::npos);
}

TEST(HelpText, SaysWhatAnOutputPathMayBe) {
  std::string text = host::helpText("coilrun");
  // Each phrase is searched for whole, so a line break put inside one of them in the help text
  // fails this test.
  for (const char* says : {"--screenshot and --record write PATH anew or replace it when it is a regular file",
                           "a symbolic link there is replaced, not followed (what it points to is left alone)",
                           "a folder, a device or a FIFO is refused at the start"}) {
    EXPECT_NE(text.find(says), std::string::npos) << says;
  }
}

TEST(HelpText, ListsEveryKeyWithWhatItDoes) {
  std::string text = host::helpText("quillmere");
  for (const pad::KeyBinding& binding : pad::defaultKeyBindings()) {
    // The space searched for after the name ends the match there: a search for F1 cannot stop at a
    // row for F10.
    std::string row = std::string("  ") + SDL_GetScancodeName(binding.scancode);
    size_t at = text.find(row + " ");
    // A miss must end the test here, since substr throws when its start is npos.
    ASSERT_NE(at, std::string::npos) << row;
    size_t lineEnd = text.find('\n', at);
    EXPECT_NE(text.substr(at, lineEnd - at).find(binding.action->description), std::string::npos) << row;
  }
  for (const char* key : {"Escape", "F11", "Alt+Enter", "F10"}) {
    EXPECT_NE(text.find(key), std::string::npos) << key;
  }
  EXPECT_NE(text.find("  Q, menu open"), std::string::npos);
}

TEST(HelpText, SaysWhereTheKeyFileIsWithAnExample) {
  // The variable has to be set before the call, because the printed path is built from it.
  setenv("XDG_CONFIG_HOME", "/tmp/help-config", 1);
  std::string text = host::helpText("maskopol");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_NE(text.find("/tmp/help-config/maskopol/keys.conf"), std::string::npos);
  EXPECT_NE(text.find("Space = Cross"), std::string::npos);
  EXPECT_NE(text.find("mouse"), std::string::npos);
}

}  // namespace
