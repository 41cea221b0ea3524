/*
 * Chooses a scale from the window's size, then a rendering to draw it from, and centres the
 * result.
 */
#include "video/host_panel_layout.h"

#include <algorithm>
#include <cmath>

namespace video {

namespace {

// The panel's scale in a 1280 x 720 window.
constexpr double kScaleAt720 = 1.15;
// The most of the window the panel may take.
constexpr double kMostOfWidth = 0.94;
constexpr double kMostOfHeight = 0.9;

}  // namespace

PanelPlacement placePanel(int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return {};
  double scale = std::max(1.0, std::min(windowWidth / 1280.0, windowHeight / 720.0) * kScaleAt720);
  // Applied after the floor of 1, so a small window can go below it: 200 pixels wide gives at most
  // 200 * 0.94 / 320 = 0.5875.
  scale = std::min({scale, windowWidth * kMostOfWidth / kPanelWidth, windowHeight * kMostOfHeight / kPanelHeight});
  PanelPlacement placement;
  // Used when the scale exceeds every rendering's. Otherwise the first one large enough wins: 1920
  // x 1080 gives 1.725, so index 2 (2.25) is shrunk.
  placement.rendering = kPanelRenderingCount - 1;
  for (int i = 0; i < kPanelRenderingCount; ++i) {
    if (kPanelRenderings[i].scale >= scale) {
      placement.rendering = i;
      break;
    }
  }
  placement.width = std::max(1, static_cast<int>(std::lround(kPanelWidth * scale)));
  placement.height = std::max(1, static_cast<int>(std::lround(kPanelHeight * scale)));
  placement.x = (windowWidth - placement.width) / 2;
  placement.y = (windowHeight - placement.height) / 2;
  return placement;
}

}  // namespace video
