/*
 * Decodes the three embedded PNGs into the global images, replacing them on each call.
 */
#include "textures.h"

Image tracktexture_image;
Image ufotexture_image;
Image fonttexture_image;

void setuptextures() {
  tracktexture_image = loadPng(tracktexture_bin);
  ufotexture_image = loadPng(ufotexture_bin);
  fonttexture_image = loadPng(fonttexture_bin);
}
