// The world texture, Coilrun's only texture, and the regions cut from it.
//
// Layout of the 1024 x 1024 image: the upper 768 rows hold the two font
// glyph sets (see text.h); the bottom row of 256 x 256 cells holds the green
// segment disc, the white food disc, a black square and a dark grey square.
#pragma once

#include "generic/texture.h"
#include "worldtexture.h"  // worldtexture_bin, generated from art/ at build time

extern Image worldtexture_image;

extern float greentexturecoords[8];  // snake segment
extern float whitetexturecoords[8];  // food
extern float blacktexturecoords[8];  // background: one texel of the black square
extern float greytexturecoords[8];   // field: one texel of the dark grey square

// Writes the texture-coordinate quad of a region of xsize x ysize texels at
// (xoffset, yoffset) in a fullsizex x fullsizey texture, shrunk by indent
// texels on every side. Negative sizes cut a mirrored region.
void gentexturecoords(float* coords, float xsize, float ysize, float xoffset, float yoffset,
                      float fullsizex, float fullsizey, float indent);

// Decodes the world texture and cuts the four colour regions. Called once
// from projectsetup.
void setuptextures();
