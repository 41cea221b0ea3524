// What Maskopol's frames send to the GPU: the title screen and the HUD
// laid out on a virtual screen 550 units high, the circle of city cells
// around the hero, and the hero blended between two poses.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/characters.h"
#include "game/drawworld.h"
#include "game/gamestate.h"
#include "game/genworldgrid.h"
#include "game/text.h"
#include "game/tiles.h"
#include "recorded_run.h"
#include "hero_defaultmesh.h"
#include "hero_standingmesh.h"
#include "hero_walking1mesh.h"
#include "trace_quads.h"

namespace maskopoltest {
namespace {

using gametest::quadsIn;
using gametest::TracedQuad;

// The texture coordinates of the first corner of every triangle sent.
std::vector<std::pair<float, float>> triangleCorners(const std::vector<GpuTraceCall>& calls) {
  std::vector<std::pair<float, float>> corners;
  int vertex = 0;
  for (const GpuTraceCall& call : calls) {
    if (call.name == "realityVertexBegin") vertex = 0;
    if (call.name != "realityTexCoord2f") continue;
    if (vertex % 3 == 0) corners.push_back({static_cast<float>(call.args[0]), static_cast<float>(call.args[1])});
    vertex++;
  }
  return corners;
}

float left(const TracedQuad& q) { return std::min(q.x[0], q.x[3]); }
float top(const TracedQuad& q) { return std::min(q.y[2], q.y[0]); }

// The text of the glyph quads whose top edge is at y, read back from their
// texture coordinates, left to right.
std::string textAt(const std::vector<TracedQuad>& quads, float y, float fromX) {
  std::string text;
  for (const TracedQuad& q : quads) {
    if (top(q) != y || left(q) < fromX) continue;
    for (int g = 0; g < fontcells; g++) {
      if (q.u[0] == fonttexturecoords[0][g][0] && q.v[0] == fonttexturecoords[0][g][1]) {
        text.push_back(static_cast<char>(g + 32));
      }
    }
  }
  return text;
}

TEST(TitleScreen, FillsTheScreenAndCentresThePictureAndLine) {
  const std::vector<TracedQuad> quads = quadsIn(recordedRun().title);
  ASSERT_GT(quads.size(), 20u);
  const float w = 550.0f * 1280.0f / 720.0f;
  EXPECT_NEAR(quads[0].x[1], 977.8f, 0.05f);  // the background over the whole screen
  EXPECT_FLOAT_EQ(quads[0].x[1], w);
  EXPECT_FLOAT_EQ(left(quads[1]), (w - 504) * 0.5f);
  EXPECT_FLOAT_EQ(top(quads[1]), 193.5f);
  EXPECT_FLOAT_EQ(left(quads[2]), w * 0.5f - 90.0f);  // "P" of "Press X to play"
  EXPECT_EQ(textAt(quads, 368.5f, 0), "PressXtoplay");
}

TEST(GameFlow, FramesOfTheTitleThePlayAndTheGameOver) {
  const RecordedRun& run = recordedRun();
  EXPECT_EQ(run.state[1], 1);  // state 0 passes, nothing drawn
  EXPECT_EQ(run.state[2], 2);  // X pressed: the title is still drawn this frame
  EXPECT_FALSE(quadsIn(run.title).empty());
  EXPECT_EQ(run.state[3], 2);
  // The frame that ends the game still draws the world, then the flow is
  // back at the title with the last score.
  EXPECT_EQ(run.state[4], 1);
  EXPECT_EQ(run.score[4], 17);
  EXPECT_GT(triangleCorners(run.gameover).size(), 10u);
  EXPECT_FLOAT_EQ(playerhealth, 100.0f);
}

TEST(Hud, FrameAndValuesSitWhereTheLayoutSays) {
  const std::vector<TracedQuad> quads = quadsIn(recordedRun().title);
  // The frame's border quad right after the title line's 12 glyphs.
  const TracedQuad& border = quads[2 + 12];
  EXPECT_FLOAT_EQ(left(border), 18.0f);
  EXPECT_FLOAT_EQ(border.x[1], 252.0f);
  EXPECT_FLOAT_EQ(top(border), 28.0f);
  EXPECT_FLOAT_EQ(border.y[0], 120.0f);
  EXPECT_EQ(textAt(quads, 30, 0), "highscore:0");
  EXPECT_EQ(textAt(quads, 81, 0), "health:100");   // 99.2 rounds up
  EXPECT_EQ(textAt(quads, 98, 0), "energy:0");
  EXPECT_EQ(textAt(quads, 81, 150), "100");
  // Right-aligned: the value's last glyph ends at 240.
  float lastRight = 0;
  for (const TracedQuad& q : quads)
    if (top(q) == 81.0f) lastRight = std::max(lastRight, q.x[1]);
  EXPECT_FLOAT_EQ(lastRight, 240.0f);
}

TEST(DrawWorld, DrawsTheCircleOfCellsCloserThanThirty) {
  const std::vector<std::pair<float, float>> corners = triangleCorners(recordedRun().play);
  int sidewalk = 0, street = 0;
  for (auto [u, v] : corners) {
    if (v > 0.125f) continue;  // the hero and the HUD sample elsewhere
    if (u >= 0.375f && u <= 0.5f) sidewalk++;
    if (u <= 0.125f) street++;
  }
  EXPECT_EQ(sidewalk, 2);
  EXPECT_EQ(street, 0);
}

TEST(DrawWorld, DrawsThePeopleOfTheSquareWithinTheCircle) {
  int zombie = 0, robot = 0;
  for (auto [u, v] : triangleCorners(recordedRun().play)) {
    if (u > 0.5f && u < 0.75f && v > 0.75f) zombie++;
    if (u > 0.75f && v > 0.5f && v < 0.75f) robot++;
  }
  EXPECT_GT(zombie, 0);
  EXPECT_EQ(robot, 0);
}

TEST(DrawWorld, HeroHalfwayBetweenTwoPosesIsTheAverage) {
  std::vector<float> blended(hero_defaultvertexcount * 3);
  blendpose(blended.data(), hero_standingvertexarray, hero_walking1vertexarray, 0.5f, hero_defaultvertexcount);
  for (int32_t i = 0; i < hero_defaultvertexcount * 3; i++) {
    EXPECT_FLOAT_EQ(blended[i], 0.5f * hero_standingvertexarray[i] + 0.5f * hero_walking1vertexarray[i]);
  }
  blendpose(blended.data(), hero_standingvertexarray, hero_walking1vertexarray, 0.0f, hero_defaultvertexcount);
  EXPECT_EQ(0, std::memcmp(blended.data(), hero_standingvertexarray, blended.size() * sizeof(float)));
}

}  // namespace
}  // namespace maskopoltest
