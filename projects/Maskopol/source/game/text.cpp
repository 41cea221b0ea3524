/*
 * Draws strings as one textured quad per visible character. setuptext works out the glyphs' corner
 * coordinates and the glyph size; drawtext scales that size, which is 0 until then, so setuptext
 * has to run first. drawcomicframe depends on none of this and takes its coordinates from the HUD
 * regions.
 */
#include "game/text.h"

#include <cstdint>
#include <cstring>

#include "game/hudregions.h"
#include "generic/3dfunctions.h"

namespace {

constexpr float kAtlasWidth = 512.0f;
constexpr float kAtlasHeight = 512.0f;
constexpr int kPerRow = 32;
constexpr int kRows = 3;
constexpr float kCellWidth = 16.0f;
constexpr float kCellHeight = 32.0f;
constexpr float kBorderX = 2.0f;
constexpr float kBorderY = 6.0f;
constexpr float kAdvance = 1.0f;

}  // namespace

float fonttexturecoords[1][fontcells][8];
float textxsize = 0.0f;
float textysize = 0.0f;

// Code 65 has index 33, so row 1, column 1: its glyph spans 18 to 30 across and 38 to 58 down,
// each divided by 512.
void setuptext() {
  for (int y = 0; y < kRows; y++) {
    for (int x = 0; x < kPerRow; x++) {
      const float left = x * kCellWidth + kBorderX;
      const float right = x * kCellWidth + kCellWidth - kBorderX;
      const float top = y * kCellHeight + kBorderY;
      const float bottom = y * kCellHeight + kCellHeight - kBorderY;
      const float corners[8] = {left, bottom, right, bottom, right, top, left, top};
      float* quad = fonttexturecoords[0][y * kPerRow + x];
      for (int i = 0; i < 8; i += 2) {
        quad[i] = corners[i] * (1.0f / kAtlasWidth);
        quad[i + 1] = corners[i + 1] * (1.0f / kAtlasHeight);
      }
    }
  }
  textxsize = kCellWidth - 2 * kBorderX;
  textysize = kCellHeight - 2 * kBorderY;
}

void drawtext(float posx, float posy, const char* text, float size) {
  const float xsize = size * textxsize;
  const float ysize = size * textysize;
  const int32_t length = static_cast<int32_t>(std::strlen(text));
  if (length == 0) return;
  float pen = posx;
  for (int32_t i = 0; i < length; i++) {
    const unsigned c = static_cast<unsigned char>(text[i]);
    // Code 32 owns cell 0 but is only a pen step; 33 reads cell 1 and 127 the last one, 95, so the
    // index stays inside the table.
    if (c >= 33 && c <= 127) draw2dquad(pen, posy, xsize, ysize, fonttexturecoords[0][c - 32], 0, 0.0f);
    pen = pen + kAdvance * xsize;
  }
}

// Three characters at size 1 start 3 x 12 = 36 units left of posx.
void drawtextrightaligned(float posx, float posy, const char* text, float size) {
  const float length = static_cast<float>(std::strlen(text));
  drawtext(posx - length * kAdvance * size * textxsize, posy, text, size);
}

void drawcomicframe(float x, float y, float w, float h) {
  // The border is a full quad behind the fill, so it has to be drawn first: a 100 x 50 box gets
  // 104 x 54 under it.
  draw2dquad(x - 2, y - 2, w + 4, h + 4, framebordertexturecoords, 0, 0.0f);
  draw2dquad(x, y, w, h, framefilltexturecoords, 0, 0.0f);
}
