/*
 * Keeps two key sets, held now and pressed since the last poll, and turns their union into a pad
 * record through the bindings. press() fills both and release() clears only the first, so a short
 * tap lasts until polled(). The record must be read with data() before polled() is called, or such
 * a tap is lost.
 */
#include "pad/keyboard_pad.h"

#include <algorithm>
#include <cmath>

#include "console/host.h"

namespace pad {

namespace {

bool validKey(SDL_Scancode key) { return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES; }

// A push from -1 to +1 (clamped) onto 0..255: -1 is 0, 0 is 128, +1 is 255.
uint16_t stickReading(double push) {
  push = std::clamp(push, -1.0, 1.0);
  // Each side has its own scale because 128 is not the middle of 0..255: +0.4 gives 128 + 51 =
  // 179, -0.4 gives 128 - 51 = 77.
  return static_cast<uint16_t>(128 + std::lround(push * (push < 0 ? 128.0 : 127.0)));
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
  pressedSincePoll_.reset();
}

void KeyboardPad::polled() { pressedSincePoll_.reset(); }

PadData KeyboardPad::data() const {
  PadData data = hostPadAtRest();
  const std::bitset<SDL_NUM_SCANCODES> down = held_ | pressedSincePoll_;
  double leftX = 0, leftY = 0, rightX = 0, rightY = 0;
  for (const KeyBinding& binding : bindings_) {
    if (!down.test(binding.scancode)) continue;
    const PadAction& action = *binding.action;
    data.buttons |= action.button;
    if (action.stick == Stick::Left) {
      leftX += action.dx * binding.deflection;
      leftY += action.dy * binding.deflection;
    } else if (action.stick == Stick::Right) {
      rightX += action.dx * binding.deflection;
      rightY += action.dy * binding.deflection;
    }
  }
  data.ANA_L_H = stickReading(leftX);
  data.ANA_L_V = stickReading(leftY);
  data.ANA_R_H = stickReading(rightX);
  data.ANA_R_V = stickReading(rightY);
  return data;
}

}  // namespace pad
