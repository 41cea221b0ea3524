// What a frame of Zephloop sends to the GPU and what comes out: one
// triangle mesh per track piece in grid order and the UFO last with its own
// texture, then the HUD; and the picture at the start at 1280 x 720.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/track.h"
#include "game_run.h"
#include "video/display.h"

namespace zephlooptest {
namespace {

struct Draw {
  int primitive = 0;
  int vertices = 0;
};

// Every begin/end pair of the calls: its primitive and the vertices sent.
std::vector<Draw> drawsIn(const std::vector<GpuTraceCall>& calls) {
  std::vector<Draw> draws;
  for (const GpuTraceCall& call : calls) {
    if (call.name == "realityVertexBegin") draws.push_back({static_cast<int>(call.args[0]), 0});
    if (call.name == "realityVertex4f" && !draws.empty()) draws.back().vertices++;
  }
  return draws;
}

TEST(DrawWorld, EveryPieceThenTheUfoThenTheHud) {
  std::vector<GpuTraceCall> calls;
  RunScript script;
  script.trace = true;
  script.afterFrame = [&](int64_t, const std::vector<GpuTraceCall>& frameCalls) { calls = frameCalls; };
  runZephloop(script);
  const std::vector<Draw> draws = drawsIn(calls);
  int meshes = 0, quads = 0;
  for (const Draw& draw : draws) {
    if (draw.primitive == 5) meshes++;
    if (draw.primitive == 8) quads++;
  }
  EXPECT_EQ(meshes, 46 + 1) << "one mesh per piece of the route, and the UFO";
  const int hudCharacters = 20 + 17 + 27 + 30;
  EXPECT_EQ(quads, hudCharacters);
  // The UFO is the last mesh; the HUD's quads come after it.
  int lastMesh = -1, firstQuad = -1;
  for (int i = 0; i < static_cast<int>(draws.size()); i++) {
    if (draws[i].primitive == 5) lastMesh = i;
    if (draws[i].primitive == 8 && firstQuad < 0) firstQuad = i;
  }
  EXPECT_LT(lastMesh, firstQuad);
  EXPECT_GT(draws[lastMesh].vertices, 300) << "most of the UFO faces the camera";
}

uint32_t pixel(const video::Frame& picture, int x, int y) { return picture.pixels[y * picture.pitchWords + x] & 0xffffff; }

TEST(DrawWorld, TheStartPictureShowsTrackUfoAndHud) {
  std::vector<uint32_t> pixels;
  int width = 0, height = 0;
  RunScript script;
  script.frames = 2;  // the picture after the first step
  script.onPicture = [&](const video::Frame& picture, uint64_t) {
    pixels.clear();
    for (int y = 0; y < picture.height; y++) {
      pixels.insert(pixels.end(), picture.pixels + y * picture.pitchWords, picture.pixels + y * picture.pitchWords + picture.width);
    }
    width = picture.width;
    height = picture.height;
  };
  runZephloop(script);
  ASSERT_EQ(width, 1280);
  ASSERT_EQ(height, 720);
  const video::Frame frame{pixels.data(), width, height, width};
  EXPECT_EQ(pixel(frame, 1000, 150), 0u) << "no sky: the clear colour";
  EXPECT_EQ(pixel(frame, 300, 300), 0u) << "no sky: the clear colour";
  EXPECT_NE(pixel(frame, 640, 470), 0u) << "the UFO in the lower middle";
  EXPECT_NE(pixel(frame, 640, 700), 0u) << "the track under it";
  int lit = 0;  // the HUD's letters in its top-left corner
  for (int y = 40; y < 150; y++)
    for (int x = 40; x < 480; x++) lit += (pixel(frame, x, y) & 0xff) > 200;
  EXPECT_GT(lit, 2000);
}

}  // namespace
}  // namespace zephlooptest
