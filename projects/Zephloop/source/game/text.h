// Zephloop's bitmap font: 32 x 3 cells of 16 x 32 texels filling the
// 512 x 128 font texture, one per character code 32 to 127 (the space cell
// is transparent). The glyph is the cell less 5 texel rows at the top and
// the bottom: 16 x 22.
#pragma once

constexpr int fontcells = 96;  // character codes 32 to 127

extern float fonttexturecoords[1][fontcells][8];
extern float textxsize;  // glyph width at size 1.0: 16
extern float textysize;  // glyph height at size 1.0: 22

// Fills fonttexturecoords. Run once, from projectsetup.
void setuptext();

// Draws text with its first glyph's top-left corner at (posx, posy) in the
// current 2-D coordinates; glyphs are size x textxsize wide and advance by
// 0.65 of that. Every code from 32 to 127 is drawn, the space included; a
// byte outside that range has no glyph and only moves the pen. The caller
// binds the font texture.
void drawtext(float posx, float posy, const char* text, float size);

// As drawtext, placed so that the pen ends at posx.
void drawtextrightaligned(float posx, float posy, const char* text, float size);

// As drawtext, centred on posx: moved left by half of the string's advances
// plus half an advance.
void drawtextcenteraligned(float posx, float posy, const char* text, float size);
