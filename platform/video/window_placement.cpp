#include "video/window_placement.h"

#include <algorithm>
#include <vector>

#include "video/window_restore.h"

namespace video {

namespace {

// The display's usable area, or none when the system does not say.
bool usableArea(int display, ScreenRect* area) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return false;
  *area = {usable.x, usable.y, usable.w, usable.h};
  return true;
}

// Every display SDL knows, in its order; a display whose usable area is
// unknown counts as usable whole.
std::vector<DisplayArea> displayAreas() {
  std::vector<DisplayArea> displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds, usable;
    if (SDL_GetDisplayBounds(i, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) continue;
    if (SDL_GetDisplayUsableBounds(i, &usable) != 0 || usable.w <= 0 || usable.h <= 0) usable = bounds;
    displays.push_back({{bounds.x, bounds.y, bounds.w, bounds.h}, {usable.x, usable.y, usable.w, usable.h}});
  }
  return displays;
}

// How long a newly shown window waits for its window manager to say how
// large a frame it drew; one that draws none costs this once.
constexpr int kFrameWaitMs = 300;

}  // namespace

FrameBorders awaitFrameBorders(SDL_Window* window) {
  for (int waited = 0; waited < kFrameWaitMs; waited += 10) {
    SDL_PumpEvents();
    FrameBorders b;
    if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0) return {};
    if (b.top || b.left || b.bottom || b.right) return b;
    SDL_Delay(10);
  }
  return {};
}

void placeWindow(SDL_Window* window, int modeWidth, int modeHeight, const FrameBorders& borders) {
  ScreenRect usable;
  if (!usableArea(std::max(SDL_GetWindowDisplayIndex(window), 0), &usable)) return;
  ScreenRect place = fitWindow(modeWidth, modeHeight, usable, borders);
  SDL_SetWindowSize(window, place.width, place.height);
  SDL_SetWindowPosition(window, place.x, place.y);
}

void restoreWindowPlace(SDL_Window* window, const WindowState& saved) {
  std::vector<DisplayArea> displays = displayAreas();
  ScreenRect place = restoreWindow(saved, displays);
  SDL_SetWindowSize(window, place.width, place.height);
  if (saved.hasPosition || !displays.empty()) SDL_SetWindowPosition(window, place.x, place.y);
}

}  // namespace video
