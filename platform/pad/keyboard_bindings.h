// The keyboard's default bindings for pad 0. Keys are bound by scancode
// (their position), so the same places work on any layout; the names shown
// are those of a US layout.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>

namespace pad {

enum class Stick : uint8_t { None, Left, Right };

struct KeyBinding {
  SDL_Scancode scancode;
  uint16_t button;  // PAD_BTN_* bit, or 0 for a stick direction
  Stick stick;      // which stick the key pushes, if not a button
  int8_t dx;        // -1 left, +1 right
  int8_t dy;        // -1 up, +1 down
  const char* action;
};

// Every binding: both sticks in four directions and all sixteen buttons.
std::span<const KeyBinding> keyboardBindings();

}  // namespace pad
