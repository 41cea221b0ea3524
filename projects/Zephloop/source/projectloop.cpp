/*
 * Steps the race before drawing, so the picture shows this frame's state.
 */
#include "projectloop.h"

#include "game/drawhud.h"
#include "game/drawworld.h"
#include "game/play.h"

void projectloop() {
  play();
  drawworld();
  drawhud();
}
