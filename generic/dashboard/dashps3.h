// The system-menu overlay: while the menu is open the game's step is
// skipped and the framework draws the game's version line and its logo in
// the lower right corner of the black screen instead.
#pragma once

#include <cstdint>

#include "generic/texture.h"

extern Image dashboardtexture_image;  // 512 x 512: two fonts and the logo
extern int32_t dashon;                // 1 while the overlay is drawn
extern float dashonpercent;           // 100.0 while the overlay is on, else 0.0
extern char dash_bars_gamename[256];  // set by the game's projectsetup; not drawn
extern float dash_bars_gameversion;   // set by the game's projectsetup; drawn
extern float dash_logo_texturecoords[8];
extern float dash_font_texturecoords[2][96][8];  // two fonts, characters 32 to 127
extern float dash_textxsize;
extern float dash_textysize;

// Decodes the overlay image and fills its region tables. Called once by
// main, after genericsetup and before projectsetup.
void dashps3setup();

// Draws text ending at posx in two layers (font 0, then font 1 over it),
// glyphs size x 30 units square, stepping 0.3 of a glyph's width.
void dash_drawtext(float posx, float posy, const char* text, float size);

// Called every frame after the game's step: draws the overlay while it is
// on, then follows the system-menu flag xmbup for the next frame.
void dashps3loop();
