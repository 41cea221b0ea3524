/*
 * Cuts a grid of glyph cells out of the sprite sheet and draws strings as one sprite per visible
 * character. setuptext fills fonttexturecoords row by row and drawtext picks a quad from it by
 * character code, so the table has to be filled before the first string is drawn.
 */
#include "text.h"

#include <cstdint>
#include <cstring>

#include "sprite.h"

namespace {

// Atlas layout inside the sprite sheet.
constexpr float kAtlasSize = 1024.0f;
constexpr int kPerRow = 14;
constexpr int kRows = 7;
constexpr float kCell = 32.0f;
constexpr float kOriginX = 0.0f;
constexpr float kOriginY = 320.0f;
constexpr float kBorder = 1.0f;  // texels left out on each side of a cell
constexpr float kGlyphSize = kCell - 2 * kBorder;
constexpr float kAdvance = 0.6f;  // pen step, in glyph widths
constexpr unsigned kFirstDrawn = 33;
constexpr unsigned kLastDrawn = 127;

// Column 5 of row 2 spans texels 161 to 191 across and 385 to 415 down, before scaling to 0..1.
void cutglyph(float* quad, int column, int row) {
  const float left = kOriginX + column * kCell + kBorder;
  const float right = kOriginX + column * kCell + kCell - kBorder;
  const float top = kOriginY + row * kCell + kBorder;
  const float bottom = kOriginY + row * kCell + kCell - kBorder;
  const float scale = 1.0f / kAtlasSize;
  const float corners[8] = {left, bottom, right, bottom, right, top, left, top};
  for (int i = 0; i < 8; i++) quad[i] = corners[i] * scale;
}

}  // namespace

float fonttexturecoords[fontcells][8];
float textxsize = kGlyphSize;
float textysize = kGlyphSize;

void setuptext() {
  for (int y = 0; y < kRows; y++) {
    for (int x = 0; x < kPerRow; x++) cutglyph(fonttexturecoords[y * kPerRow + x], x, y);
  }
  textxsize = kGlyphSize;
  textysize = kGlyphSize;
}

void drawtext(float posx, float posy, const char* text, float size) {
  const float xsize = size * textxsize / textysize;
  const float ysize = size;
  const int32_t length = static_cast<int32_t>(std::strlen(text));
  float pen = posx;
  for (int32_t i = 0; i < length; i++) {
    const unsigned c = static_cast<unsigned char>(text[i]);
    // Code 32 is cell 0, so 'A' (65) takes cell 33, column 5 of row 2. The height is negated
    // because scene y runs downwards.
    if (c >= kFirstDrawn && c <= kLastDrawn) drawsprite(pen, -posy, xsize, ysize, fonttexturecoords[c - 32], 0, 0.0f);
    pen = pen + kAdvance * xsize;
  }
}
