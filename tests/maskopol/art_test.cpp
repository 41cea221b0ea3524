// Maskopol's art as the game decodes and uses it: the HUD image's patches
// and title corner at their regions, the tile meshes' sizes and heights,
// and the characters built to their documented sizes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "bigmonster_standingmesh.h"
#include "game/characters.h"
#include "game/hudregions.h"
#include "game/tiles.h"
#include "hero_defaultmesh.h"
#include "hero_flyingmesh.h"
#include "hero_standingmesh.h"
#include "recorded_run.h"
#include "robot_standingmesh.h"
#include "tile0mesh.h"
#include "tile11mesh.h"
#include "tile12mesh.h"
#include "tile13mesh.h"
#include "tile14mesh.h"
#include "tile16mesh.h"
#include "tile18mesh.h"
#include "tile1mesh.h"
#include "tile2mesh.h"
#include "tile3mesh.h"
#include "tile6mesh.h"
#include "tile8mesh.h"
#include "zombie_standingmesh.h"
#include "zombie_walking1mesh.h"
#include "zombie_walking2mesh.h"

namespace maskopoltest {
namespace {

uint32_t hudTexel(int x, int y) {
  recordedRun();  // decodes the images
  return hudtexture_image.data[static_cast<size_t>(y) * hudtexture_image.width + x];
}

// Every texel of the rectangle (right and bottom excluded) and a ring of
// `ring` texels around it has the colour of its first texel.
void expectSolid(const char* name, int left, int top, int right, int bottom, int ring) {
  const uint32_t colour = hudTexel(left, top);
  for (int y = top - ring; y < bottom + ring; y++)
    for (int x = left - ring; x < right + ring; x++) ASSERT_EQ(hudTexel(x, y), colour) << name << " at " << x << "," << y;
}

TEST(HudImage, PatchesAreSolidWithARing) {
  recordedRun();  // decodes the images, also when this test runs alone
  ASSERT_EQ(hudtexture_image.width, 512u);
  ASSERT_EQ(hudtexture_image.height, 512u);
  expectSolid("frame fill", 500, 70, 505, 75, 1);
  expectSolid("frame border", 500, 490, 505, 495, 1);
  expectSolid("title background", 4, 292, 6, 296, 1);
  EXPECT_NE(hudTexel(500, 70), hudTexel(500, 490));
  // The title picture is more than its background colour.
  int other = 0;
  for (int x = 4; x < 508; x++) other += hudTexel(x, 360) != hudTexel(4, 292) ? 1 : 0;
  EXPECT_GT(other, 300);
}

TEST(HudImage, GlyphsLieInsideTheirRegions) {
  // 'M' (code 77) in row 1, column 13: ink inside the 12 x 20 region, none in the border.
  const int cellx = 13 * 16, celly = 32;
  int ink = 0;
  for (int y = celly; y < celly + 32; y++) {
    for (int x = cellx; x < cellx + 16; x++) {
      const bool inside = x >= cellx + 2 && x < cellx + 14 && y >= celly + 6 && y < celly + 26;
      const uint32_t alpha = hudTexel(x, y) >> 24;
      if (!inside) {
        EXPECT_EQ(alpha, 0u) << x << "," << y;
      }
      if (inside && alpha > 128) ink++;
    }
  }
  EXPECT_GT(ink, 60);
}

struct Bounds {
  float minx = std::numeric_limits<float>::max(), maxx = -minx, miny = minx, maxy = -minx, minz = minx, maxz = -minx;
};

Bounds boundsOf(const float* v, int32_t count) {
  Bounds b;
  for (int32_t i = 0; i < count; i++) {
    b.minx = std::min(b.minx, v[i * 3]);
    b.maxx = std::max(b.maxx, v[i * 3]);
    b.miny = std::min(b.miny, v[i * 3 + 1]);
    b.maxy = std::max(b.maxy, v[i * 3 + 1]);
    b.minz = std::min(b.minz, v[i * 3 + 2]);
    b.maxz = std::max(b.maxz, v[i * 3 + 2]);
  }
  return b;
}

TEST(TileMeshes, CountsAndHeightsAsDocumented) {
  struct Case {
    const char* name;
    int32_t count, expected;
    const float* vertices;
    float miny, maxy;
  };
  const Case cases[] = {
      {"tile0", tile0vertexcount, 0, tile0vertexarray, 0, 0},
      {"tile1 roof", tile1vertexcount, 6, tile1vertexarray, 5, 5},
      {"tile2 top corner", tile2vertexcount, 18, tile2vertexarray, -5, 5},
      {"tile3 top wall", tile3vertexcount, 12, tile3vertexarray, -5, 5},
      {"tile6 middle wall", tile6vertexcount, 6, tile6vertexarray, -5, 5},
      {"tile8 bottom corner", tile8vertexcount, 12, tile8vertexarray, -5, 5},
      {"tile11 sidewalk", tile11vertexcount, 6, tile11vertexarray, -5, -5},
      {"tile12 one curb", tile12vertexcount, 12, tile12vertexarray, -15, -5},
      {"tile13 corner curbs", tile13vertexcount, 18, tile13vertexarray, -15, -5},
      {"tile14 street", tile14vertexcount, 6, tile14vertexarray, -6, -6},
      {"tile16 water", tile16vertexcount, 6, tile16vertexarray, -7, -7},
      {"tile18 two curbs", tile18vertexcount, 18, tile18vertexarray, -15, -5},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.count, c.expected) << c.name;
    if (c.count == 0) continue;
    const Bounds b = boundsOf(c.vertices, c.count);
    EXPECT_FLOAT_EQ(b.miny, c.miny) << c.name;
    EXPECT_FLOAT_EQ(b.maxy, c.maxy) << c.name;
    EXPECT_GE(b.minx, -5.0f) << c.name;
    EXPECT_LE(b.maxx, 5.0f) << c.name;
    EXPECT_GE(b.minz, -5.0f) << c.name;
    EXPECT_LE(b.maxz, 5.0f) << c.name;
  }
  // Walls of rotation 0 face +z; one-curb sidewalks have the curb on -x.
  EXPECT_FLOAT_EQ(boundsOf(tile6vertexarray, 6).minz, 5.0f);
  EXPECT_FLOAT_EQ(boundsOf(tile12vertexarray + 18, 6).maxx, -5.0f);
}

TEST(SetupTiles, TurnedCopiesCarryMinusXToPlusZ) {
  recordedRun();  // runs setuptiles once
  // Tile 12's curb face (vertices 6 to 11) lies on -x in rotation 0, on +z
  // in rotation 1, +x in 2 and -z in 3.
  const struct {
    int rotation, axis;
    float value;
  } cases[] = {{0, 0, -5.0f}, {1, 2, 5.0f}, {2, 0, 5.0f}, {3, 2, -5.0f}};
  for (const auto& c : cases) {
    for (int v = 6; v < 12; v++) {
      EXPECT_NEAR(tilevertexarray[tiletype_sidewalk1sided][c.rotation][v * 3 + c.axis], c.value, 1e-5f)
          << "rotation " << c.rotation << " vertex " << v;
    }
  }
  EXPECT_EQ(tilevertexarray[tiletype_sidewalk1sided][0], tile12vertexarray);
  EXPECT_EQ(tilevertexcount[tiletype_buildingtopcorner], 18);
}

TEST(SetupTiles, TextureCornersMoveInsideTheirPictureAndCountFromTheTop) {
  recordedRun();
  // The plain sidewalk samples the picture at x 384-512, y 0-128 of the
  // 1024 x 1024 world image; every corner moves 0.001 inwards.
  const float* uv = tiletexturearray[tiletype_sidewalk0sided];
  for (int i = 0; i < 6; i++) {
    const float u = uv[i * 2], v = uv[i * 2 + 1];
    EXPECT_TRUE(std::fabs(u - 0.376f) < 1e-6f || std::fabs(u - 0.499f) < 1e-6f) << "corner " << i << " u " << u;
    EXPECT_TRUE(std::fabs(v - 0.001f) < 1e-6f || std::fabs(v - 0.124f) < 1e-6f) << "corner " << i << " v " << v;
  }
}

TEST(PeopleFrames, KeysAndSingleFloatBlendsFillEntriesZeroToEighty) {
  recordedRun();  // runs projectsetup once
  const float* keys[5] = {zombie_standingvertexarray, zombie_walking1vertexarray, zombie_standingvertexarray,
                          zombie_walking2vertexarray, zombie_standingvertexarray};
  for (int k = 0; k < 5; k++) EXPECT_EQ(zombievertexarray[20 * k], keys[k]) << "key " << k;
  for (int k = 0; k < 4; k++) {
    for (int j = 1; j <= 19; j++) {
      const float t = static_cast<float>(j) / 20.0f;
      const float* entry = zombievertexarray[20 * k + j];
      ASSERT_NE(entry, nullptr);
      for (int i = 0; i < 372 * 3; i += 97) {
        ASSERT_EQ(entry[i], (1.0f - t) * keys[k][i] + t * keys[k + 1][i]) << k << "," << j << "," << i;
      }
    }
  }
  for (int e = 81; e < personframecount; e++) {
    EXPECT_EQ(zombievertexarray[e], nullptr);
    EXPECT_EQ(robotvertexarray[e], nullptr);
  }
  EXPECT_NE(bigmonstervertexarray[79], nullptr);
}

TEST(CharacterMeshes, SizesAsDocumented) {
  struct Case {
    const char* name;
    const float* vertices;
    int32_t count, expected;
    float minheight, maxheight;
  };
  const Case cases[] = {
      {"hero", hero_standingvertexarray, hero_defaultvertexcount, 408, 5.5f, 6.4f},
      {"zombie", zombie_standingvertexarray, zombie_standingvertexcount, 372, 6.8f, 7.8f},
      {"big monster", bigmonster_standingvertexarray, bigmonster_standingvertexcount, 372, 14.0f, 16.0f},
      {"robot", robot_standingvertexarray, robot_standingvertexcount, 372, 7.0f, 8.5f},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.count, c.expected) << c.name;
    const Bounds b = boundsOf(c.vertices, c.count);
    EXPECT_NEAR(b.miny, 0.0f, 0.1f) << c.name << ": feet at 0";
    EXPECT_GE(b.maxy, c.minheight) << c.name;
    EXPECT_LE(b.maxy, c.maxheight) << c.name;
  }
  // The flying hero leans forward: he reaches further along +x than up.
  const Bounds flying = boundsOf(hero_flyingvertexarray, hero_defaultvertexcount);
  EXPECT_GT(flying.maxx - flying.minx, flying.maxy - flying.miny);
}

}  // namespace
}  // namespace maskopoltest
