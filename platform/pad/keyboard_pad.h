// Pad 0 as the keyboard drives it: the keys held down, read through the
// bindings into one pad record.
#pragma once

#include <SDL.h>

#include <bitset>
#include <utility>

#include "console/pad.h"
#include "pad/keyboard_bindings.h"

namespace pad {

class KeyboardPad {
 public:
  KeyboardPad() : bindings_(defaultKeyBindings()) {}

  // The keys in force from now on (the defaults until a key file says more).
  void setBindings(KeyBindings bindings) { bindings_ = std::move(bindings); }
  const KeyBindings& bindings() const { return bindings_; }

  void press(SDL_Scancode key);
  void release(SDL_Scancode key);
  // Forgets every key, as when the window loses the keyboard.
  void releaseAll();

  // The record the keys make: bound buttons down; a stick pushed towards
  // the held direction keys, each as far as its binding's deflection
  // (opposite keys cancel out, the sum stops at the rim). A key
  // pressed since the last poll counts as down even if already released,
  // so that a tap shorter than a frame still reaches the game.
  PadData data() const;

  // The record was taken by a pad poll: keys released since count as up
  // from the next one.
  void polled();

 private:
  KeyBindings bindings_;
  std::bitset<SDL_NUM_SCANCODES> held_;
  std::bitset<SDL_NUM_SCANCODES> pressedSincePoll_;
};

}  // namespace pad
