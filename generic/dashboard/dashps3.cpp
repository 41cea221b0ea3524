#include "generic/dashboard/dashps3.h"

#include <cstdio>
#include <cstring>

#include "dashboardtexture.h"
#include "generic/3dfunctions.h"
#include "generic/generic.h"
#include "generic/genericsettings.h"

Image dashboardtexture_image;
int32_t dashon = 0;
float dashonpercent = 0.0f;
char dash_bars_gamename[256];
float dash_bars_gameversion = 0.0f;
float dash_logo_texturecoords[8];
float dash_font_texturecoords[2][96][8];
float dash_textxsize = 0.0f;
float dash_textysize = 0.0f;

namespace {

const float texelsize = 0.001953125f;  // 1 / 512, the image's size

void setquad(float* quad, float left, float bottom, float right, float top) {
  const float corners[8] = {left, bottom, right, bottom, right, top, left, top};
  for (int i = 0; i < 8; ++i) quad[i] = corners[i];
}

void scalequad(float* quad) {
  for (int i = 0; i < 8; ++i) quad[i] *= texelsize;
}

// Glyph cells of 32 x 32 texels, 16 per row, 6 rows per font; font f starts
// at row f x 192. Each glyph is its cell less 1 texel on every side.
void setupfont(int f) {
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 16; ++x) {
      const float x0 = x * 32, y0 = f * 192 + y * 32;
      setquad(dash_font_texturecoords[f][y * 16 + x], x0 + 1, y0 + 31, x0 + 31, y0 + 1);
    }
  }
  for (int g = 0; g < 96; ++g) scalequad(dash_font_texturecoords[f][g]);
}

// One layer of the text: every character's glyph from one font.
void drawlayer(int font, float x, float posy, const char* text, int length, float w, float h, float step) {
  for (int i = 0; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The fonts hold the characters 32 to 127 only; others leave a gap.
    if (c >= 32 && c <= 127) draw2dquad(x, posy, w, h, dash_font_texturecoords[font][c - 32], 0, 0.0f);
    x += step;
  }
}

// "version " and the number, without the trailing zeros of %f but with
// one digit after the point.
void versionline(char* line, size_t size, float version) {
  snprintf(line, size, "%s%f", "version ", version);
  size_t length = strlen(line);
  while (length > 9 && line[length - 2] != '.' && line[length - 1] == '0') line[--length] = '\0';
}

}  // namespace

void dashps3setup() {
  dashboardtexture_image = loadPng(dashboardtexture_bin);
  setquad(dash_logo_texturecoords, 0, 512, 512, 384);
  scalequad(dash_logo_texturecoords);
  setupfont(0);
  setupfont(1);
  dash_textxsize = 30.0f;
  dash_textysize = 30.0f;
}

void dash_drawtext(float posx, float posy, const char* text, float size) {
  const int length = static_cast<int>(strlen(text));
  const float h = size * dash_textysize;
  if (length == 0) return;
  const float w = dash_textxsize * size;
  const float step = w * 0.3;
  const float x0 = posx - static_cast<float>(length) * w * 0.3;
  drawlayer(0, x0, posy, text, length, w, h, step);
  drawlayer(1, x0, posy, text, length, w, h, step);
}

void dashps3loop() {
  if (dashon == 1) {
    usetexture(dashboardtexture_image);
    const float viewsizex = screena * 900;
    set2dcamera(0, 900, 0, viewsizex);
    char line[64];
    versionline(line, sizeof line, dash_bars_gameversion);
    dash_drawtext(viewsizex - 100, 732, line, 1.8f);
    draw2dquad(viewsizex - 512 - 40, 762, 512, 128, dash_logo_texturecoords, 0, 0.0f);
  }
  if (xmbup == 1) {
    dashon = 1;
    dashonpercent = 100.0f;
  } else {
    dashonpercent = 0.0f;
    dashon = 0;
  }
}
