/*
 * Moves the walk on first, so the scene drawn shows this step's positions.
 */
#include "projectloop.h"

#include "game/drawworld.h"
#include "game/play.h"

void projectloop() {
  play(1.0f);
  drawworld();
}
