// Coilrun's bitmap font: two glyph sets of 8 x 12 cells of 64 x 64 texels in
// the upper 768 rows of the world texture, set 0 (heavy dark outlines) at
// x 0 and set 1 (light fill) at x 512. Every string is drawn from set 0 and
// then again from set 1 on top, so it reads as outlined letters.
#pragma once

constexpr int fontsets = 2;
constexpr int fontcells = 96;  // character codes 32 to 127

extern float fonttexturecoords[fontsets][fontcells][8];
extern float textxsize;  // glyph width at size 1.0: the cell size until setuptext, then 62
extern float textysize;  // glyph height at size 1.0: likewise

// Fills fonttexturecoords and shrinks textxsize / textysize from the cell
// size to the glyph size. Run exactly once, from projectsetup, after
// setuptextures.
void setuptext();

// Draws text with its first glyph's top-left corner at (posx, posy) in the
// current 2-D coordinates; glyphs are size x textxsize wide and advance by
// 0.45 of that. Bytes outside 32..127 have no glyph and only move the pen.
void drawtext(float posx, float posy, const char* text, float size);

// As drawtext, placed so that the pen ends at posx.
void drawtextrightaligned(float posx, float posy, const char* text, float size);

// As drawtext, placed so that the string's advances are centred on posx.
void drawtextcenteraligned(float posx, float posy, const char* text, float size);
