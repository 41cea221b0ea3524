// Keys the host keeps for itself in a window, besides the pad bindings.
#pragma once

#include <SDL.h>

namespace host {

constexpr SDL_Scancode kMenuKey = SDL_SCANCODE_ESCAPE;        // opens and closes the system menu
constexpr SDL_Scancode kFullscreenKey = SDL_SCANCODE_F11;     // also Alt+Enter
constexpr SDL_Scancode kScreenshotKey = SDL_SCANCODE_F10;     // numbered PNG of the next frame
// Quits while the system menu is open, when the game takes no input; the
// rest of the time it is the pad's L1.
constexpr SDL_Scancode kQuitKey = SDL_SCANCODE_Q;

}  // namespace host
