/*
 * Turns the character meshes into what drawing needs, once at set-up. The hero's table points
 * straight at the mesh arrays, while each people table takes its key frames from the mesh and
 * fills the gaps with blends it allocates. Texture coordinates are rewritten in place, so whoever
 * draws with these arrays afterwards gets the fitted values without a copy.
 */
#include "game/characters.h"

#include <cstdlib>

#include "bigmonster_defaultmesh.h"
#include "bigmonster_standingmesh.h"
#include "bigmonster_walking1mesh.h"
#include "bigmonster_walking2mesh.h"
#include "hero_attacklmesh.h"
#include "hero_attackrmesh.h"
#include "hero_defaultmesh.h"
#include "hero_flyingmesh.h"
#include "hero_jumpingmesh.h"
#include "hero_standingmesh.h"
#include "hero_walking1mesh.h"
#include "hero_walking2mesh.h"
#include "robot_defaultmesh.h"
#include "robot_standingmesh.h"
#include "robot_walking1mesh.h"
#include "robot_walking2mesh.h"
#include "zombie_defaultmesh.h"
#include "zombie_standingmesh.h"
#include "zombie_walking1mesh.h"
#include "zombie_walking2mesh.h"

float* herovertexarray[heroposecount];
float* zombievertexarray[personframecount];
float* bigmonstervertexarray[personframecount];
float* robotvertexarray[personframecount];

namespace {

// Entries 81 to 99 are not written and stay null. The five key entries point into the mesh and
// must not be freed; the 76 blends are allocated here and live as long as the table. Entry 45, for
// instance, has k = 2 and j = 5, so it is 0.75 standing + 0.25 walking2.
void buildframes(float** table, int32_t vertexcount, float* standing, float* walking1, float* walking2) {
  float* keys[5] = {standing, walking1, standing, walking2, standing};
  for (int32_t k = 0; k < 5; k++) table[k * 20] = keys[k];
  for (int32_t k = 0; k < 4; k++) {
    const float* from = table[20 * k];
    const float* to = table[20 * k + 20];
    for (int32_t j = 1; j <= 19; j++) {
      float* blend = static_cast<float*>(std::malloc(sizeof(float) * 3 * vertexcount));
      const float t = static_cast<float>(j) / 20.0f;
      for (int32_t i = 0; i < vertexcount * 3; i++) blend[i] = (1.0f - t) * from[i] + t * to[i];
      table[20 * k + j] = blend;
    }
  }
}

void flipv(float* texcoords, int32_t vertexcount) {
  for (int32_t i = 0; i < vertexcount; i++) texcoords[i * 2 + 1] = -texcoords[i * 2 + 1];
}

// Shrinks first, then shifts: the hero's v of 0.2, already flipped to -0.2, becomes -0.05 + 0.75 =
// 0.70.
void moveintoquarter(float* texcoords, int32_t vertexcount, float u0, float v0) {
  for (int32_t i = 0; i < vertexcount; i++) {
    texcoords[i * 2] = texcoords[i * 2] * 0.25f + u0;
    texcoords[i * 2 + 1] = texcoords[i * 2 + 1] * 0.25f + v0;
  }
}

}  // namespace

void setupheroposes() {
  // Standing appears twice so that stepping 0, 1, 2, 3 and back to 0 passes through it between
  // strides.
  float* poses[heroposecount] = {hero_standingvertexarray, hero_walking1vertexarray, hero_standingvertexarray,
                                 hero_walking2vertexarray, hero_jumpingvertexarray,  hero_flyingvertexarray,
                                 hero_attacklvertexarray,  hero_attackrvertexarray};
  for (int32_t p = 0; p < heroposecount; p++) herovertexarray[p] = poses[p];
}

void setuppeopleframes() {
  buildframes(zombievertexarray, zombie_defaultvertexcount, zombie_standingvertexarray, zombie_walking1vertexarray,
              zombie_walking2vertexarray);
  buildframes(bigmonstervertexarray, bigmonster_defaultvertexcount, bigmonster_standingvertexarray,
              bigmonster_walking1vertexarray, bigmonster_walking2vertexarray);
  buildframes(robotvertexarray, robot_defaultvertexcount, robot_standingvertexarray, robot_walking1vertexarray,
              robot_walking2vertexarray);
}

void fitcharactertextures() {
  // The flips come before the moves, because a later flip would negate the quarter's offset as
  // well.
  flipv(hero_defaulttexturearray, hero_defaultvertexcount);
  flipv(zombie_defaulttexturearray, zombie_defaultvertexcount);
  flipv(bigmonster_defaulttexturearray, bigmonster_defaultvertexcount);
  flipv(robot_defaulttexturearray, robot_defaultvertexcount);
  moveintoquarter(hero_defaulttexturearray, hero_defaultvertexcount, 0.5f, 0.75f);
  moveintoquarter(zombie_defaulttexturearray, zombie_defaultvertexcount, 0.5f, 1.0f);
  moveintoquarter(bigmonster_defaulttexturearray, bigmonster_defaultvertexcount, 0.75f, 1.0f);
  moveintoquarter(robot_defaulttexturearray, robot_defaultvertexcount, 0.75f, 0.75f);
}
