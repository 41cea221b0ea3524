/*
 * Decodes the sprite sheet and turns texel rectangles on it into texture-coordinate quads for
 * drawing. setuptextures does its cutting through cut, which fixes the sheet size at 1024 x 1024,
 * so the quads do not depend on the decoded image.
 */
#include "textures.h"

Image spritesheettexture_image;

float logotexturecoords[8];
float framedtexturecoords[framedpictures][8];
float episodetexturecoords[8];
float bunnytexturecoords[8];
float bananatexturecoords[8];
float zorbingtexturecoords[8];
float textbubbletexturecoords[bubblestyles][bubblecolumns][bubblerows][8];

namespace {

constexpr float kSheetSize = 1024.0f;
constexpr float kTile = 32.0f;

void cut(float* coords, float xsize, float ysize, float xoffset, float yoffset) {
  gentexturecoords(coords, xsize, ysize, xoffset, yoffset, kSheetSize, kSheetSize);
}

}  // namespace

// The points pair up with drawsprite's corners by position, so their order must stay the same in
// both.
void gentexturecoords(float* coords, float xsize, float ysize, float xoffset, float yoffset, float fullsizex,
                      float fullsizey) {
  const float left = xoffset / fullsizex;
  const float right = left + xsize / fullsizex;
  const float top = yoffset / fullsizey;
  const float bottom = top + ysize / fullsizey;
  // Left-bottom, right-bottom, right-top, left-top.
  coords[0] = left;
  coords[1] = bottom;
  coords[2] = right;
  coords[3] = bottom;
  coords[4] = right;
  coords[5] = top;
  coords[6] = left;
  coords[7] = top;
}

void setuptextures() {
  spritesheettexture_image = loadPng(spritesheettexture_bin);
  cut(logotexturecoords, 448, 320, 0, 0);
  cut(episodetexturecoords, 512, 128, 128, 640);
  for (int i = 0; i < framedpictures; i++) {
    // Picture 4 is column 1 of row 1, at (640, 320).
    cut(framedtexturecoords[i], 192, 320, 448 + 192 * (i % 3), 320 * (i / 3));
  }
  cut(bunnytexturecoords, 128, 256, 0, 768);
  cut(bananatexturecoords, 256, 256, 128, 768);
  cut(zorbingtexturecoords, 256, 256, 384, 768);
  for (int c = 0; c < bubblestyles; c++) {
    for (int col = 0; col < bubblecolumns; col++) {
      for (int row = 0; row < bubblerows; row++) {
        // Style 2, column 3, row 1 starts at (256 + 96, 544 + 32) = (352, 576).
        cut(textbubbletexturecoords[c][col][row], kTile, kTile, 128 * c + kTile * col, 544 + kTile * row);
      }
    }
  }
}
