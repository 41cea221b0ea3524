#include "textures.h"

Image worldtexture_image;

float greentexturecoords[8];
float whitetexturecoords[8];
float blacktexturecoords[8];
float greytexturecoords[8];

void gentexturecoords(float* coords, float xsize, float ysize, float xoffset, float yoffset,
                      float fullsizex, float fullsizey, float indent) {
  // Shrink by the indent on every side, keeping the direction of a mirrored region.
  if (indent > 0) {
    xsize = xsize >= 0 ? xsize - 2 * indent : xsize + 2 * indent;
    ysize = ysize >= 0 ? ysize - 2 * indent : ysize + 2 * indent;
    xoffset = xsize >= 0 ? xoffset + indent : xoffset - indent;
    yoffset = ysize >= 0 ? yoffset + indent : yoffset - indent;
  }
  // Texels to normalised coordinates.
  xoffset /= fullsizex;
  xsize /= fullsizex;
  yoffset /= fullsizey;
  ysize /= fullsizey;
  // Left-bottom, right-bottom, right-top, left-top.
  coords[0] = xoffset;
  coords[1] = yoffset + ysize;
  coords[2] = xoffset + xsize;
  coords[3] = yoffset + ysize;
  coords[4] = xoffset + xsize;
  coords[5] = yoffset;
  coords[6] = xoffset;
  coords[7] = yoffset;
}

void setuptextures() {
  worldtexture_image = loadPng(worldtexture_bin);
  gentexturecoords(greentexturecoords, 256, 256, 0, 768, 1024, 1024, 10);
  gentexturecoords(whitetexturecoords, 256, 256, 256, 768, 1024, 1024, 10);
  // Zero-sized regions: every corner on one texel, so the quad shows its colour.
  gentexturecoords(blacktexturecoords, 0, 0, 648, 866, 1024, 1024, 0);
  gentexturecoords(greytexturecoords, 0, 0, 898, 880, 1024, 1024, 0);
}
