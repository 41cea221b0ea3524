// The sprite sheet, Quillmere's only texture, and the regions cut from it.
//
// Layout of the 1024 x 1024 image (texels, x from the left, y from the top):
// the title logo at (0, 0) 448 x 320; six framed pictures of 192 x 320 in two
// rows of three right of it; the font's 14 x 7 cells of 32 x 32 at (0, 320);
// three speech-bubble styles of 4 x 3 tiles of 32 x 32 at (0, 544), one
// 128-texel block per style; the episode title at (128, 640) 512 x 128; and
// along the bottom the bunny (0, 768) 128 x 256, the banana ball (128, 768)
// and the zebra in its ball (384, 768), 256 x 256 each.
#pragma once

#include "generic/texture.h"
#include "spritesheettexture.h"  // spritesheettexture_bin, generated from art/ at build time

constexpr int framedpictures = 6;
constexpr int bubblestyles = 3;  // 0: score box and closing line, 1: the ball, 2: the second voice
constexpr int bubblecolumns = 4; // left edge, body, body (not drawn), right edge
constexpr int bubblerows = 3;    // top edge, body, bottom edge

extern Image spritesheettexture_image;

extern float logotexturecoords[8];
extern float framedtexturecoords[framedpictures][8];
extern float episodetexturecoords[8];
extern float bunnytexturecoords[8];
extern float bananatexturecoords[8];
extern float zorbingtexturecoords[8];
extern float textbubbletexturecoords[bubblestyles][bubblecolumns][bubblerows][8];

// Writes the texture-coordinate quad of the texel rectangle at (xoffset,
// yoffset), xsize x ysize, of a fullsizex x fullsizey image; nothing is
// trimmed from its edges.
void gentexturecoords(float* coords, float xsize, float ysize, float xoffset, float yoffset, float fullsizex,
                      float fullsizey);

// Decodes the sprite sheet and cuts every region but the font's (setuptext
// cuts those). Called once from projectsetup.
void setuptextures();
