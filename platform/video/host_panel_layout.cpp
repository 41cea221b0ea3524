/*
 * Chooses the panel's scale for a window, then the glyph rendering to draw it from, and centres
 * the result. A size of zero tells the caller to draw nothing.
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
constexpr double kMostOfHeight = 0.94;

}  // namespace

PanelPlacement placePanel(int windowWidth, int windowHeight, std::span<const PanelSize> sizes) {
  if (windowWidth <= 0 || windowHeight <= 0 || sizes.size() != size_t(kPanelRenderingCount)) return {};
  const PanelSize base = sizes[kPanelBaseRendering];
  if (base.width <= 0 || base.height <= 0) return {};
  // In a 1920 x 1080 window this gives 1.5 * 1.15 = 1.725. The next line may lower it, even below
  // 1, so that the panel fits.
  double scale = std::max(1.0, std::min(windowWidth / 1280.0, windowHeight / 720.0) * kScaleAt720);
  scale = std::min({scale, windowWidth * kMostOfWidth / base.width, windowHeight * kMostOfHeight / base.height});
  PanelPlacement placement;
  placement.rendering = kPanelRenderingCount - 1;
  for (int i = 0; i < kPanelRenderingCount; ++i) {
    // Takes the smallest rendering that needs no enlarging: 1.725 picks 2.25, shrunk by 0.767. The
    // tolerance keeps a rounding error from skipping an exact match.
    if (kPanelRenderings[i].scale >= scale - 1e-9) {
      placement.rendering = i;
      break;
    }
  }
  const PanelSize drawn = sizes[placement.rendering];
  const double shrink = scale / kPanelRenderings[placement.rendering].scale;
  placement.width = std::clamp(static_cast<int>(std::lround(drawn.width * shrink)), 1, windowWidth);
  placement.height = std::clamp(static_cast<int>(std::lround(drawn.height * shrink)), 1, windowHeight);
  placement.x = (windowWidth - placement.width) / 2;
  placement.y = (windowHeight - placement.height) / 2;
  return placement;
}

}  // namespace video
