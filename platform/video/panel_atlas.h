// The paused panel's glyphs: the atlas embedded at build time, as one
// coverage byte per texel (kPanelAtlasWidth x kPanelAtlasHeight, rows top
// to bottom), for paintPanel (panel_picture.h).
#pragma once

#include <cstdint>
#include <vector>

namespace video {

// Empty if the atlas does not decode to the size its table gives.
std::vector<uint8_t> decodePanelAtlas();

}  // namespace video
