// Keys the host keeps for itself in a window, besides the pad bindings.
#pragma once

#include <SDL.h>

namespace host {

constexpr SDL_Scancode kMenuKey = SDL_SCANCODE_ESCAPE;        // opens and closes the system menu
constexpr SDL_Scancode kFullscreenKey = SDL_SCANCODE_F11;     // also Alt+Enter
constexpr SDL_Scancode kScreenshotKey = SDL_SCANCODE_F10;     // numbered PNG of the next frame

}  // namespace host
