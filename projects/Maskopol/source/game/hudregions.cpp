/*
 * Defines the two shared images and the fixed texture quads that cut patches and the title picture
 * from the HUD image.
 */
#include "game/hudregions.h"

Image hudtexture_image;
Image worldtexture_image;

// Pixel / 512, in the corner order of every region quad.
float framebordertexturecoords[8] = {0.9765625f, 0.966796875f, 0.986328125f, 0.966796875f,
                                     0.986328125f, 0.95703125f, 0.9765625f, 0.95703125f};
float framefilltexturecoords[8] = {0.9765625f, 0.146484375f, 0.986328125f, 0.146484375f,
                                   0.986328125f, 0.13671875f, 0.9765625f, 0.13671875f};
float titlebackgroundtexturecoords[8] = {0.0078125f, 0.578125f, 0.01171875f, 0.578125f,
                                         0.01171875f, 0.5703125f, 0.0078125f, 0.5703125f};
// The first corner is pixel (4, 455): 4 / 512 = 0.0078125 and 455 / 512 = 0.888671875. The bottom
// edge has the larger v.
float titlepicturetexturecoords[8] = {0.0078125f, 0.888671875f, 0.9921875f, 0.888671875f,
                                      0.9921875f, 0.5703125f, 0.0078125f, 0.5703125f};
