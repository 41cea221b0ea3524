// What a key can do to pad 0: press one of the sixteen buttons, or push a
// stick towards one of four directions. Named as the key file and the
// help name them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace pad {

enum class Stick : uint8_t { None, Left, Right };

struct PadAction {
  const char* name;         // as the key file writes it ("Cross", "right stick left")
  const char* description;  // as --help shows it
  uint16_t button;          // PAD_BTN_* bit, or 0 for a stick direction
  Stick stick;              // which stick it pushes, if not a button
  int8_t dx;                // -1 left, +1 right
  int8_t dy;                // -1 up, +1 down
};

// Every action: the eight stick directions, then the sixteen buttons.
std::span<const PadAction> padActions();

// The action of that name, letter case aside; null if there is none.
const PadAction* findPadAction(std::string_view name);

}  // namespace pad
