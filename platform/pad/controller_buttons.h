// Which console pad button a game controller button stands for.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace pad {

// The PAD_BTN_* bit for a controller button, by position (the bottom face
// button is Cross whatever its label); 0 for buttons the console pad does
// not have (guide, paddles, touchpad: the guide button is the host's menu
// key). The triggers are axes: see triggerPressed.
uint16_t padButtonFor(SDL_GameControllerButton button);

}  // namespace pad
