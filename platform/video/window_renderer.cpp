#include "video/window_renderer.h"

#include <SDL_opengl.h>

#include <string_view>

namespace video {

namespace {

SDL_Window* createHiddenWindow(const std::string& title, int width, int height) {
  // Made hidden: it is placed before it is first shown.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
}

// The GL_RENDERER string of an OpenGL renderer just made (its context is
// the current one); empty for other renderers or when GL cannot tell.
std::string openGlRendererName(std::string_view rendererName) {
  if (!rendererName.starts_with("opengl") || !SDL_GL_GetCurrentContext()) return {};
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* text = getString ? getString(GL_RENDERER) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

PresentPath pathOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return PresentPath::kAccelerated;
  std::string name = info.name ? info.name : "";
  std::string glRenderer = openGlRendererName(name);
  return choosePresentPath({name, (info.flags & SDL_RENDERER_ACCELERATED) != 0, glRenderer});
}

// Window and renderer again, for the software path: the window's surface
// is then X's shared memory (or the system's like of it) rather than a
// texture of the same software OpenGL.
bool reopenForSoftware(const std::string& title, int width, int height, WindowRenderer* out) {
  SDL_DestroyRenderer(out->renderer);
  SDL_DestroyWindow(out->window);
  *out = {};
  out->window = createHiddenWindow(title, width, height);
  if (!out->window) return false;
  out->renderer = SDL_CreateRenderer(out->window, -1, SDL_RENDERER_SOFTWARE);
  out->path = PresentPath::kSoftware;
  return out->renderer != nullptr;
}

}  // namespace

bool openWindowRenderer(const std::string& title, int width, int height, WindowRenderer* out,
                        std::string* error) {
  *out = {};
  // A window's surface (the software renderer's target) is then the
  // system's own, never a texture of an OpenGL renderer. SDL decides that
  // once, when a surface is first asked for, perhaps by the first renderer
  // below; accelerated renderers do not use the surface.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  out->window = createHiddenWindow(title, width, height);
  if (!out->window) {
    *error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  // No vsync: the presenter's pacer sets the rate, not the monitor.
  out->renderer = SDL_CreateRenderer(out->window, -1, 0);
  if (out->renderer) out->path = pathOf(out->renderer);
  bool made = out->renderer && (out->path == PresentPath::kAccelerated || reopenForSoftware(title, width, height, out));
  if (made) return true;
  *error = std::string(out->window ? "cannot draw into the window: " : "cannot open a window: ") + SDL_GetError();
  if (out->renderer) SDL_DestroyRenderer(out->renderer);
  if (out->window) SDL_DestroyWindow(out->window);
  *out = {};
  return false;
}

}  // namespace video
