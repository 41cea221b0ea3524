/*
 * Builds the tile tables: for each type a vertex count, four vertex arrays and one array of
 * texture coordinates. setuptiles first links the mesh assets, then makes the turned copies from
 * them, and last changes the texture coordinates inside the assets themselves. Turning keeps the
 * vertex order, which is why one coordinate array fits all four rotations.
 */
#include "game/tiles.h"

#include <cstdlib>

#include "generic/genericsettings.h"
#include "generic/roundedtrig.h"
#include "tile0mesh.h"
#include "tile10mesh.h"
#include "tile11mesh.h"
#include "tile12mesh.h"
#include "tile13mesh.h"
#include "tile14mesh.h"
#include "tile15mesh.h"
#include "tile16mesh.h"
#include "tile17mesh.h"
#include "tile18mesh.h"
#include "tile1mesh.h"
#include "tile2mesh.h"
#include "tile3mesh.h"
#include "tile4mesh.h"
#include "tile5mesh.h"
#include "tile6mesh.h"
#include "tile7mesh.h"
#include "tile8mesh.h"
#include "tile9mesh.h"

int32_t tilevertexcount[tiletypecount];
float* tilevertexarray[tiletypecount][4];
float* tiletexturearray[tiletypecount];

namespace {

struct TileAsset {
  int32_t* count;
  float* vertices;
  float* texcoords;
};

// The position in this list is the tile type, so the order has to follow the tiletype constants.
// Counts are held by address and read when setuptiles runs.
const TileAsset kTileAssets[tiletypecount] = {
    {&tile0vertexcount, tile0vertexarray, tile0texturearray},
    {&tile1vertexcount, tile1vertexarray, tile1texturearray},
    {&tile2vertexcount, tile2vertexarray, tile2texturearray},
    {&tile3vertexcount, tile3vertexarray, tile3texturearray},
    {&tile4vertexcount, tile4vertexarray, tile4texturearray},
    {&tile5vertexcount, tile5vertexarray, tile5texturearray},
    {&tile6vertexcount, tile6vertexarray, tile6texturearray},
    {&tile7vertexcount, tile7vertexarray, tile7texturearray},
    {&tile8vertexcount, tile8vertexarray, tile8texturearray},
    {&tile9vertexcount, tile9vertexarray, tile9texturearray},
    {&tile10vertexcount, tile10vertexarray, tile10texturearray},
    {&tile11vertexcount, tile11vertexarray, tile11texturearray},
    {&tile12vertexcount, tile12vertexarray, tile12texturearray},
    {&tile13vertexcount, tile13vertexarray, tile13texturearray},
    {&tile14vertexcount, tile14vertexarray, tile14texturearray},
    {&tile15vertexcount, tile15vertexarray, tile15texturearray},
    {&tile16vertexcount, tile16vertexarray, tile16texturearray},
    {&tile17vertexcount, tile17vertexarray, tile17texturearray},
    {&tile18vertexcount, tile18vertexarray, tile18texturearray},
};

// A copy of the tile's vertices turned about the vertical axis by r x 90 degrees.
float* turnedcopy(int32_t t, int32_t r) {
  const int32_t count = tilevertexcount[t];
  // Room for at least one vertex, because malloc of 0 bytes may return null for an empty tile.
  float* turned = static_cast<float*>(std::malloc(sizeof(float) * 3 * (count > 0 ? count : 1)));
  const float angle = static_cast<float>((r * 90) * 0.0174532925);
  const float s = fsin(angle);
  const float c = fcos(angle);
  const float* source = tilevertexarray[t][0];
  for (int32_t i = 0; i < count; i++) {
    const float x = source[i * 3], y = source[i * 3 + 1], z = source[i * 3 + 2];
    // For r = 1, s is about 1 and c about 0, so a vertex at (1, 0, 0) goes to (0, 0, -1).
    turned[i * 3] = z * s + x * c;
    turned[i * 3 + 1] = y;
    turned[i * 3 + 2] = z * c - x * s;
  }
  return turned;
}

// Moves one coordinate of a corner a little towards the other two corners'
// side, so that no triangle samples the neighbouring picture of the atlas.
float inset1(float value, float otherA, float otherB, float inset) {
  // With an inset of 0.001 and corners at 0.25, 0.25 and 0.5, the low ones become 0.251 and the
  // high one 0.499. The margin of 1.5 insets keeps a corner that is lower by a mere hair from
  // counting as the low side.
  if (value < otherA - 1.5f * inset || value < otherB - 1.5f * inset) return value + inset;
  return value - inset;
}

void insettexture(int32_t t, float inset) {
  float* uv = tiletexturearray[t];
  // Three vertices in a row form a triangle; one or two left over stay as they are. The work is
  // done in place, so later corners are compared with ones that have already moved.
  for (int32_t k = 0; k + 2 < tilevertexcount[t]; k += 3) {
    for (int32_t c = 0; c < 3; c++) {
      float* corner = uv + (k + c) * 2;
      const float* a = uv + (k + (c + 1) % 3) * 2;
      const float* b = uv + (k + (c + 2) % 3) * 2;
      corner[0] = inset1(corner[0], a[0], b[0], inset);
      corner[1] = inset1(corner[1], a[1], b[1], inset);
    }
  }
}

}  // namespace

void setuptiles() {
  for (int32_t t = 0; t < tiletypecount; t++) {
    tilevertexarray[t][0] = kTileAssets[t].vertices;
    tiletexturearray[t] = kTileAssets[t].texcoords;
    tilevertexcount[t] = *kTileAssets[t].count;
  }
  for (int32_t t = 0; t < tiletypecount; t++) {
    for (int32_t r = 1; r <= 3; r++) tilevertexarray[t][r] = turnedcopy(t, r);
  }
  // Smaller mipmap levels average over more of the atlas, so neighbouring pictures reach further
  // in and the inset is doubled.
  const float inset = mipmapping == 1 ? 0.002f : 0.001f;
  for (int32_t t = 0; t < tiletypecount; t++) {
    if (tilevertexcount[t] > 2) insettexture(t, inset);
  }
  // Mirrors v about 0.5, so 0.2 becomes 0.8. It runs once per tile, not per rotation: four flips
  // of the shared array would cancel out.
  for (int32_t t = 0; t < tiletypecount; t++) {
    for (int32_t i = 0; i < tilevertexcount[t]; i++) {
      tiletexturearray[t][i * 2 + 1] = 1.0f - tiletexturearray[t][i * 2 + 1];
    }
  }
}
