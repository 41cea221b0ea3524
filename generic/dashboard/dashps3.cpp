#include "generic/dashboard/dashps3.h"

#include "generic/generic.h"

Image dashboardtexture_image;
int32_t dashon = 0;
float dashonpercent = 0.0f;
char dash_bars_gamename[256];
float dash_bars_gameversion = 0.0f;
float dash_logo_texturecoords[8];
float dash_font_texturecoords[2][96][8];
float dash_textxsize = 0.0f;
float dash_textysize = 0.0f;

void dashps3setup() {}

void dash_drawtext(float, float, const char*, float) {}

void dashps3loop() {
  if (xmbup == 1) {
    dashon = 1;
    dashonpercent = 100.0f;
  } else {
    dashonpercent = 0.0f;
    dashon = 0;
  }
}
