// Which keys drive pad 0. Keys are bound by scancode (their position), so
// the same places work on any layout; the names shown are those of a US
// layout.
#pragma once

#include <SDL.h>

#include <vector>

#include "pad/pad_actions.h"

namespace pad {

struct KeyBinding {
  SDL_Scancode scancode;
  const PadAction* action;  // one of padActions()
  // How far a stick direction key pushes its stick, above 0 up to 1 (the
  // whole way); 1 for buttons.
  double deflection;
};

using KeyBindings = std::vector<KeyBinding>;

// The right stick's keys turn Maskopol's camera: pushed the whole way a
// 0.1 s tap turns it some 45 degrees, too far to aim by. This much of the
// way turns it about 165 degrees a second.
constexpr double kRightStickKeyDeflection = 0.4;

// The default keys: both sticks in four directions and all sixteen
// buttons, one key each, in the order of padActions().
KeyBindings defaultKeyBindings();

// The keys bound to an action, in binding order.
std::vector<SDL_Scancode> keysFor(const KeyBindings& bindings, const PadAction& action);

}  // namespace pad
