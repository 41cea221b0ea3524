/*
 * Builds the four corners of a flat quad, from a corner or from a centre and an angle, and hands
 * them with the caller's texture quad to draw3dquadmesh, one call per sprite.
 */
#include "sprite.h"

#include <cmath>

#include "generic/3dfunctions.h"

void drawsprite(float posx, float posy, float sizex, float sizey, float* texturecoords, int32_t centerandrotate,
                float angle) {
  float corners[12] = {};  // x, y, z of four corners, in texture-quad order; z stays 0
  if (centerandrotate == 0) {
    // Texture quads run left-bottom, right-bottom, right-top, left-top, so the larger y comes
    // first: scene y grows downwards on screen.
    corners[0] = posx, corners[1] = posy + sizey;
    corners[3] = posx + sizex, corners[4] = posy + sizey;
    corners[6] = posx + sizex, corners[7] = posy;
    corners[9] = posx, corners[10] = posy;
  } else {
    const float hx = sizex * 0.5f, hy = sizey * 0.5f;
    const float offset[4][2] = {{-hx, hy}, {hx, hy}, {hx, -hy}, {-hx, -hy}};
    // Without a turn the sine and cosine are skipped.
    if (angle == 0.0f) {
      for (int i = 0; i < 4; ++i) corners[3 * i] = posx + offset[i][0], corners[3 * i + 1] = posy + offset[i][1];
    } else {
      const double c = std::cos(static_cast<double>(angle)), s = std::sin(static_cast<double>(angle));
      for (int i = 0; i < 4; ++i) {
        corners[3 * i] = static_cast<float>(posx + offset[i][0] * c - offset[i][1] * s);
        corners[3 * i + 1] = static_cast<float>(posy + offset[i][0] * s + offset[i][1] * c);
      }
    }
  }
  draw3dquadmesh(4, corners, texturecoords, nullptr, nullptr);
}
