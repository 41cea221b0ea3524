// Whether a window manager looks after the window. Without one (a bare X
// server, a kiosk) nobody answers the window's requests to go fullscreen,
// so the window has to cover the display by itself.
#pragma once

#include <SDL.h>

namespace video {

// True unless the window is on an X server on which no window manager runs;
// other systems (Wayland, the offscreen driver) always manage their windows.
bool hasWindowManager(SDL_Window* window);

}  // namespace video
