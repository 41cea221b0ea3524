// The glyphs the paused panel's text is set in, drawn at build time
// (art/host_panel_art.cpp) into one atlas of coverage: three faces (the
// title, the keys, what they do) at each scale of kPanelRenderings, for the
// printable ASCII characters.
#pragma once

#include <cstdint>

namespace video {

enum class PanelFace : uint8_t { Title, Key, Action };
constexpr int kPanelFaceCount = 3;
constexpr int kPanelFirstGlyph = 32;  // ' '
constexpr int kPanelGlyphCount = 95;  // ' ' to '~'

struct PanelGlyph {
  int16_t x, y;           // the glyph's coverage in the atlas
  int16_t width, height;
  int16_t left;           // columns from the pen to the coverage's left edge
  int16_t top;            // rows from the baseline up to the coverage's top edge
  float advance;          // pen step in pixels
};

// Generated with the atlas: its size, and the glyphs indexed by
// [rendering][face][character - kPanelFirstGlyph].
extern const int kPanelAtlasWidth;
extern const int kPanelAtlasHeight;
extern const PanelGlyph kPanelGlyphs[][kPanelFaceCount][kPanelGlyphCount];

// The glyph of a character; characters outside the set are shown as '?'.
inline const PanelGlyph& panelGlyph(int rendering, PanelFace face, char c) {
  int code = static_cast<unsigned char>(c);
  if (code < kPanelFirstGlyph || code >= kPanelFirstGlyph + kPanelGlyphCount) code = '?';
  return kPanelGlyphs[rendering][static_cast<int>(face)][code - kPanelFirstGlyph];
}

}  // namespace video
