/*
 * Holds the fixed table of pad actions and looks them up by name. Two constexpr helpers build the
 * entries, so that each one is either a button bit with no stick or a stick direction with no
 * button bit. The span and the pointers handed out refer to the table itself, so they stay valid
 * for the whole run and nobody frees them.
 */
#include "pad/pad_actions.h"

#include <array>
#include <cctype>

#include "console/pad.h"

namespace pad {

namespace {

constexpr PadAction button(const char* name, const char* description, uint16_t bit) {
  return {name, description, bit, Stick::None, 0, 0};
}

constexpr PadAction stick(const char* name, Stick which, int8_t dx, int8_t dy) {
  return {name, name, 0, which, dx, dy};
}

// The lookup returns the first match, so two names that differ only in letter case would hide the
// later entry.
constexpr std::array kActions = {
    stick("left stick up", Stick::Left, 0, -1),
    stick("left stick down", Stick::Left, 0, 1),
    stick("left stick left", Stick::Left, -1, 0),
    stick("left stick right", Stick::Left, 1, 0),
    stick("right stick up", Stick::Right, 0, -1),
    stick("right stick down", Stick::Right, 0, 1),
    stick("right stick left", Stick::Right, -1, 0),
    stick("right stick right", Stick::Right, 1, 0),
    button("direction pad up", "direction pad up", PAD_BTN_UP),
    button("direction pad down", "direction pad down", PAD_BTN_DOWN),
    button("direction pad left", "direction pad left", PAD_BTN_LEFT),
    button("direction pad right", "direction pad right", PAD_BTN_RIGHT),
    button("Cross", "Cross", PAD_BTN_CROSS),
    button("Circle", "Circle", PAD_BTN_CIRCLE),
    button("Square", "Square", PAD_BTN_SQUARE),
    button("Triangle", "Triangle", PAD_BTN_TRIANGLE),
    button("L1", "L1", PAD_BTN_L1),
    button("R1", "R1", PAD_BTN_R1),
    button("L2", "L2", PAD_BTN_L2),
    button("R2", "R2", PAD_BTN_R2),
    button("L3", "L3 (left stick click)", PAD_BTN_L3),
    button("R3", "R3 (right stick click)", PAD_BTN_R3),
    button("Start", "Start", PAD_BTN_START),
    button("Select", "Select", PAD_BTN_SELECT),
};

// The casts to unsigned char are needed because std::tolower is undefined for negative values,
// which a plain char above 127 can be.
bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

std::span<const PadAction> padActions() { return kActions; }

const PadAction* findPadAction(std::string_view name) {
  for (const PadAction& action : kActions) {
    if (sameLetters(action.name, name)) return &action;
  }
  return nullptr;
}

}  // namespace pad
