/*
 * Tracks keys in two bitsets indexed by scancode and turns their union into a pad record. press()
 * sets a key in both and release() clears only the held one, so a tap survives until polled().
 */
#include "pad/keyboard_pad.h"

#include <algorithm>

#include "console/host.h"
#include "pad/keyboard_bindings.h"

namespace pad {

namespace {

// Keeps indexes inside the bitsets, whose set and reset throw when out of range.
bool validKey(SDL_Scancode key) { return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES; }

// -1, 0 or +1 onto 0, 128 or 255.
uint16_t stickReading(int direction) {
  direction = std::clamp(direction, -1, 1);
  return direction < 0 ? 0 : direction > 0 ? 255 : 128;
}

}  // namespace

void KeyboardPad::press(SDL_Scancode key) {
  if (!validKey(key)) return;
  held_.set(key);
  pressedSincePoll_.set(key);
}

void KeyboardPad::release(SDL_Scancode key) {
  if (validKey(key)) held_.reset(key);
}

void KeyboardPad::releaseAll() {
  held_.reset();
  // Cleared too, or keys just pressed would still count as down at the next poll.
  pressedSincePoll_.reset();
}

void KeyboardPad::polled() { pressedSincePoll_.reset(); }

PadData KeyboardPad::data() const {
  PadData data = hostPadAtRest();
  const std::bitset<SDL_NUM_SCANCODES> down = held_ | pressedSincePoll_;
  int leftX = 0, leftY = 0, rightX = 0, rightY = 0;
  for (const KeyBinding& binding : keyboardBindings()) {
    if (!down.test(binding.scancode)) continue;
    data.buttons |= binding.button;
    if (binding.stick == Stick::Left) {
      leftX += binding.dx;
      leftY += binding.dy;
    } else if (binding.stick == Stick::Right) {
      rightX += binding.dx;
      rightY += binding.dy;
    }
  }
  // With A and D both down, -1 + 1 is 0, which reads as 128.
  data.ANA_L_H = stickReading(leftX);
  data.ANA_L_V = stickReading(leftY);
  data.ANA_R_H = stickReading(rightX);
  data.ANA_R_V = stickReading(rightY);
  return data;
}

}  // namespace pad
