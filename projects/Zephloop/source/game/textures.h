// Zephloop's three textures, generated from art/ at build time.
#pragma once

#include "fonttexture.h"   // fonttexture_bin: 512 x 128, the font (see text.h)
#include "generic/texture.h"
#include "tracktexture.h"  // tracktexture_bin: 512 x 512, every track piece
#include "ufotexture.h"    // ufotexture_bin: 256 x 128, the UFO

extern Image tracktexture_image;
extern Image ufotexture_image;
extern Image fonttexture_image;

// Decodes the track, UFO and font images, in this order. Called once from
// projectsetup.
void setuptextures();
