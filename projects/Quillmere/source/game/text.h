// Quillmere's bitmap font: 14 x 7 cells of 32 x 32 texels at (0, 320) of the
// sprite sheet, one glyph per character code from 32, each cell cut one
// texel in on every side. Glyphs are flat sprites in the 3-D scene.
#pragma once

constexpr int fontcells = 98;  // 14 x 7; codes 32 to 127 use the first 96

extern float fonttexturecoords[fontcells][8];
extern float textxsize;  // glyph width in texels: 30 after setuptext
extern float textysize;  // glyph height in texels: 30 after setuptext

// Fills fonttexturecoords and sets the glyph size. Run once, from
// projectsetup, after setuptextures.
void setuptext();

// Draws text as sprites with the first glyph's top-left corner (as seen on
// screen) at x posx and height posy; glyphs are size high and
// size x textxsize / textysize wide, the pen advancing 0.6 of that per byte.
// Bytes (read as unsigned) outside 33..127 draw nothing and only move the pen.
void drawtext(float posx, float posy, const char* text, float size);
