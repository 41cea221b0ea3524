#include "projectloop.h"

#include "generic/texture.h"
#include "projectspecific/drawworld.h"
#include "projectspecific/play.h"
#include "projectspecific/textures.h"

void projectloop() {
  usetexture(worldtexture_image);
  play(1.0f);
  drawworld();
}
