#include "video/window_restore.h"

#include <algorithm>

namespace video {

namespace {

// Whether the window's top rows lie on the display: wholly within its
// height, and at least kVisibleWidth of them (or all, if narrower) within
// its width.
bool showsOn(const ScreenRect& window, const ScreenRect& display) {
  int stripHeight = std::min(kVisibleHeight, window.height);
  bool rowsInside = window.y >= display.y && window.y + stripHeight <= display.y + display.height;
  int overlap = std::min(window.x + window.width, display.x + display.width) - std::max(window.x, display.x);
  return rowsInside && overlap >= std::min(kVisibleWidth, window.width);
}

int overlapArea(const ScreenRect& a, const ScreenRect& b) {
  int w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  int h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// The display the saved place shows on, the one it covers most of; -1 when
// it shows on none.
int displayShown(const ScreenRect& window, const std::vector<DisplayArea>& displays) {
  int best = -1, bestArea = -1;
  for (int i = 0; i < int(displays.size()); ++i) {
    if (!showsOn(window, displays[i].bounds)) continue;
    int area = overlapArea(window, displays[i].bounds);
    if (area > bestArea) best = i, bestArea = area;
  }
  return best;
}

}  // namespace

ScreenRect restoreWindow(const WindowState& saved, const std::vector<DisplayArea>& displays) {
  ScreenRect window{saved.hasPosition ? saved.x : 0, saved.hasPosition ? saved.y : 0,
                    std::clamp(saved.width, kMinimumWindowWidth, kMaximumWindowSide),
                    std::clamp(saved.height, kMinimumWindowHeight, kMaximumWindowSide)};
  if (displays.empty()) return window;
  int shown = saved.hasPosition ? displayShown(window, displays) : -1;
  const ScreenRect& usable = displays[shown >= 0 ? shown : 0].usable;
  // No larger than the free part of that display (a smaller display than
  // the one it was left on, say).
  window.width = std::min(window.width, std::max(usable.width, kMinimumWindowWidth));
  window.height = std::min(window.height, std::max(usable.height, kMinimumWindowHeight));
  if (shown < 0 || !showsOn(window, displays[shown].bounds)) {
    window.x = usable.x + (usable.width - window.width) / 2;
    window.y = usable.y + (usable.height - window.height) / 2;
  }
  return window;
}

}  // namespace video
