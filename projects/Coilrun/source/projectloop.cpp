/*
 * The step runs before the draw, so a frame shows fresh state.
 */
#include "projectloop.h"

#include "game/drawworld.h"
#include "game/play.h"
#include "game/textures.h"
#include "generic/texture.h"

void projectloop() {
  usetexture(worldtexture_image);
  play(1.0f);
  drawworld();
}
