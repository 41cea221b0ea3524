/*
 * Draws a run of consecutive character codes into a grid of equal cells in an image. fitAtlas
 * picks one size, squeeze, baseline and pen position for all glyphs from the font's height and its
 * widest advance; renderAtlas then clears each cell and draws its glyph with those values. Layouts
 * should pass checkAtlasLayout first, since the drawing relies on a grid that lies inside the
 * image.
 */
#include "tools/artkit/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "tools/artkit/color.h"

namespace art {
namespace {

struct Rect {
  int x, y, width, height;
};

// Cells fill row by row: with 16 columns, glyph 18 sits in column 2 of row 1.
Rect cellRect(const AtlasLayout& layout, int glyph) {
  return {layout.originX + (glyph % layout.columns) * layout.cellWidth,
          layout.originY + (glyph / layout.columns) * layout.cellHeight, layout.cellWidth, layout.cellHeight};
}

Rect regionOf(const AtlasLayout& layout, const Rect& cell) {
  return {cell.x + layout.borderX, cell.y + layout.borderY, cell.width - 2 * layout.borderX,
          cell.height - 2 * layout.borderY};
}

// The colour of a glyph texel from its two coverages.
uint32_t glyphTexel(const GlyphLook& look, uint8_t fill, uint8_t outline) {
  // Coverage scales the colour's own alpha: alpha 128 at coverage 128 gives 64. The outlined style
  // lays the fill over the outline, whose coverage includes the glyph itself.
  switch (look.style) {
    case GlyphStyle::Fill:
      return withAlpha(look.fillColor, alphaOf(look.fillColor) * fill / 255);
    case GlyphStyle::Outline:
      return withAlpha(look.outlineColor, alphaOf(look.outlineColor) * outline / 255);
    case GlyphStyle::Outlined:
      break;
  }
  const uint32_t under = withAlpha(look.outlineColor, alphaOf(look.outlineColor) * outline / 255);
  const uint32_t top = withAlpha(look.fillColor, alphaOf(look.fillColor) * fill / 255);
  const uint32_t result = over(top, under);
  return alphaOf(result) == 0 ? withAlpha(look.outlineColor, 0) : result;
}

uint32_t emptyTexel(const GlyphLook& look) {
  // Transparent texels keep the glyph's edge colour, so filtering between neighbouring texels does
  // not draw a foreign colour into the edge.
  return withAlpha(look.style == GlyphStyle::Fill ? look.fillColor : look.outlineColor, 0);
}

// Measures at the face's current size and squeeze, so setSize must come first. Codes the font
// lacks are skipped; with none present the result is 0.
double widestAdvance(const FontFace& face, const AtlasLayout& layout) {
  double widest = 0;
  for (int g = 0; g < layout.count; ++g) {
    const uint32_t code = layout.firstCode + g;
    if (face.hasGlyph(code)) widest = std::max(widest, face.advanceOf(code));
  }
  return widest;
}

// Only the region is written, so ink reaching beyond it is cut off and the border stays empty.
void drawGlyph(Image& image, const Rect& region, const RenderedGlyph& glyph, int penX, int baseline,
               const GlyphLook& look) {
  for (int y = region.y; y < region.y + region.height; ++y) {
    for (int x = region.x; x < region.x + region.width; ++x) {
      const int gx = x - penX, gy = y - baseline;
      image.at(x, y) = glyphTexel(look, glyph.fill.sample(gx, gy), glyph.outline.sample(gx, gy));
    }
  }
}

}  // namespace

AtlasFit fitAtlas(FontFace& face, const AtlasLayout& layout, const GlyphLook& look) {
  const double regionWidth = layout.cellWidth - 2.0 * layout.borderX;
  const double regionHeight = layout.cellHeight - 2.0 * layout.borderY;
  const double margin = look.padding + look.outlineWidth;
  AtlasFit fit;
  // Without a given size, ascender to descender plus a margin at both ends fills the region:
  // height 40, margin 2, ascender 0.9 and descender -0.3 give 36 / 1.2 = 30 pixels.
  fit.pixelSize = look.pixelSize > 0
                      ? look.pixelSize
                      : (regionHeight - 2.0 * margin) / (face.ascender() - face.descender());
  // The natural advance has to be measured unsqueezed. The face is left in that state, so
  // renderAtlas sets the size again.
  face.setSize(fit.pixelSize, 1.0);
  const double natural = widestAdvance(face, layout);
  // Squeeze so that the widest glyph's step is the game's pen step, and the
  // glyph with its outline fits the region.
  const double step = std::min(look.advance * regionWidth, regionWidth - 2.0 * margin);
  // Glyphs are narrowed but never widened: a natural step of 20 against an allowed 15 gives 0.75.
  fit.xScale = natural > 0 ? std::min(1.0, step / natural) : 1.0;
  fit.maxAdvance = natural * fit.xScale;
  const double ink = (face.ascender() - face.descender()) * fit.pixelSize;
  // Counted down from the region's top: in the example above the ink is 36 high, so the baseline
  // is 2 + 27 = 29.
  fit.baseline = static_cast<int>(std::lround((regionHeight - ink) / 2.0 + face.ascender() * fit.pixelSize));
  fit.penX = (regionWidth - fit.maxAdvance) / 2.0;
  return fit;
}

bool checkAtlasLayout(const Image& image, const AtlasLayout& layout, std::string& error) {
  if (layout.cellWidth <= 0 || layout.cellHeight <= 0 || layout.columns <= 0 || layout.rows <= 0) {
    error = "cell size and grid must be positive";
    return false;
  }
  // Equality is refused too: a border of 8 in a cell of 16 would leave a region of width 0.
  if (2 * layout.borderX >= layout.cellWidth || 2 * layout.borderY >= layout.cellHeight || layout.borderX < 0 ||
      layout.borderY < 0) {
    error = "the border leaves no room in the cell";
    return false;
  }
  if (layout.count < 0 || layout.count > layout.columns * layout.rows) {
    error = "more glyphs than cells";
    return false;
  }
  const int right = layout.originX + layout.columns * layout.cellWidth;
  const int bottom = layout.originY + layout.rows * layout.cellHeight;
  if (layout.originX < 0 || layout.originY < 0 || right > image.width || bottom > image.height) {
    error = "the grid does not fit in the " + std::to_string(image.width) + "x" + std::to_string(image.height) +
            " image";
    return false;
  }
  return true;
}

void renderAtlas(Image& image, FontFace& face, const AtlasLayout& layout, const GlyphLook& look) {
  const AtlasFit fit = fitAtlas(face, layout, look);
  face.setSize(fit.pixelSize, fit.xScale);
  for (int g = 0; g < layout.columns * layout.rows; ++g) {
    const Rect cell = cellRect(layout, g);
    // Every cell is cleared, border included, even where no glyph follows, so nothing of the old
    // picture remains in the grid.
    for (int y = cell.y; y < cell.y + cell.height; ++y)
      for (int x = cell.x; x < cell.x + cell.width; ++x) image.at(x, y) = emptyTexel(look);
    const uint32_t code = layout.firstCode + g;
    if (g >= layout.count || !face.hasGlyph(code)) continue;
    const Rect region = regionOf(layout, cell);
    // Centre each glyph's own step in the space of the widest one.
    const double pen = region.x + fit.penX + (fit.maxAdvance - face.advanceOf(code)) / 2.0;
    // The pen is split into a whole texel and a rest: 12.3 draws at 12 with the outline shifted by
    // 0.3, which keeps the centring finer than a texel.
    const double whole = std::floor(pen);
    const RenderedGlyph glyph = face.render(code, look.outlineWidth, pen - whole);
    drawGlyph(image, region, glyph, static_cast<int>(whole), region.y + fit.baseline, look);
  }
}

}  // namespace art
