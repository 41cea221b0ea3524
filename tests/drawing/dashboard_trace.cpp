/*
 * Recovers overlay text from recorded quads by undoing the atlas layout: the left-top texture
 * coordinate gives font and glyph, and characters are collected in the order sent.
 */
#include "dashboard_trace.h"

#include <cmath>

namespace fixture {

OverlayGlyph overlayGlyphOf(const SentPrimitives& quad) {
  const SentVertex& leftTop = quad.vertices.at(3);
  const int x0 = int(std::lround(leftTop.u * 512)) - 1;
  const int y0 = int(std::lround(leftTop.v * 512)) - 1;
  const int font = y0 / 192;
  // Texel (33, 257) gives x0 = 32 and y0 = 256: font 1, row 2, column 1, glyph 33, 'A'.
  const int glyph = (y0 - font * 192) / 32 * 16 + x0 / 32;
  return {font, char(32 + glyph)};
}

std::string overlayText(const std::vector<SentPrimitives>& quads, int font) {
  std::string text;
  for (const SentPrimitives& quad : quads) {
    const OverlayGlyph glyph = overlayGlyphOf(quad);
    if (glyph.font == font) text += glyph.character;
  }
  return text;
}

}  // namespace fixture
