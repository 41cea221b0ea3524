/*
 * Draws strings as rows of textured quads cut from one font atlas. setuptext has to run first,
 * because it fills the coordinate table that drawtext indexes by character code less 32. The two
 * aligned variants only work out a shifted start and hand over to drawtext.
 */
#include "text.h"

#include <cstdint>
#include <cstring>

#include "generic/3dfunctions.h"

namespace {

// Atlas layout inside the font texture.
constexpr float kAtlasWidth = 512.0f;
constexpr float kAtlasHeight = 128.0f;
constexpr int kPerRow = 32;
constexpr int kRows = 3;
constexpr float kCellWidth = 16.0f;
constexpr float kCellHeight = 32.0f;
constexpr float kBorderX = 0.0f;  // texels left out on each side of a cell
constexpr float kBorderY = 5.0f;
constexpr float kAdvance = 0.65f;  // pen step, in glyph widths

// Corners run bottom left, bottom right, top right, top left. Column 1, row 1 ('A', code 65, cell
// 33) spans texels 16 to 32 across and 37 to 59 down, giving u 0.03125 to 0.0625.
void cutglyph(float* quad, int column, int row) {
  const float left = column * kCellWidth + kBorderX;
  const float right = column * kCellWidth + kCellWidth - kBorderX;
  const float top = row * kCellHeight + kBorderY;
  const float bottom = row * kCellHeight + kCellHeight - kBorderY;
  const float u = 1.0f / kAtlasWidth;
  const float v = 1.0f / kAtlasHeight;
  const float corners[8] = {left, bottom, right, bottom, right, top, left, top};
  for (int i = 0; i < 8; i += 2) {
    quad[i] = corners[i] * u;
    quad[i + 1] = corners[i + 1] * v;
  }
}

}  // namespace

float fonttexturecoords[1][fontcells][8];
float textxsize = kCellWidth - 2 * kBorderX;
float textysize = kCellHeight - 2 * kBorderY;

void setuptext() {
  for (int y = 0; y < kRows; y++) {
    for (int x = 0; x < kPerRow; x++) cutglyph(fonttexturecoords[0][y * kPerRow + x], x, y);
  }
}

void drawtext(float posx, float posy, const char* text, float size) {
  const float xsize = size * textxsize;
  const float ysize = size * textysize;
  const int32_t count = static_cast<int32_t>(std::strlen(text));
  float pen = posx;
  for (int32_t i = 0; i < count; i++) {
    const unsigned c = static_cast<unsigned char>(text[i]);
    if (c >= 32 && c < 32 + fontcells) draw2dquad(pen, posy, xsize, ysize, fonttexturecoords[0][c - 32], 0, 0.0f);
    pen = pen + kAdvance * xsize;
  }
}

// At size 1.0 two characters start 20.8 left of posx; the last quad, wider than its advance,
// reaches 5.6 past it.
void drawtextrightaligned(float posx, float posy, const char* text, float size) {
  const float count = static_cast<float>(std::strlen(text));
  drawtext(posx - count * kAdvance * size * textxsize, posy, text, size);
}

// Three characters at size 1.0 start 3.5 x 10.4 / 2 = 18.2 left of posx.
void drawtextcenteraligned(float posx, float posy, const char* text, float size) {
  const float count = static_cast<float>(std::strlen(text));
  drawtext(posx - (count + 0.5f) * kAdvance * size * textxsize * 0.5f, posy, text, size);
}
