// Reading the overlay's text back from the quads it sent.
#pragma once

#include <string>
#include <vector>

#include "trace_filter.h"

namespace fixture {

// The quad's font (0 or 1) and character, from its left-top texture
// coordinate in the overlay image's 16 x 6 grids of 32 x 32 cells.
struct OverlayGlyph {
  int font;
  char character;
};

OverlayGlyph overlayGlyphOf(const SentPrimitives& quad);

// The characters of the given font's quads, in order.
std::string overlayText(const std::vector<SentPrimitives>& quads, int font);

}  // namespace fixture
