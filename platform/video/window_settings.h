// What a window opens with: the program's name, the video mode, and how the
// player asked for it or left it last time.
#pragma once

#include <optional>
#include <string>

#include "video/window_state.h"

namespace video {

struct WindowSettings {
  std::string title;
  int width = 1280;  // the video mode
  int height = 720;
  bool fullscreen = false;
  bool integerScale = false;
  // How an earlier run left the window: it opens so again (fullscreen if
  // either this or `fullscreen` says so). None: at the mode's size, centred.
  std::optional<WindowState> restore;
};

}  // namespace video
