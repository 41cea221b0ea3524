// The system-menu overlay: drawn instead of the game while the menu is open.
#pragma once

#include <cstdint>

#include "generic/texture.h"

extern Image dashboardtexture_image;
extern int32_t dashon;
extern float dashonpercent;
extern char dash_bars_gamename[256];
extern float dash_bars_gameversion;
extern float dash_logo_texturecoords[8];
extern float dash_font_texturecoords[2][96][8];
extern float dash_textxsize;
extern float dash_textysize;

void dashps3setup();
void dash_drawtext(float posx, float posy, const char* text, float size);
void dashps3loop();
