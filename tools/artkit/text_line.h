// One line of text from a font face, for art made by code: its width, and
// painting it with an optional outline band under the letters.
#pragma once

#include <cstdint>
#include <string>

#include "tools/artkit/font_face.h"
#include "tools/artkit/image.h"
#include "tools/artkit/shapes.h"

namespace art {

// Width in pixels of the line at the face's current size: advances,
// kerning and tracking (extra pixels between letters).
double textWidth(const FontFace& face, const std::string& text, double tracking);

// Paints the line with its pen starting at (x, baseline): the outline band
// in outlineColor first (when outlineWidth is above 0), then the letters,
// coloured by fill(x, y).
void drawText(Image& image, const FontFace& face, const std::string& text, double x, int baseline,
              double tracking, double outlineWidth, uint32_t outlineColor, const ColorField& fill);

}  // namespace art
