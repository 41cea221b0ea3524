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

  // The record the keys make: bound buttons down; a stick pushed fully
  // towards the held direction keys (opposite keys cancel out). A key
  // pressed since the last poll counts as down even if already released,
  // so that a tap shorter than a frame still reaches the game.
  PadData data() const;

  // The record was taken by a pad poll: keys released since count as up
  // from the next one.
  void polled();

 private:
  std::bitset<SDL_NUM_SCANCODES> held_;
  std::bitset<SDL_NUM_SCANCODES> pressedSincePoll_;
};

}  // namespace pad
