/*
 * Checks the binding table and the pad that answers to it: keys go in by press and release, and
 * data() turns them into a button mask and stick positions. Some tests walk the table itself, so a
 * new binding is covered; others name fixed keys. A press lasts until polled() is called, even
 * when the key is released first, which sets the order of calls.
 */
#include "pad/keyboard_pad.h"

#include <gtest/gtest.h>

#include <set>

#include "pad/keyboard_bindings.h"

namespace {

using pad::KeyboardPad;

TEST(KeyboardBindings, ReachAllSixteenButtonsAndBothSticksInFourDirections) {
  uint16_t buttons = 0;
  std::set<std::tuple<pad::Stick, int, int>> directions;
  std::set<SDL_Scancode> keys;
  for (const pad::KeyBinding& binding : pad::keyboardBindings()) {
    // insert reports false for a key already in the set, so one key cannot have two bindings.
    EXPECT_TRUE(keys.insert(binding.scancode).second) << SDL_GetScancodeName(binding.scancode);
    buttons |= binding.button;
    if (binding.stick != pad::Stick::None) directions.insert({binding.stick, binding.dx, binding.dy});
  }
  // All 16 bits set means that no button is without a key.
  EXPECT_EQ(buttons, 0xffff);
  // 2 sticks times 4 directions; two keys for one direction count once.
  EXPECT_EQ(directions.size(), 8u);
}

TEST(KeyboardPad, EachButtonKeyPressesItsButton) {
  for (const pad::KeyBinding& binding : pad::keyboardBindings()) {
    // Stick keys carry no button bit.
    if (binding.button == 0) continue;
    KeyboardPad keys;
    keys.press(binding.scancode);
    PadData data = keys.data();
    EXPECT_EQ(data.buttons, binding.button) << binding.action;
    EXPECT_EQ(data.ANA_L_H, 128) << binding.action;
    // Without this the release would leave the unpolled press in the record, and the last check
    // would still see the button.
    keys.polled();
    keys.release(binding.scancode);
    EXPECT_EQ(keys.data().buttons, 0) << binding.action;
  }
}

TEST(KeyboardPad, TheFaceButtonsAreTheKeysXZCV) {
  // X is Cross: the button players call X, and the one the games' texts
  // ("Press X to play") mean.
  const struct {
    SDL_Scancode key;
    uint16_t button;
  } cases[] = {
      {SDL_SCANCODE_X, PAD_BTN_CROSS},
      {SDL_SCANCODE_Z, PAD_BTN_CIRCLE},
      {SDL_SCANCODE_C, PAD_BTN_SQUARE},
      {SDL_SCANCODE_V, PAD_BTN_TRIANGLE},
  };
  for (const auto& c : cases) {
    KeyboardPad keys;
    keys.press(c.key);
    EXPECT_EQ(keys.data().buttons, c.button) << SDL_GetScancodeName(c.key);
  }
}

// Expected stick values: 0 is left or up, 255 right or down, 128 the centre.
struct StickCase {
  const char* name;
  std::vector<SDL_Scancode> held;
  uint16_t lh, lv, rh, rv;
};

TEST(KeyboardPad, DirectionKeysPushTheSticksFully) {
  const StickCase cases[] = {
      {"nothing held", {}, 128, 128, 128, 128},
      {"left stick up", {SDL_SCANCODE_W}, 128, 0, 128, 128},
      {"left stick down and right", {SDL_SCANCODE_S, SDL_SCANCODE_D}, 255, 255, 128, 128},
      {"opposite keys cancel", {SDL_SCANCODE_A, SDL_SCANCODE_D}, 128, 128, 128, 128},
      {"right stick left", {SDL_SCANCODE_J}, 128, 128, 0, 128},
      {"right stick down", {SDL_SCANCODE_K}, 128, 128, 128, 255},
      {"both sticks at once", {SDL_SCANCODE_A, SDL_SCANCODE_I}, 0, 128, 128, 0},
  };
  for (const StickCase& c : cases) {
    KeyboardPad keys;
    for (SDL_Scancode key : c.held) keys.press(key);
    PadData data = keys.data();
    EXPECT_EQ(data.ANA_L_H, c.lh) << c.name;
    EXPECT_EQ(data.ANA_L_V, c.lv) << c.name;
    EXPECT_EQ(data.ANA_R_H, c.rh) << c.name;
    EXPECT_EQ(data.ANA_R_V, c.rv) << c.name;
    EXPECT_EQ(data.buttons, 0) << c.name;
  }
}

TEST(KeyboardPad, ReleaseAllForgetsEveryKeyAndOddScancodesAreIgnored) {
  KeyboardPad keys;
  keys.press(SDL_SCANCODE_W);
  keys.press(SDL_SCANCODE_Z);
  keys.press(SDL_SCANCODE_UNKNOWN);
  keys.press(static_cast<SDL_Scancode>(SDL_NUM_SCANCODES + 5));
  // Nothing was polled, so this must drop the unpolled presses too.
  keys.releaseAll();
  PadData data = keys.data();
  EXPECT_EQ(data.buttons, 0);
  EXPECT_EQ(data.ANA_L_V, 128);
}

}  // namespace
