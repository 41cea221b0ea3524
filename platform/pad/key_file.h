// The player's key file: lines that bind keys to pad 0's buttons and stick
// directions, over the default keys.
//
//   # comment
//   Space = Cross
//   U = right stick up 60%      (a stick direction may say how far, 1-100%)
//   X = none                    (the key does nothing)
//
// A key is named as SDL names it (US layout, letter case aside: "W",
// "Left Shift", "Keypad 8"); a key named in the file loses its default
// binding. The text is outside input: its size and its lines are bounded,
// and a bad line is skipped with a problem noted while the rest applies.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pad/keyboard_bindings.h"

namespace pad {

constexpr size_t kKeyFileMaxBytes = 16 * 1024;
constexpr size_t kKeyFileMaxLineBytes = 200;  // without the line break

struct KeyFileProblem {
  int line;  // from 1
  std::string message;

  bool operator==(const KeyFileProblem&) const = default;
};

struct KeyFileResult {
  KeyBindings bindings;
  std::vector<KeyFileProblem> problems;
};

// The bindings the text makes of `base`. Keys in `reserved` are the host's
// own and cannot be bound. Text past kKeyFileMaxBytes is not read (one
// problem says so).
KeyFileResult applyKeyFile(std::string_view text, KeyBindings base, std::span<const SDL_Scancode> reserved);

}  // namespace pad
