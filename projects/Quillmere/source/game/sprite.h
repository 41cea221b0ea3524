// Sprites: flat textured quads in Quillmere's 3-D scene.
#pragma once

#include <cstdint>

// Draws one textured quad in the scene plane z = 0 through the current
// camera matrices, its corners built as draw2dquad builds them: with
// centerandrotate 0, (posx, posy) is the corner shown top-left on screen;
// otherwise it is the centre and the quad is turned by angle radians
// (clockwise on screen with Quillmere's camera).
void drawsprite(float posx, float posy, float sizex, float sizey, float* texturecoords, int32_t centerandrotate,
                float angle);
