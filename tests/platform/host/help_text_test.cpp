#include "host/help_text.h"

#include <gtest/gtest.h>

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

TEST(HelpText, ListsEveryKeyWithWhatItDoes) {
  std::string text = host::helpText("quillmere");
  for (const pad::KeyBinding& binding : pad::keyboardBindings()) {
    std::string row = std::string("  ") + SDL_GetScancodeName(binding.scancode);
    size_t at = text.find(row + " ");
    ASSERT_NE(at, std::string::npos) << row;
    size_t lineEnd = text.find('\n', at);
    EXPECT_NE(text.substr(at, lineEnd - at).find(binding.action), std::string::npos) << row;
  }
  for (const char* key : {"Escape", "F11", "Alt+Enter", "F10"}) {
    EXPECT_NE(text.find(key), std::string::npos) << key;
  }
  EXPECT_NE(text.find("  Q, menu open"), std::string::npos);
}

}  // namespace
