// A font atlas: glyphs of consecutive character codes rendered into a grid
// of cells of a texture, one glyph per cell, row by row, as the games' text
// modules cut them out (glyph g = code - 32 at column g mod columns, row
// g / columns; each cell shrunk by a border to the region drawn).
#pragma once

#include <cstdint>
#include <string>

#include "tools/artkit/font_face.h"
#include "tools/artkit/image.h"

namespace art {

struct AtlasLayout {
  int cellWidth = 32;
  int cellHeight = 32;
  int columns = 16;
  int rows = 6;
  int originX = 0;  // texel of the grid's top-left corner
  int originY = 0;
  int borderX = 0;  // texels cut off each side of a cell by the game
  int borderY = 0;
  uint32_t firstCode = 32;
  int count = 96;  // glyphs rendered; further cells are left empty
};

enum class GlyphStyle {
  Fill,      // the glyph in the fill colour
  Outline,   // the glyph grown by the outline width, in the outline colour
  Outlined,  // the fill over the outline, one set that reads on any ground
};

struct GlyphLook {
  GlyphStyle style = GlyphStyle::Outlined;
  uint32_t fillColor = 0xffffffff;
  uint32_t outlineColor = 0xff000000;
  double outlineWidth = 2.0;  // pixels; also reserved in the fill style so paired sets align
  double advance = 1.0;       // the game's pen step, as a fraction of the region width
  double padding = 1.0;       // free pixels kept inside the region
  double pixelSize = 0.0;     // em size; 0 fits the font's height into the region
};

// Where glyphs go in every cell: the same size, squeeze and baseline for
// each, so that two sets made with the same layout and look (but for the
// style and colours) lie exactly on top of each other.
struct AtlasFit {
  double pixelSize = 0;
  double xScale = 1;
  double penX = 0;      // pen start from the region's left edge, before centring
  int baseline = 0;     // rows from the region's top edge
  double maxAdvance = 0;
};

AtlasFit fitAtlas(FontFace& face, const AtlasLayout& layout, const GlyphLook& look);

// Checks the layout against the image: every cell must lie inside it.
bool checkAtlasLayout(const Image& image, const AtlasLayout& layout, std::string& error);

// Renders the glyphs into the image, replacing every pixel of the cells.
// Pixels a glyph does not cover keep its colour with alpha 0, so linear
// filtering at the glyph's edge never pulls in a foreign colour.
void renderAtlas(Image& image, FontFace& face, const AtlasLayout& layout, const GlyphLook& look);

}  // namespace art
