/*
 * Holds the constant table that ties each key to one pad button bit or to one step of a stick, and
 * hands it out as a view. KeyboardPad::data walks the rows, ORs in the bit and adds the steps of
 * each key that is down, so the order of rows does not change the record.
 */
#include "pad/keyboard_bindings.h"

#include <array>

#include "console/pad.h"

namespace pad {

namespace {

// Leaves the steps at zero, so the row adds only its bit.
constexpr KeyBinding button(SDL_Scancode key, uint16_t bit, const char* action) {
  return {key, bit, Stick::None, 0, 0, action};
}

constexpr KeyBinding stick(SDL_Scancode key, Stick which, int8_t dx, int8_t dy, const char* action) {
  return {key, 0, which, dx, dy, action};
}

// The array's size comes from the rows, so adding one needs no count.
constexpr std::array kBindings = {
    stick(SDL_SCANCODE_W, Stick::Left, 0, -1, "left stick up"),
    stick(SDL_SCANCODE_S, Stick::Left, 0, 1, "left stick down"),
    stick(SDL_SCANCODE_A, Stick::Left, -1, 0, "left stick left"),
    stick(SDL_SCANCODE_D, Stick::Left, 1, 0, "left stick right"),
    stick(SDL_SCANCODE_I, Stick::Right, 0, -1, "right stick up"),
    stick(SDL_SCANCODE_K, Stick::Right, 0, 1, "right stick down"),
    stick(SDL_SCANCODE_J, Stick::Right, -1, 0, "right stick left"),
    stick(SDL_SCANCODE_L, Stick::Right, 1, 0, "right stick right"),
    button(SDL_SCANCODE_UP, PAD_BTN_UP, "direction pad up"),
    button(SDL_SCANCODE_DOWN, PAD_BTN_DOWN, "direction pad down"),
    button(SDL_SCANCODE_LEFT, PAD_BTN_LEFT, "direction pad left"),
    button(SDL_SCANCODE_RIGHT, PAD_BTN_RIGHT, "direction pad right"),
    // X is Cross, the button players call X and the games' texts name.
    button(SDL_SCANCODE_X, PAD_BTN_CROSS, "Cross"),
    button(SDL_SCANCODE_Z, PAD_BTN_CIRCLE, "Circle"),
    button(SDL_SCANCODE_C, PAD_BTN_SQUARE, "Square"),
    button(SDL_SCANCODE_V, PAD_BTN_TRIANGLE, "Triangle"),
    button(SDL_SCANCODE_Q, PAD_BTN_L1, "L1"),
    button(SDL_SCANCODE_E, PAD_BTN_R1, "R1"),
    button(SDL_SCANCODE_1, PAD_BTN_L2, "L2"),
    button(SDL_SCANCODE_3, PAD_BTN_R2, "R2"),
    button(SDL_SCANCODE_F, PAD_BTN_L3, "L3 (left stick click)"),
    button(SDL_SCANCODE_H, PAD_BTN_R3, "R3 (right stick click)"),
    button(SDL_SCANCODE_RETURN, PAD_BTN_START, "Start"),
    button(SDL_SCANCODE_BACKSPACE, PAD_BTN_SELECT, "Select"),
};

}  // namespace

// The view stays valid for the whole run, as the table has static storage.
std::span<const KeyBinding> keyboardBindings() { return kBindings; }

}  // namespace pad
