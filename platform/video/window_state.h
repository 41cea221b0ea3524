// How a player left the window: its inside's size and place on the desktop
// while windowed, and whether it was fullscreen. Kept between runs by the
// host (host/window_state_file.h) and given back to the next window.
#pragma once

namespace video {

struct WindowState {
  int width = 0;
  int height = 0;
  // Some desktops (Wayland) neither tell nor take a window's position.
  bool hasPosition = false;
  int x = 0;
  int y = 0;
  bool fullscreen = false;

  bool operator==(const WindowState&) const = default;
};

}  // namespace video
