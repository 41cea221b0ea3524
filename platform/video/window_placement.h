// Placing the window on the screen through SDL: at the video mode's size,
// or smaller so that the window and the frame its window manager draws fit
// the display's usable area (the arithmetic is fitWindow's); or where an
// earlier run left it.
#pragma once

#include <SDL.h>

#include "video/window_fit.h"
#include "video/window_state.h"

namespace video {

// The frame the window manager drew around a shown window. It arrives some
// time after the window is shown, so this waits for it a little; the events
// pumped meanwhile stay queued. None where the system cannot tell, or
// when the window has no frame.
FrameBorders awaitFrameBorders(SDL_Window* window);

// Sizes and moves the window so that it and its frame fit the usable area
// of its display, centred; leaves it alone when that area is unknown.
void placeWindow(SDL_Window* window, int modeWidth, int modeHeight, const FrameBorders& borders);

// Sizes and moves the window as it was left in an earlier run, as far as
// today's displays allow (the arithmetic is restoreWindow's).
void restoreWindowPlace(SDL_Window* window, const WindowState& saved);

}  // namespace video
