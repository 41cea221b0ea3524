// The drawn track against the collision: a pilot flies a lap along the
// walls of each side, pressing into every one, and at every step the UFO's
// centre must lie on the floor drawn in its cell, keep its radius from every
// drawn wall and stay off the kerbs painted at the walls' feet; and every
// drawn wall must be reached, so none stands beyond where the UFO stops.
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drawn_track.h"
#include "game/play.h"
#include "game/textures.h"
#include "game/track.h"
#include "game_fixture.h"
#include "game_run.h"
#include "generic/input.h"
#include "wall_hug_pilot.h"

namespace zephlooptest {
namespace {

constexpr float kRadius = 0.05f;      // the UFO's collision circle
constexpr float kTouch = 0.003f;      // a wall counts as reached this near the circle
constexpr float kRounding = 2e-5f;    // float noise in the push-out and the turned meshes
constexpr int kMostSteps = 6000;      // a lap along a wall takes well under half of it

// The kerbs' red blocks, painted beyond the edge lines at the walls' feet.
bool kerbRed(uint32_t texel) {
  const uint32_t r = (texel >> 16) & 0xff, g = (texel >> 8) & 0xff, b = texel & 0xff;
  return r > 170 && g < 110 && b < 140;
}

uint32_t trackTexel(FlatPoint uv) {
  const Image& image = tracktexture_image;
  const uint32_t x = std::min(static_cast<uint32_t>(std::max(uv.x, 0.0f) * image.width), image.width - 1);
  const uint32_t y = std::min(static_cast<uint32_t>(std::max(uv.z, 0.0f) * image.height), image.height - 1);
  return image.data[y * image.width + x];
}

// What the steps broke: how often each rule, and the first time.
struct Findings {
  int count = 0;
  std::string first;

  void add(const std::string& what) {
    if (count++ == 0) first = what;
  }
};

class WallHugTest : public RaceTest {
 protected:
  static void SetUpTestSuite() {
    RunScript script;
    runZephloop(script);  // projectsetup: the meshes converted, the textures decoded
    pieces_ = drawnTrack();
  }

  void SetUp() override {
    RaceTest::SetUp();
    reached_.assign(pieces_.size(), {});
    for (size_t p = 0; p < pieces_.size(); p++) reached_[p].assign(pieces_[p].walls.size(), 1e9f);
  }

  // Flies one lap along the walls of a side, checking every step.
  void flyAlong(HugSide side) {
    resetgame();
    offFloor_ = intoWall_ = onKerb_ = Findings{};
    WallHugPilot pilot(side);
    int steps = 0;
    for (; steps < kMostSteps && !pilot.done(); steps++) {
      paddata[0] = pilot.steer();
      play();
      check(steps);
    }
    EXPECT_TRUE(pilot.done()) << "the pilot came to the end of its line within " << kMostSteps << " steps";
    EXPECT_EQ(lapcount, 1) << "it flew the lap forwards";
    EXPECT_EQ(offFloor_.count, 0) << offFloor_.first;
    EXPECT_EQ(intoWall_.count, 0) << intoWall_.first;
    EXPECT_EQ(onKerb_.count, 0) << onKerb_.first;
  }

  void check(int step) {
    const FlatPoint ufo = {playerposx, playerposz};
    const int32_t cellx = trackcell(ufo.x), cellz = trackcell(ufo.z);
    std::ostringstream where;
    where << "step " << step << ": UFO at " << ufo.x << ", " << ufo.z << " in cell " << cellx << ", " << cellz;
    bool onPiece = false;
    for (size_t p = 0; p < pieces_.size(); p++) {
      const DrawnPiece& piece = pieces_[p];
      if (std::abs(piece.cellx - cellx) > 1 || std::abs(piece.cellz - cellz) > 1) continue;
      for (size_t w = 0; w < piece.walls.size(); w++) {
        const float d = distanceToSegment(ufo, piece.walls[w]);
        reached_[p][w] = std::min(reached_[p][w], d);
        if (d < kRadius - kRounding) {
          intoWall_.add(where.str() + ", " + std::to_string(d) + " from a wall of the piece in " +
                        std::to_string(piece.cellx) + ", " + std::to_string(piece.cellz));
        }
      }
      if (piece.cellx != cellx || piece.cellz != cellz) continue;
      onPiece = true;
      const std::optional<FlatPoint> uv = floorTexcoordAt(piece, ufo);
      if (!uv) {
        offFloor_.add(where.str() + ": beyond the drawn walls, off the floor");
      } else if (kerbRed(trackTexel(*uv))) {
        onKerb_.add(where.str() + ": over a kerb, beyond the painted edge of the lane");
      }
    }
    if (!onPiece) offFloor_.add(where.str() + ": a cell without a piece");
  }

  static std::vector<DrawnPiece> pieces_;
  std::vector<std::vector<float>> reached_;  // the nearest the centre came to each wall
  Findings offFloor_, intoWall_, onKerb_;
};

std::vector<DrawnPiece> WallHugTest::pieces_;

// Straights: 6 x 7 floor quads, 7 wall quads a side. Turns: 7 x 7 floor
// quads less the corner post's, 7 wall quads on each outer side, 2 round the post.
TEST_F(WallHugTest, TheDrawnTrackHasItsPiecesAndWalls) {
  ASSERT_EQ(pieces_.size(), 46u);
  for (const DrawnPiece& piece : pieces_) {
    const bool straight = track[piece.cellx][piece.cellz] <= 4;
    EXPECT_EQ(piece.floor.size(), straight ? 84u : 96u) << piece.cellx << ", " << piece.cellz;
    EXPECT_EQ(piece.walls.size(), straight ? 14u : 16u) << piece.cellx << ", " << piece.cellz;
  }
}

TEST_F(WallHugTest, AlongEveryWallTheUfoStaysOnTheDrawnTrackAndReachesEachWall) {
  for (HugSide side : {HugSide::right, HugSide::left}) {
    SCOPED_TRACE(side == HugSide::right ? "along the right walls" : "along the left walls");
    flyAlong(side);
  }
  int walls = 0;
  for (size_t p = 0; p < pieces_.size(); p++) {
    for (size_t w = 0; w < pieces_[p].walls.size(); w++) {
      walls++;
      const WallSegment& wall = pieces_[p].walls[w];
      EXPECT_LE(reached_[p][w], kRadius + kTouch)
          << "the wall from " << wall.a.x << ", " << wall.a.z << " to " << wall.b.x << ", " << wall.b.z
          << " (piece in " << pieces_[p].cellx << ", " << pieces_[p].cellz << ") was never reached";
    }
  }
  EXPECT_EQ(walls, 38 * 14 + 8 * 16);
}

}  // namespace
}  // namespace zephlooptest
