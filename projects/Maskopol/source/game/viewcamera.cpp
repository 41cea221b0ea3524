#include "game/viewcamera.h"

#include <cmath>

#include "game/gamestate.h"
#include "game/genworldgrid.h"
#include "game/tiles.h"
#include "generic/roundedtrig.h"

float camviewdist = camviewreach;
int32_t originalcamera = 0;

namespace {

constexpr float kEase = 0.06f;    // share of the way back out per unit of game speed
constexpr float kSnap = 0.01f;    // closer than this, the ease is done
constexpr float kOutside = 1e9f;  // beyond the grid everything is solid

int32_t cellfloor(float position) {
  return static_cast<int32_t>(std::floor((static_cast<double>(position) + 5) / 10));
}

// The top of what is solid in a column: a walkable cell's ground, the
// water, or a building's highest level (its roof); a blocked cell without
// any level above the ground (empty land, a one-storey block) is one level high.
float solidtop(int32_t x, int32_t z) {
  if (x < 0 || z < 0 || x >= worldsize || z >= worldsize) return kOutside;
  const int32_t ground = worldgrid[x][0][z][0];
  if (bumpgrid[x][z] == 0) return ground == tiletype_street || ground == tiletype_streetwithline ? -6.0f : -5.0f;
  if (ground == tiletype_water) return -7.0f;
  for (int32_t y = worldlevels - 1; y > 0; y--) {
    if (worldgrid[x][y][z][0] != tiletype_nothing) return y * 10 + 5.0f;
  }
  return 5.0f;
}

// The line of sight backwards from the head: the point t along it is
// computed as step 18 computes the camera, so that t = camdist gives the
// camera to the bit.
struct SightLine {
  float sinpitch = fsin(camxang), cospitch = fcos(camxang);
  float cosyaw = fcos(camyang), sinyaw = fsin(camyang);

  void pointat(float t, float* x, float* y, float* z) const {
    *y = playerypos + 5.75f - t * sinpitch;
    *x = playerxpos - t * cospitch * cosyaw;
    *z = playerzpos - t * cospitch * sinyaw;
  }
};

}  // namespace

bool camerainopen(float x, float y, float z) {
  if (!(std::fabs(x) < 1e7f) || !(std::fabs(z) < 1e7f) || !(std::fabs(y) < 1e7f)) return false;
  for (int32_t cx = cellfloor(x - camviewmargin); cx <= cellfloor(x + camviewmargin); cx++) {
    for (int32_t cz = cellfloor(z - camviewmargin); cz <= cellfloor(z + camviewmargin); cz++) {
      if (y < solidtop(cx, cz) + camviewmargin) return false;
    }
  }
  return true;
}

float camerafreedistance() {
  const int32_t steps = static_cast<int32_t>(camviewreach / camviewstep);
  const SightLine line;
  float free = 0.0f;
  for (int32_t i = 0; i <= steps; i++) {
    const float t = i * camviewstep;
    float x, y, z;
    line.pointat(t, &x, &y, &z);
    if (!camerainopen(x, y, z)) return free;
    free = t;
  }
  return free;
}

void followviewcamera(float g) {
  const float free = camerafreedistance();
  const float wanted = free < camdist ? free : camdist;
  const float shown = camviewdist < camdist ? camviewdist : camdist;
  // Something came between, or nothing is in the way and the eye is where
  // the camera is: the eye is at the wanted place at once.
  if (wanted <= shown) {
    camviewdist = free;
    return;
  }
  // The way has cleared: out again, a share of the way each step.
  camviewdist = shown + g * (wanted - shown) * kEase;
  if (wanted - camviewdist < kSnap) camviewdist = free;
}

void viewcameraposition(float* x, float* y, float* z) {
  SightLine().pointat(camviewdist < camdist ? camviewdist : camdist, x, y, z);
}
