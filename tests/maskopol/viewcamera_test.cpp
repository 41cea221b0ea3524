// The eye the world is drawn from: on the line of sight behind the hero's
// head, never beyond the first wall, roof, block or ground along it, pulled
// in at once and eased back out; and, with the setting "original-camera",
// the camera of the rules unchanged. The eye is read back from the
// framework's camera matrix that drawworld built.
#include <cmath>
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "game/drawworld.h"
#include "game/gamestate.h"
#include "game/people.h"
#include "game/play.h"
#include "game/viewcamera.h"
#include "generic/3dfunctions.h"
#include "generic/genericsettings.h"
#include "generic/roundedtrig.h"
#include "hero_fixture.h"
#include "recorded_run.h"

namespace maskopoltest {
namespace {

struct Eye {
  double x, y, z;
};

// The modelview of set3dcamera is R x T(-eye): eye = -R^T x t.
Eye drawnEye() {
  const float* m = cammodelviewmatrix;
  double eye[3];
  for (int i = 0; i < 3; i++) {
    double sum = 0;
    for (int r = 0; r < 3; r++) sum += static_cast<double>(m[i * 4 + r]) * m[12 + r];
    eye[i] = -sum;
  }
  return {eye[0], eye[1], eye[2]};
}

// A building block of cells x0..x1, z0..z1 (inclusive), `levels` storeys:
// hollow inside, with a roof on its top level, as the generator leaves one.
void block(int32_t x0, int32_t z0, int32_t x1, int32_t z1, int32_t levels) {
  for (int32_t x = x0; x <= x1; x++) {
    for (int32_t z = z0; z <= z1; z++) {
      worldgrid[x][0][z][0] = tiletype_nothing;
      if (levels > 1) worldgrid[x][levels - 1][z][0] = tiletype_buildingtoproofcenter;
    }
  }
}

// The ground of an open (walkable) cell, as the collision has it.
float groundOf(int32_t x, int32_t z) {
  const int32_t t = typeAt(x, z);
  return t == tiletype_street || t == tiletype_streetwithline ? -6.0f : -5.0f;
}

int32_t cellOf(double position) { return static_cast<int32_t>(std::floor((position + 5) / 10)); }

// True when every cell within `margin` of the eye is walkable and the eye
// is above its ground by more than the margin.
bool inOpenCell(const Eye& e, double margin) {
  for (int32_t x = cellOf(e.x - margin); x <= cellOf(e.x + margin); x++) {
    for (int32_t z = cellOf(e.z - margin); z <= cellOf(e.z + margin); z++) {
      if (bumpgrid[x][z] != 0 || e.y <= groundOf(x, z) + margin) return false;
    }
  }
  return true;
}

// Distance of the eye behind the head along the line of sight, and how far
// it lies off that line.
void alongLine(const Eye& e, double* behind, double* off) {
  const double hx = playerxpos, hy = playerypos + 5.75, hz = playerzpos;
  const double dx = std::cos(camxang) * std::cos(camyang), dy = std::sin(camxang),
               dz = std::cos(camxang) * std::sin(camyang);
  const double vx = hx - e.x, vy = hy - e.y, vz = hz - e.z;
  *behind = vx * dx + vy * dy + vz * dz;
  const double ox = vx - *behind * dx, oy = vy - *behind * dy, oz = vz - *behind * dz;
  *off = std::sqrt(ox * ox + oy * oy + oz * oz);
}

class ViewCameraTest : public HeroTest {
 protected:
  void SetUp() override {
    recordedRun();  // the game's set-up: tiles, textures, characters
    HeroTest::SetUp();
    std::memset(personcount, 0, sizeof personcount);
    totalpersoncount = 0;
    camviewdist = camviewreach;
    originalcamera = 0;
  }
  void TearDown() override { originalcamera = 0; }

  // One step of play and the frame's drawing.
  void step() {
    play(gamespeed);
    drawworld();
  }
};

struct Placement {
  const char* name;
  void (*city)();
  float x, y, z;         // the hero's feet
  float yaw, pitch;      // camyang, camxang
  double nearest;        // the eye is at least this far behind the head
};

const Placement kPlacements[] = {
    // A block whose face is 5 units behind the hero, x 945 to 985.
    {"wall behind the hero", [] { block(95, 90, 98, 110, 3); }, 990.0f, -5.0f, 1000.0f, 0.0f, 0.0f, 4.0},
    // A street three cells wide between two blocks, the way back along it clear.
    {"street between blocks",
     [] {
       fillCells(80, 99, 120, 101, tiletype_street);
       block(80, 90, 120, 97, 4);
       block(80, 103, 120, 110, 4);
     },
     1000.0f, -6.0f, 1000.0f, 0.0f, 0.0f, 29.99},
    // The line passes the block's corner (985, 985) and enters its +z face.
    {"past a block's corner", [] { block(90, 90, 98, 98, 3); }, 1000.0f, -5.0f, 1000.0f, 0.7f, 0.0f, 20.0},
    // Pitch at +20 degrees: the rules' camera is 4.5 under the street.
    {"pitch +20 over a street", [] { fillCells(80, 80, 120, 120, tiletype_street); }, 1000.0f, -6.0f, 1000.0f, 0.0f,
     0.34906584f, 14.0},
    // The rules' camera is above the roof of a two-storey block, but the
    // block's wall is between it and the hero.
    {"wall between the hero and a camera over a roof", [] { block(95, 90, 98, 110, 2); }, 995.0f, -5.0f, 1000.0f,
     0.0f, -0.6f, 10.0},
};

TEST_F(ViewCameraTest, TheDrawnEyeIsInTheOpenOnTheLineOfSight) {
  for (const Placement& c : kPlacements) {
    fillWorld(tiletype_sidewalk0sided);
    c.city();
    genworldbumpgrid();
    playerxpos = c.x;
    playerypos = c.y;
    playerzpos = c.z;
    playerxgridpos = static_cast<int32_t>((c.x + 5) / 10);
    playerzgridpos = static_cast<int32_t>((c.z + 5) / 10);
    camyang = c.yaw;
    camxang = c.pitch;
    camdist = 30.0f;
    camviewdist = camviewreach;
    step();
    const Eye eye = drawnEye();
    EXPECT_TRUE(inOpenCell(eye, 0.1)) << c.name << ": eye at " << eye.x << ", " << eye.y << ", " << eye.z;
    double behind = 0, off = 0;
    alongLine(eye, &behind, &off);
    EXPECT_LT(off, 1e-3) << c.name;
    EXPECT_GE(behind, c.nearest) << c.name;
    EXPECT_LE(behind, camdist + 1e-3) << c.name;
    // The rules' camera is still where step 18 puts it.
    EXPECT_EQ(camxpos, playerxpos - camdist * fcos(camxang) * fcos(camyang)) << c.name;
    EXPECT_EQ(camypos, playerypos + 5.75f - camdist * fsin(camxang)) << c.name;
    EXPECT_EQ(camzpos, playerzpos - camdist * fcos(camxang) * fsin(camyang)) << c.name;
  }
}

TEST_F(ViewCameraTest, PullsInAtOnceAndEasesBackOutWhenTheWayClears) {
  block(95, 90, 98, 110, 3);
  genworldbumpgrid();
  playerxpos = 990.0f;
  playerxgridpos = 99;
  step();
  double behind = 0, off = 0;
  alongLine(drawnEye(), &behind, &off);
  EXPECT_LT(behind, 5.0) << "pulled in front of the wall in the first frame";
  // The block goes: the eye moves back out a little every frame, never
  // jumping, until it is the rules' camera again.
  fillWorld(tiletype_sidewalk0sided);
  genworldbumpgrid();
  double last = behind;
  int frames = 0;
  for (; frames < 200 && behind < camdist - 1e-3; frames++) {
    step();
    alongLine(drawnEye(), &behind, &off);
    EXPECT_GT(behind, last) << "frame " << frames;
    EXPECT_LT(behind - last, 4.0) << "frame " << frames;
    last = behind;
  }
  EXPECT_GT(frames, 5);
  EXPECT_LT(frames, 200);
  EXPECT_EQ(camviewdist < camdist ? camviewdist : camdist, camdist);
}

// The camera matrices of a set3dcamera call from the rules' camera, as
// drawworld makes it.
void rulesCameraMatrices(float* modelview, float* projection) {
  set3dcamera(camxpos, camypos, camzpos, -camxang, camyang + 1.570796325f, camzang, 50, screena, 0.1f, 10000);
  std::memcpy(modelview, cammodelviewmatrix, sizeof cammodelviewmatrix);
  std::memcpy(projection, camprojectionmatrix, sizeof camprojectionmatrix);
}

TEST_F(ViewCameraTest, TheOriginalCameraSettingDrawsFromTheRulesCameraExactly) {
  block(95, 90, 98, 110, 3);
  genworldbumpgrid();
  playerxpos = 990.0f;
  playerxgridpos = 99;
  for (int32_t setting : {1, 0}) {
    originalcamera = setting;
    step();
    float drawn[16], drawnprojection[16], rules[16], rulesprojection[16];
    std::memcpy(drawn, cammodelviewmatrix, sizeof drawn);
    std::memcpy(drawnprojection, camprojectionmatrix, sizeof drawnprojection);
    rulesCameraMatrices(rules, rulesprojection);
    const bool same = std::memcmp(drawn, rules, sizeof drawn) == 0;
    EXPECT_EQ(same, setting == 1) << "setting " << setting;
    EXPECT_EQ(0, std::memcmp(drawnprojection, rulesprojection, sizeof drawnprojection));
  }
}

}  // namespace
}  // namespace maskopoltest
