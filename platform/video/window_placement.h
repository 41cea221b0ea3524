// Placing the window on the screen through SDL: at the video mode's size,
// or smaller so that the window and the frame its window manager draws fit
// the display's usable area (the arithmetic is fitWindow's).
#pragma once

#include <SDL.h>

#include "video/window_fit.h"

namespace video {

// The frame the window manager drew around a shown window. It arrives some
// time after the window is shown, so this waits for it a little; the events
// pumped meanwhile stay queued. None where the system cannot tell, or
// when the window has no frame.
FrameBorders awaitFrameBorders(SDL_Window* window);

// Sizes and moves the window so that it and its frame fit the usable area
// of its display, centred; leaves it alone when that area is unknown.
void placeWindow(SDL_Window* window, int modeWidth, int modeHeight, const FrameBorders& borders);

}  // namespace video
