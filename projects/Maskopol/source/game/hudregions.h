// The textures of Maskopol and the regions of the HUD image the game cuts:
// texture-coordinate quads (left-bottom, right-bottom, right-top, left-top).
//
// HUD image (512 x 512): the font in rows 0-95; the frame fill patch at
// (500, 70)-(505, 75), inside the font's last cell; the frame border patch at
// (500, 490)-(505, 495); the title picture at (4, 292)-(508, 455), whose
// top-left corner (4, 292)-(6, 296) doubles as the title background colour.
// World image (1024 x 1024): tile pictures, and the characters' quarters.
#pragma once

#include "generic/texture.h"
#include "hudtexture.h"    // hudtexture_bin, generated from art/ at build time
#include "worldtexture.h"  // worldtexture_bin, likewise

extern Image hudtexture_image;
extern Image worldtexture_image;

extern float framebordertexturecoords[8];
extern float framefilltexturecoords[8];
extern float titlebackgroundtexturecoords[8];
extern float titlepicturetexturecoords[8];
