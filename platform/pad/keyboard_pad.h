// Pad 0 as the keyboard drives it: the keys held down, read through the
// bindings into one pad record.
#pragma once

#include <SDL.h>

#include <bitset>

#include "console/pad.h"

namespace pad {

class KeyboardPad {
 public:
  void press(SDL_Scancode key);
  void release(SDL_Scancode key);
  // Forgets every key, as when the window loses the keyboard.
  void releaseAll();

  // The record the held keys make: bound buttons down; a stick pushed
  // fully towards the held direction keys (opposite keys cancel out).
  PadData data() const;

 private:
  std::bitset<SDL_NUM_SCANCODES> held_;
};

}  // namespace pad
