/*
 * Builds the default bindings from a table of keys and action names, and finds the keys of an
 * action. Names become PadAction pointers in defaultKeyBindings(); from then on actions are
 * compared by address, so bindings and lookups must use the same PadAction objects.
 */
#include "pad/keyboard_bindings.h"

#include <string_view>

namespace pad {

namespace {

struct DefaultKey {
  SDL_Scancode scancode;
  std::string_view action;
};

// X is Cross, the button players call X and the games' texts name.
constexpr DefaultKey kDefaultKeys[] = {
    {SDL_SCANCODE_W, "left stick up"},     {SDL_SCANCODE_S, "left stick down"},
    {SDL_SCANCODE_A, "left stick left"},   {SDL_SCANCODE_D, "left stick right"},
    {SDL_SCANCODE_I, "right stick up"},    {SDL_SCANCODE_K, "right stick down"},
    {SDL_SCANCODE_J, "right stick left"},  {SDL_SCANCODE_L, "right stick right"},
    {SDL_SCANCODE_UP, "direction pad up"}, {SDL_SCANCODE_DOWN, "direction pad down"},
    {SDL_SCANCODE_LEFT, "direction pad left"}, {SDL_SCANCODE_RIGHT, "direction pad right"},
    {SDL_SCANCODE_X, "Cross"},             {SDL_SCANCODE_Z, "Circle"},
    {SDL_SCANCODE_C, "Square"},            {SDL_SCANCODE_V, "Triangle"},
    {SDL_SCANCODE_Q, "L1"},                {SDL_SCANCODE_E, "R1"},
    {SDL_SCANCODE_1, "L2"},                {SDL_SCANCODE_3, "R2"},
    {SDL_SCANCODE_F, "L3"},                {SDL_SCANCODE_H, "R3"},
    {SDL_SCANCODE_RETURN, "Start"},        {SDL_SCANCODE_BACKSPACE, "Select"},
};

}  // namespace

KeyBindings defaultKeyBindings() {
  KeyBindings bindings;
  for (const DefaultKey& key : kDefaultKeys) {
    // Each name in the table must be one findPadAction knows, because the result is used without a
    // null check.
    const PadAction* action = findPadAction(key.action);
    bindings.push_back({key.scancode, action, action->stick == Stick::Right ? kRightStickKeyDeflection : 1.0});
  }
  return bindings;
}

std::vector<SDL_Scancode> keysFor(const KeyBindings& bindings, const PadAction& action) {
  std::vector<SDL_Scancode> keys;
  for (const KeyBinding& binding : bindings) {
    // Several keys may share an action, and each is listed; an action with no key gives an empty
    // list.
    if (binding.action == &action) keys.push_back(binding.scancode);
  }
  return keys;
}

}  // namespace pad
