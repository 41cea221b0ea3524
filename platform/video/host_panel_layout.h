// The host's panel over the picture while the system menu is open: what it
// lists, the scales it is drawn at, and where it goes in a window of any
// size.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace video {

// One row of the panel: keys (or a button, or the mouse) and what they do.
struct PanelRow {
  std::string keys;
  std::string action;

  bool operator==(const PanelRow&) const = default;
};

// The game's controls, then the window's own keys.
struct PanelContent {
  std::vector<PanelRow> game;
  std::vector<PanelRow> window;

  bool operator==(const PanelContent&) const = default;
};

// Caps heights of the title and of the rows at scale 1, in pixels: the
// smallest at which the text reads.
constexpr double kPanelTitleCaps = 20;
constexpr double kPanelBodyCaps = 11;

struct PanelRendering {
  double scale;
};

// The scales the glyphs are drawn at, each 1.5 times the one before, so
// that the window never shows text shrunk below two thirds of its drawn
// size, which keeps it crisp. Scale 1 is kPanelBaseRendering.
inline constexpr PanelRendering kPanelRenderings[] = {{2.0 / 3.0}, {1.0}, {1.5}, {2.25}, {3.375}};
constexpr int kPanelRenderingCount = 5;
constexpr int kPanelBaseRendering = 1;

struct PanelSize {
  int width = 0;
  int height = 0;
};

struct PanelPlacement {
  int rendering = 0;  // which of kPanelRenderings to draw
  int x = 0;          // where, in the window's pixels
  int y = 0;
  int width = 0;
  int height = 0;
};

// The panel in a window of this many pixels, given its size at each
// rendering: centred, 1.15 times its scale-1 size in a 1280 x 720 window and
// growing with the window, never below scale 1 unless the window is too
// small to hold it. Nothing (zero size) for an empty window.
PanelPlacement placePanel(int windowWidth, int windowHeight, std::span<const PanelSize> sizes);

}  // namespace video
