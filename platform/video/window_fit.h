// Where a new window goes: at the video mode's size, or smaller with its
// aspect kept, so that the window together with its frame (title bar and
// borders drawn by the window manager) lies inside the display's usable
// area, the part that panels and docks leave free; centred in it.
#pragma once

namespace video {

struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// What the window manager adds around a window, in pixels.
struct FrameBorders {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

// The window's inside (what the picture fills), in screen coordinates.
// Never larger than the mode; at least 1 x 1 however small the area.
ScreenRect fitWindow(int modeWidth, int modeHeight, const ScreenRect& usable, const FrameBorders& borders);

}  // namespace video
