// The presenter's window and the renderer that draws into it, made on the
// path choosePresentPath takes for what SDL offers on this machine.
#pragma once

#include <SDL.h>

#include <string>

#include "video/present_path.h"

namespace video {

struct WindowRenderer {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  PresentPath path = PresentPath::kAccelerated;
};

// A hidden, resizable window of this size with its renderer. On the
// software path the window is made again without OpenGL and drawn by SDL's
// software renderer into its own surface, which SDL is told to keep off
// OpenGL too (SDL_HINT_FRAMEBUFFER_ACCELERATION, unless the environment
// sets it). False and a one-line reason on failure, nothing left open.
bool openWindowRenderer(const std::string& title, int width, int height, WindowRenderer* out,
                        std::string* error);

}  // namespace video
