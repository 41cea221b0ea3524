/*
 * Measures and paints a line of text by walking a pen over its bytes, each byte being one
 * character code. Both functions step by advance, tracking and the kerning with the next letter; a
 * change to the spacing in one has to be made in the other, or measured and painted widths drift
 * apart.
 */
#include "tools/artkit/text_line.h"

#include <cmath>

namespace art {

double textWidth(const FontFace& face, const std::string& text, double tracking) {
  double width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    width += face.advanceOf(static_cast<uint8_t>(text[i])) + tracking;
    if (i + 1 < text.size()) width += face.kerning(static_cast<uint8_t>(text[i]), static_cast<uint8_t>(text[i + 1]));
  }
  // The loop adds tracking after the last letter too, which is taken off here: three letters of
  // advance 10 with tracking 2 and no kerning give 36 - 2 = 34.
  return width - tracking;
}

void drawText(Image& image, const FontFace& face, const std::string& text, double x, int baseline,
              double tracking, double outlineWidth, uint32_t outlineColor, const ColorField& fill) {
  // Pass 0 paints all outlines and pass 1 all fills, so a letter's outline never covers its
  // neighbour's fill. Without an outline the loop starts at pass 1.
  for (int pass = outlineWidth > 0 ? 0 : 1; pass < 2; ++pass) {
    double pen = x;
    for (size_t i = 0; i < text.size(); ++i) {
      const auto code = static_cast<uint8_t>(text[i]);
      // The pen is split into a whole pixel and a fraction the face renders into the glyph: 12.3
      // gives pixel 12 and shift 0.3. Floor keeps the fraction from 0 up to 1 for a negative pen
      // as well: -0.25 gives -1 and 0.75.
      const double whole = std::floor(pen);
      const RenderedGlyph glyph = face.render(code, outlineWidth, pen - whole);
      const int x0 = static_cast<int>(whole);
      if (pass == 0) paintCoverage(image, glyph.outline, x0, baseline, [=](int, int) { return outlineColor; });
      else paintCoverage(image, glyph.fill, x0, baseline, fill);
      pen += glyph.advance + tracking;
      if (i + 1 < text.size()) pen += face.kerning(code, static_cast<uint8_t>(text[i + 1]));
    }
  }
}

}  // namespace art
