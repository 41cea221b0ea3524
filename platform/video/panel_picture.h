// The paused panel as a picture at one of its renderings: a dark rounded
// box with "Paused", a rule, and a row per control, keys in amber on the
// left, what they do on the right, the window's keys after a gap.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "video/host_panel_layout.h"

namespace video {

struct PanelPicture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // A8R8G8B8 words, not premultiplied, rows top to bottom
};

// The panel's size in pixels at a rendering.
PanelSize measurePanel(const PanelContent& content, int rendering);

// The panel at a rendering, its glyphs taken from the atlas's coverage
// (kPanelAtlasWidth x kPanelAtlasHeight bytes, rows top to bottom).
PanelPicture paintPanel(const PanelContent& content, int rendering, std::span<const uint8_t> atlas);

}  // namespace video
