// Maskopol's bitmap font: 32 x 3 cells of 16 x 32 texels in the top-left
// of the HUD image, glyphs 12 x 20 after a border of 2 and 6, a pen step of
// one glyph. Also the comic frame, the HUD's framed box.
#pragma once

constexpr int fontcells = 96;  // character codes 32 to 127

extern float fonttexturecoords[1][fontcells][8];
extern float textxsize;  // 12 after setuptext
extern float textysize;  // 20 after setuptext

// Fills fonttexturecoords and the glyph size. Run once from projectsetup.
void setuptext();

// Draws text with its first glyph's top-left corner at (posx, posy) in the
// current 2-D coordinates, HUD image bound. Bytes outside 33..127 draw
// nothing and only move the pen.
void drawtext(float posx, float posy, const char* text, float size);

// As drawtext, placed so that the pen ends at posx.
void drawtextrightaligned(float posx, float posy, const char* text, float size);

// A box of w x h at (x, y) with a 2-unit border, cut from two colour patches
// of the HUD image (bound by the caller).
void drawcomicframe(float x, float y, float w, float h);
