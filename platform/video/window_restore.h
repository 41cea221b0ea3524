// Where a window left in an earlier run comes back: at its size, made to
// fit the display it lands on, and at its place if that still shows on a
// display; a place that shows on none gives the display's centre.
#pragma once

#include <vector>

#include "video/window_fit.h"
#include "video/window_state.h"

namespace video {

// A display's whole area and the part that panels and docks leave free.
struct DisplayArea {
  ScreenRect bounds;
  ScreenRect usable;
};

// The window may be made this small, no smaller.
constexpr int kMinimumWindowWidth = 320;
constexpr int kMinimumWindowHeight = 180;
// Nor larger than this where no display says how large it is.
constexpr int kMaximumWindowSide = 16384;

// A place counts as on a display when the window's top rows (where a title
// bar is grabbed) show there this many pixels wide, this many high.
constexpr int kVisibleWidth = 64;
constexpr int kVisibleHeight = 32;

// The window's inside, in screen coordinates. Displays in SDL's order, the
// first the primary one; with none, the size is only bounded and the place
// kept as saved (the system places the window where it can).
ScreenRect restoreWindow(const WindowState& saved, const std::vector<DisplayArea>& displays);

}  // namespace video
