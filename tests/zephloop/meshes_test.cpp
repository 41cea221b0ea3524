// The meshes as the game draws them: their vertex counts, the conversion
// done once, the pieces' walls where the solid blocks begin, floors facing
// up, and the texture the right way up through the whole chain (generator,
// OBJ, mesh tool, projectsetup's flip, the decoded texture).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "game/meshes.h"
#include "game/textures.h"
#include "game_run.h"

namespace zephlooptest {
namespace {

struct Mesh {
  const char* name;
  int32_t count;
  const float* vertices;
  const float* texcoords;
};

Mesh straight() { return {"track", trackvertexcount, trackvertexarray, tracktexturearray}; }
Mesh turnLeft() { return {"trackturnl", trackturnlvertexcount, trackturnlvertexarray, trackturnltexturearray}; }
Mesh turnRight() { return {"trackturnr", trackturnrvertexcount, trackturnrvertexarray, trackturnrtexturearray}; }

// The texel of an image under a converted texture coordinate.
uint32_t texelAt(const Image& image, float u, float v) {
  const uint32_t x = static_cast<uint32_t>(std::floor(u * image.width));
  const uint32_t y = static_cast<uint32_t>(std::floor(v * image.height));
  return image.data[std::min(y, image.height - 1) * image.width + std::min(x, image.width - 1)];
}
int red(uint32_t c) { return (c >> 16) & 0xff; }
int green(uint32_t c) { return (c >> 8) & 0xff; }
int blue(uint32_t c) { return c & 0xff; }

class MeshesTest : public ::testing::Test {
 protected:
  // The game's set-up (textures decoded, meshes converted) by one frame.
  static void SetUpTestSuite() {
    RunScript script;
    runZephloop(script);
  }
};

TEST_F(MeshesTest, TheVertexCountsAreTheGamesWorkload) {
  EXPECT_EQ(trackvertexcount, 420);
  EXPECT_EQ(trackturnlvertexcount, 474);
  EXPECT_EQ(trackturnrvertexcount, 474);
  EXPECT_EQ(ufovertexcount, 4971);
}

TEST_F(MeshesTest, TheConversionRunsOnceWhateverTheSetUps) {
  ASSERT_TRUE(meshesconverted());
  const std::vector<float> before(trackvertexarray, trackvertexarray + 3 * trackvertexcount);
  const std::vector<float> uvBefore(ufotexturearray, ufotexturearray + 2 * ufovertexcount);
  RunScript again;
  runZephloop(again);
  EXPECT_EQ(std::vector<float>(trackvertexarray, trackvertexarray + 3 * trackvertexcount), before);
  EXPECT_EQ(std::vector<float>(ufotexturearray, ufotexturearray + 2 * ufovertexcount), uvBefore);
}

TEST_F(MeshesTest, PiecesFillOneCellAndTheUfoItsCircle) {
  for (const Mesh& mesh : {straight(), turnLeft(), turnRight()}) {
    float low = 1, high = -1, lowY = 1, highY = -1;
    for (int32_t i = 0; i < mesh.count; i++) {
      for (int axis : {0, 2}) {
        low = std::min(low, mesh.vertices[3 * i + axis]);
        high = std::max(high, mesh.vertices[3 * i + axis]);
      }
      lowY = std::min(lowY, mesh.vertices[3 * i + 1]);
      highY = std::max(highY, mesh.vertices[3 * i + 1]);
    }
    EXPECT_FLOAT_EQ(low, -0.5f) << mesh.name;
    EXPECT_FLOAT_EQ(high, 0.5f) << mesh.name;
    EXPECT_LT(highY, 0.1f) << mesh.name << ": the walls stay below the UFO's hover height";
    EXPECT_GT(lowY, -0.1f) << mesh.name;
  }
  float reach = 0;
  for (int32_t i = 0; i < ufovertexcount; i++) {
    reach = std::max(reach, std::hypot(ufovertexarray[3 * i], ufovertexarray[3 * i + 2]));
  }
  EXPECT_GT(reach, 0.04f);
  EXPECT_LT(reach, 0.06f);
}

// Wall vertices (above the floor) stand where the solid blocks begin: at or
// beyond 0.4 from the middle, on the sides the piece has walls.
TEST_F(MeshesTest, WallsStandWhereTheBlocksBegin) {
  struct Case {
    Mesh mesh;
    float mirror;  // 1 for the right turn's layout, -1 for the left turn's
  };
  float floorY = 1;
  for (int32_t i = 0; i < trackvertexcount; i++) floorY = std::min(floorY, trackvertexarray[3 * i + 1]);
  for (int32_t i = 0; i < trackvertexcount; i++) {
    if (trackvertexarray[3 * i + 1] <= floorY + 0.03f) continue;
    EXPECT_GE(std::fabs(trackvertexarray[3 * i]), 0.4f - 1e-6f) << "straight vertex " << i;
  }
  for (const Case& c : {Case{turnRight(), 1.0f}, Case{turnLeft(), -1.0f}}) {
    for (int32_t i = 0; i < c.mesh.count; i++) {
      const float x = c.mirror * c.mesh.vertices[3 * i], y = c.mesh.vertices[3 * i + 1], z = c.mesh.vertices[3 * i + 2];
      if (y <= floorY + 0.03f) continue;
      const bool outer = x >= 0.4f - 1e-6f || z >= 0.4f - 1e-6f;
      const bool post = x <= -0.4f + 1e-6f && z <= -0.4f + 1e-6f;
      EXPECT_TRUE(outer || post) << c.mesh.name << " vertex " << i << " at " << x << ", " << z;
    }
  }
}

TEST_F(MeshesTest, FloorsFaceUp) {
  for (const Mesh& mesh : {straight(), turnLeft(), turnRight()}) {
    const float floorY = mesh.vertices[1];  // the first triangles are floor
    int floors = 0;
    for (int32_t t = 0; t < mesh.count / 3; t++) {
      const float* a = mesh.vertices + 9 * t;
      if (a[1] != floorY || a[4] != floorY || a[7] != floorY) continue;
      floors++;
      // y of (b - a) x (c - a): positive when counter-clockwise seen from above.
      const float crossY = (a[5] - a[2]) * (a[6] - a[0]) - (a[3] - a[0]) * (a[8] - a[2]);
      EXPECT_GT(crossY, 0.0f) << mesh.name << " triangle " << t;
    }
    EXPECT_GE(floors, 84) << mesh.name;
  }
}

TEST_F(MeshesTest, TheWallTopsShowTheLightStripAndTheFeetTheDarkBase) {
  for (const Mesh& mesh : {straight(), turnLeft(), turnRight()}) {
    float top = -1, foot = 1;
    for (int32_t i = 0; i < mesh.count; i++) {
      top = std::max(top, mesh.vertices[3 * i + 1]);
      foot = std::min(foot, mesh.vertices[3 * i + 1]);
    }
    int tops = 0, feet = 0;
    for (int32_t i = 0; i < mesh.count; i++) {
      const uint32_t texel = texelAt(tracktexture_image, mesh.texcoords[2 * i], mesh.texcoords[2 * i + 1]);
      if (mesh.vertices[3 * i + 1] == foot) {
        feet++;
        EXPECT_LT(red(texel) + green(texel) + blue(texel), 150) << mesh.name << " vertex " << i;
      }
      // A wall face's top corner: on the top, and its texel is on the face.
      if (mesh.vertices[3 * i + 1] == top && mesh.texcoords[2 * i + 1] < 0.75f && mesh.texcoords[2 * i + 1] > 0.5f) {
        tops++;
        EXPECT_GT(blue(texel), 200) << mesh.name << " vertex " << i;
        EXPECT_LT(red(texel), 160) << mesh.name << " vertex " << i;
      }
    }
    EXPECT_GT(feet, 20) << mesh.name;
    EXPECT_GT(tops, 20) << mesh.name;
  }
}

TEST_F(MeshesTest, TheUfosDomeIsOnTopAndItsEnginesAtTheBack) {
  int poles = 0;
  for (int32_t i = 0; i < ufovertexcount; i++) {
    if (ufovertexarray[3 * i] != 0.0f || ufovertexarray[3 * i + 2] != 0.0f) continue;
    poles++;
    const uint32_t texel = texelAt(ufotexture_image, ufotexturearray[2 * i], ufotexturearray[2 * i + 1]);
    if (ufovertexarray[3 * i + 1] > 0) {
      EXPECT_GT(green(texel), red(texel)) << "the glass dome at the top";
    } else {
      EXPECT_GT(red(texel), green(texel)) << "the engine ring underneath";
    }
  }
  EXPECT_EQ(poles, 2 * 48);
  // The nozzles' glow: the patch right of the engine casing in the lower rows.
  int nozzles = 0;
  for (int32_t i = 0; i < ufovertexcount; i++) {
    const float u = ufotexturearray[2 * i], v = ufotexturearray[2 * i + 1];
    if (v > 0.75f && u > 0.25f && u < 0.5f) {
      nozzles++;
      EXPECT_GT(ufovertexarray[3 * i + 2], 0.03f) << "behind the saucer, facing the chase camera";
    }
  }
  EXPECT_EQ(nozzles, 2 * 16 * 3);
}

}  // namespace
}  // namespace zephlooptest
