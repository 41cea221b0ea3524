/*
 * Checks how held keys turn into pad data: a 16-bit mask of buttons and four stick axes that rest
 * at 128. Two tests walk the default binding table, while the others press chosen keys and read
 * data(). The stick tests run tables of cases through expectSticks, which presses the keys and
 * does not release them, so a KeyboardPad serves one case and is then dropped.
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
  for (const pad::KeyBinding& binding : pad::defaultKeyBindings()) {
    // insert() reports false for a scancode already in the set, so a key bound twice fails here
    // with its name.
    EXPECT_TRUE(keys.insert(binding.scancode).second) << SDL_GetScancodeName(binding.scancode);
    const pad::PadAction& action = *binding.action;
    buttons |= action.button;
    // Button actions have no direction to count. Two keys for the same direction fall together in
    // the set, so the 8 below means two sticks times four directions.
    if (action.stick != pad::Stick::None) directions.insert({action.stick, action.dx, action.dy});
  }
  // The bits are ORed together, so a button that no key reaches leaves its bit at 0.
  EXPECT_EQ(buttons, 0xffff);
  EXPECT_EQ(directions.size(), 8u);
}

TEST(KeyboardPad, EachButtonKeyPressesItsButton) {
  for (const pad::KeyBinding& binding : pad::defaultKeyBindings()) {
    const pad::PadAction& action = *binding.action;
    // Stick actions have no button bit; the stick tables below cover them.
    if (action.button == 0) continue;
    KeyboardPad keys;
    keys.press(binding.scancode);
    PadData data = keys.data();
    EXPECT_EQ(data.buttons, action.button) << action.name;
    EXPECT_EQ(data.ANA_L_H, 128) << action.name;
    // The press is polled before the release, so the last check is of a key that was reported
    // first and let go after.
    keys.polled();
    keys.release(binding.scancode);
    EXPECT_EQ(keys.data().buttons, 0) << action.name;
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

struct StickCase {
  const char* name;
  std::vector<SDL_Scancode> held;
  uint16_t lh, lv, rh, rv;
};

// The keys held, then the four stick axes as the case expects them.
PadData expectSticks(KeyboardPad& keys, const StickCase& c) {
  for (SDL_Scancode key : c.held) keys.press(key);
  PadData data = keys.data();
  EXPECT_EQ(data.ANA_L_H, c.lh) << c.name;
  EXPECT_EQ(data.ANA_L_V, c.lv) << c.name;
  EXPECT_EQ(data.ANA_R_H, c.rh) << c.name;
  EXPECT_EQ(data.ANA_R_V, c.rv) << c.name;
  return data;
}

// The left stick's keys push it the whole way; the right stick's (the
// camera's) 0.4 of the way: 51 of 128 units.
TEST(KeyboardPad, DirectionKeysPushTheLeftStickFullyAndTheRightGently) {
  // Up and left lower an axis, down and right raise it: J gives 128 - 51 = 77 and K gives 128 + 51
  // = 179. A full push reads 0 one way and 255 the other.
  const StickCase cases[] = {
      {"nothing held", {}, 128, 128, 128, 128},
      {"left stick up", {SDL_SCANCODE_W}, 128, 0, 128, 128},
      {"left stick down and right", {SDL_SCANCODE_S, SDL_SCANCODE_D}, 255, 255, 128, 128},
      {"opposite keys cancel", {SDL_SCANCODE_A, SDL_SCANCODE_D}, 128, 128, 128, 128},
      {"right stick left", {SDL_SCANCODE_J}, 128, 128, 77, 128},
      {"right stick down", {SDL_SCANCODE_K}, 128, 128, 128, 179},
      {"right stick up and right", {SDL_SCANCODE_I, SDL_SCANCODE_L}, 128, 128, 179, 77},
      {"both sticks at once", {SDL_SCANCODE_A, SDL_SCANCODE_I}, 0, 128, 128, 77},
  };
  for (const StickCase& c : cases) {
    KeyboardPad keys;
    EXPECT_EQ(expectSticks(keys, c).buttons, 0) << c.name;
  }
}

TEST(KeyboardPad, RemappedKeysPushAsFarAsTheirBindingSays) {
  // U at 100% takes the axis from 128 to 0. With I, still bound at 0.4, the sum is 1.4 and the
  // reading stays at 0. Half a push to the right is 128 + 64 = 192.
  const StickCase cases[] = {
      {"a key bound at 100% pushes the right stick fully", {SDL_SCANCODE_U}, 128, 128, 128, 0},
      {"two keys on one stick add up and stop at the rim", {SDL_SCANCODE_U, SDL_SCANCODE_I}, 128, 128, 128, 0},
      {"a key bound at 50% on the left stick", {SDL_SCANCODE_SPACE}, 192, 128, 128, 128},
      {"a default key the file unbound does nothing", {SDL_SCANCODE_W}, 128, 128, 128, 128},
  };
  pad::KeyBindings bindings = pad::defaultKeyBindings();
  // W has to leave the copied table, or the last case would read 0 on the left stick's vertical
  // axis.
  std::erase_if(bindings, [](const pad::KeyBinding& b) { return b.scancode == SDL_SCANCODE_W; });
  bindings.push_back({SDL_SCANCODE_U, pad::findPadAction("right stick up"), 1.0});
  bindings.push_back({SDL_SCANCODE_SPACE, pad::findPadAction("left stick right"), 0.5});
  for (const StickCase& c : cases) {
    KeyboardPad keys;
    keys.setBindings(bindings);
    expectSticks(keys, c);
  }
}

TEST(KeyboardPad, ReleaseAllForgetsEveryKeyAndOddScancodesAreIgnored) {
  KeyboardPad keys;
  keys.press(SDL_SCANCODE_W);
  keys.press(SDL_SCANCODE_Z);
  keys.press(SDL_SCANCODE_UNKNOWN);
  keys.press(static_cast<SDL_Scancode>(SDL_NUM_SCANCODES + 5));
  keys.releaseAll();
  // No poll came between the presses and releaseAll(), so even keys not yet reported must be gone:
  // W would show as 0 on the axis, Z as the Circle bit.
  PadData data = keys.data();
  EXPECT_EQ(data.buttons, 0);
  EXPECT_EQ(data.ANA_L_V, 128);
}

}  // namespace
