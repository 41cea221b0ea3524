// The host's panel over the picture while the system menu is open: its
// size at scale 1, the renderings of it at growing scales stacked in one
// image (drawn at build time by art/host_panel_art.cpp), and where it goes
// in a window of any size.
#pragma once

namespace video {

// The panel at scale 1, in pixels: the smallest at which its text reads.
constexpr int kPanelWidth = 320;
constexpr int kPanelHeight = 140;

struct PanelRendering {
  double scale;
  int top;  // the rendering's first row in the panel image; it starts at column 0
  int width;
  int height;
};

// Each 1.5 times the one before, so that the window never shows a
// rendering shrunk below two thirds of its size, which keeps text crisp.
inline constexpr PanelRendering kPanelRenderings[] = {
    {1.0, 0, 320, 140}, {1.5, 140, 480, 210}, {2.25, 350, 720, 315}, {3.375, 665, 1080, 472}};
constexpr int kPanelRenderingCount = 4;
constexpr int kPanelImageWidth = 1080;
constexpr int kPanelImageHeight = 1137;

struct PanelPlacement {
  int rendering = 0;  // which of kPanelRenderings to draw
  int x = 0;          // where, in the window's pixels
  int y = 0;
  int width = 0;
  int height = 0;
};

// The panel in a window of this many pixels: centred, about a fifth of a
// 16:9 window's height, and never below scale 1 unless the window is too
// small to hold it. Nothing (zero size) for an empty window.
PanelPlacement placePanel(int windowWidth, int windowHeight);

}  // namespace video
