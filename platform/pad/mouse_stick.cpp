/*
 * Gathers mouse motion in stick units until a pad poll spends it. move() adds to the pending sums,
 * reading() turns them into a stick position without changing them, and polled() subtracts what
 * that position pushed. So polled() has to follow its reading with no move() in between, or it
 * spends motion the reading never showed.
 */
#include "pad/mouse_stick.h"

#include <algorithm>
#include <cmath>

namespace pad {

void MouseStick::set(bool& flag, bool value) {
  flag = value;
  if (!steers()) {
    pendingX_ = pendingY_ = 0;
    movedSincePoll_ = false;
  }
}

void MouseStick::move(int dx, int dy) {
  if (!steers()) return;
  pendingX_ += dx * kUnitsPerPixel;
  pendingY_ += dy * kUnitsPerPixel;
  if (dx != 0 || dy != 0) movedSincePoll_ = true;
}

// The whole stick units the pending motion pushes, none while within the
// games' centre, stopped at the rim.
MouseStick::Push MouseStick::push() const {
  double length = std::hypot(pendingX_, pendingY_);
  if (length <= kCentredUnits) return {};
  Push push;
  double x = pendingX_, y = pendingY_;
  if (length > kRimUnits) {
    x *= kRimUnits / length;
    y *= kRimUnits / length;
    push.clamped = true;
  }
  push.x = std::clamp(std::round(x), -kRimUnits, kRimUnits);
  push.y = std::clamp(std::round(y), -kRimUnits, kRimUnits);
  if (std::hypot(push.x, push.y) <= kCentredUnits) return {};
  return push;
}

StickReading MouseStick::reading() const {
  Push p = push();
  // A push lies within -127..127, so readings run from 1 to 255.
  return {static_cast<uint16_t>(128 + p.x), static_cast<uint16_t>(128 + p.y)};
}

void MouseStick::polled() {
  Push p = push();
  if (p.clamped) {
    pendingX_ = pendingY_ = 0;
  } else {
    // What rounding added or left out stays pending: 11 pixels are 27.5 units, 28 are pushed, and
    // -0.5 carries over.
    pendingX_ -= p.x;
    pendingY_ -= p.y;
  }
  idlePolls_ = movedSincePoll_ ? 0 : idlePolls_ + 1;
  if (idlePolls_ >= kForgetAfterIdlePolls) pendingX_ = pendingY_ = 0;
  movedSincePoll_ = false;
}

}  // namespace pad
