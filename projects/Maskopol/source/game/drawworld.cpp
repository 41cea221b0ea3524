/*
 * Draws one frame of the 3-D view from the game's global state, which it only reads directly.
 * drawworld sets the camera first, then binds the one texture that city, hero and people all
 * sample, so the draw helpers bind none themselves. Each helper moves the camera matrix to its
 * object, draws, and restores the matrix, so offsets never add up from one object to the next. The
 * hero's mesh is blended afresh each frame, while people use ready-made frames from the tables.
 */
#include "game/drawworld.h"

#include <cstdint>
#include <cstdlib>

#include "game/characters.h"
#include "game/gamestate.h"
#include "game/genworldgrid.h"
#include "game/hudregions.h"
#include "game/tiles.h"
#include "game/viewcamera.h"
#include "generic/3dfunctions.h"
#include "generic/genericmath.h"
#include "generic/genericsettings.h"
#include "bigmonster_defaultmesh.h"
#include "game/people.h"
#include "hero_defaultmesh.h"
#include "robot_defaultmesh.h"
#include "zombie_defaultmesh.h"

namespace {

void drawcell(int32_t x, int32_t z) {
  for (int32_t y = 0; y < worldlevels; y++) {
    const int32_t t = worldgrid[x][y][z][0];
    const int32_t r = worldgrid[x][y][z][1];
    // Types past the table's end are skipped as well as empty levels, since t indexes the tile
    // arrays.
    if (t == tiletype_nothing || t >= tiletypecount) continue;
    savecammatrix();
    translatecam(x * 10, y * 10, z * 10);
    draw3dtrianglemesh(tilevertexcount[t], tilevertexarray[t][r & 3], tiletexturearray[t], nullptr, nullptr);
    loadcammatrix();
  }
}

void drawcity() {
  const int32_t px = playerxgridpos, pz = playerzgridpos, range = worldviewrange;
  for (int32_t x = highint(px - range, 0); x <= lowint(px + range, worldsize - 1); x++) {
    for (int32_t z = highint(pz - range, 0); z <= lowint(pz + range, worldsize - 1); z++) {
      // The comparison is strict: with a range of 30, the cell exactly 30 away along an axis is
      // left out.
      if (dist2d(x, z, px, pz) < range) drawcell(x, z);
    }
  }
}

void drawhero() {
  const int32_t count = hero_defaultvertexcount;
  // Three floats per vertex; if the allocation fails, the hero is missing from this frame and the
  // rest is still drawn.
  float* blended = static_cast<float*>(std::malloc(sizeof(float) * 3 * count));
  if (!blended) return;
  blendpose(blended, herovertexarray[playerlastframe], herovertexarray[playernextframe], playerframeprogress, count);
  savecammatrix();
  translatecam(playerxpos, playerypos, playerzpos);
  // Applied after the translation, so the mesh turns about the hero's own position; radians become
  // degrees here.
  rotatecam(-playeryang * 57.2957795, 0, 1, 0);
  draw3dtrianglemesh(count, blended, hero_defaulttexturearray, nullptr, nullptr);
  loadcammatrix();
  std::free(blended);
}

struct PersonLook {
  float** frames;      // the type's frame table
  float* texcoords;
  const int32_t* count;
};

const PersonLook kPersonLooks[persontypecount] = {
    {zombievertexarray, zombie_defaulttexturearray, &zombie_defaultvertexcount},
    {bigmonstervertexarray, bigmonster_defaulttexturearray, &bigmonster_defaultvertexcount},
    {robotvertexarray, robot_defaulttexturearray, &robot_defaultvertexcount},
};

void drawperson(const person& p) {
  if (p.type < 0 || p.type >= persontypecount) return;
  const PersonLook& look = kPersonLooks[p.type];
  // Twenty entries per key: frame 1.27 gives 25.4, cut to entry 25, a quarter of the way from key
  // 20 to key 40.
  const float entry = p.frame * 20;
  // Written as a negated range so that a NaN frame is rejected too, before the cast to an index.
  if (!(entry >= 0.0f && entry < 81.0f)) return;  // only entries 0 to 80 exist
  savecammatrix();
  translatecam(p.xpos, p.ypos, p.zpos);
  rotatecam(-p.yang * 57.2957795, 0, 1, 0);
  draw3dtrianglemesh(*look.count, look.frames[static_cast<int32_t>(entry)], look.texcoords, nullptr, nullptr);
  loadcammatrix();
}

// The people of the square of half-width peopleviewrange, within the view circle.
void drawpeople() {
  const int32_t px = playerxgridpos, pz = playerzgridpos, range = peopleviewrange;
  for (int32_t x = highint(px - range, 0); x <= lowint(px + range, worldsize - 1); x++) {
    for (int32_t z = highint(pz - range, 0); z <= lowint(pz + range, worldsize - 1); z++) {
      if (!(dist2d(x, z, px, pz) < worldviewrange)) continue;
      for (int32_t a = 0; a < personcount[x][z]; a++) drawperson(personlist[x][z][a]);
    }
  }
}

}  // namespace

// With p = 0.25, a coordinate going from 4 to 8 comes out as 5. All three arrays need count * 3
// floats.
void blendpose(float* out, const float* last, const float* next, float p, int count) {
  for (int32_t i = 0; i < count * 3; i++) out[i] = (1 - p) * last[i] + p * next[i];
}

void drawworld() {
  // The rules' camera, pulled in front of whatever is between it and the hero.
  float eyex = camxpos, eyey = camypos, eyez = camzpos;
  // Any other value of originalcamera keeps the eye at the rules' position.
  if (originalcamera == 0) viewcameraposition(&eyex, &eyey, &eyez);
  set3dcamera(eyex, eyey, eyez, -camxang, camyang + 1.570796325f, camzang, 50, screena, 0.1f, 10000);
  usetexture(worldtexture_image);
  drawcity();
  drawhero();
  drawpeople();
}
