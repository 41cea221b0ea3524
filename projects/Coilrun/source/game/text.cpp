/*
 * Draws strings as textured quads, one per glyph and set, using a table of texture coordinates.
 * setuptext fills that table and sets the final glyph size, so it has to run before any drawing.
 * The aligned variants only shift the start position and hand over to drawtext.
 */
#include "text.h"

#include <cstdint>
#include <cstring>

#include "generic/3dfunctions.h"

namespace {

// Atlas layout inside the world texture.
constexpr float kAtlasWidth = 1024.0f;
constexpr float kAtlasHeight = 1024.0f;
constexpr int kPerRow = 8;
constexpr int kRows = 12;
constexpr float kOriginX[fontsets] = {0.0f, 512.0f};
constexpr float kOriginY = 0.0f;
constexpr float kBorderX = 1.0f;  // texels left out on each side of a cell
constexpr float kBorderY = 1.0f;
constexpr float kAdvance = 0.45f;  // pen step, in glyph widths

// Writes u, v pairs in the order bottom left, bottom right, top right, top left. For set 1, column
// 0 and a 64-texel cell, u runs from 513/1024 to 575/1024.
void cutglyph(float* quad, int set, int column, int row, float cellw, float cellh) {
  const float left = kOriginX[set] + column * cellw + kBorderX;
  const float right = kOriginX[set] + column * cellw + cellw - kBorderX;
  const float top = kOriginY + row * cellh + kBorderY;
  const float bottom = kOriginY + row * cellh + cellh - kBorderY;
  const float u = 1.0f / kAtlasWidth;
  const float v = 1.0f / kAtlasHeight;
  const float corners[8] = {left, bottom, right, bottom, right, top, left, top};
  for (int i = 0; i < 8; i += 2) {
    quad[i] = corners[i] * u;
    quad[i + 1] = corners[i + 1] * v;
  }
}

// One pass over the string with one glyph set.
void drawglyphs(int set, float posx, float posy, const char* text, int32_t count, float xsize,
                float ysize) {
  float pen = posx;
  for (int32_t i = 0; i < count; i++) {
    const unsigned c = static_cast<unsigned char>(text[i]);
    // The check keeps c - 32 inside the table: 'A' (65) takes cell 33, which is row 4, column 1.
    if (c >= 32 && c < 32 + fontcells) {
      draw2dquad(pen, posy, xsize, ysize, fonttexturecoords[set][c - 32], 0, 0.0f);
    }
    pen = pen + kAdvance * xsize;
  }
}

}  // namespace

float fonttexturecoords[fontsets][fontcells][8];
float textxsize = 64.0f;
float textysize = 64.0f;

void setuptext() {
  for (int s = 0; s < fontsets; s++) {
    for (int y = 0; y < kRows; y++) {
      for (int x = 0; x < kPerRow; x++) {
        cutglyph(fonttexturecoords[s][y * kPerRow + x], s, x, y, textxsize, textysize);
      }
    }
  }
  // Must follow the loops, which need the full cell size of 64. A second run would cut cells at a
  // spacing of 62 and shrink the glyphs to 60.
  textxsize = textxsize - 2 * kBorderX;
  textysize = textysize - 2 * kBorderY;
}

void drawtext(float posx, float posy, const char* text, float size) {
  const float xsize = size * textxsize;
  const float ysize = size * textysize;
  const int32_t count = static_cast<int32_t>(std::strlen(text));
  if (count == 0) return;
  // Outlines first, then the fill on top at the same places.
  drawglyphs(0, posx, posy, text, count, xsize, ysize);
  drawglyphs(1, posx, posy, text, count, xsize, ysize);
}

void drawtextrightaligned(float posx, float posy, const char* text, float size) {
  const float count = static_cast<float>(std::strlen(text));
  // Three characters at size 1.0 after setuptext start 3 * 0.45 * 62 = 83.7 units left of posx.
  // The last quad is wider than its advance, so it reaches past posx.
  drawtext(posx - count * kAdvance * size * textxsize, posy, text, size);
}

void drawtextcenteraligned(float posx, float posy, const char* text, float size) {
  const float count = static_cast<float>(std::strlen(text));
  drawtext(posx - count * kAdvance * size * textxsize * 0.5f, posy, text, size);
}
