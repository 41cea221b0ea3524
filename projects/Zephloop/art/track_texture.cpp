// Build-time generator of Zephloop's track texture (512 x 512 RGBA):
//
//   zephloop_trackart OUT.png
//
// Dark blue asphalt with white edge lines, red and white kerbs along the
// walls and an amber dashed middle line, for the straight and for the
// turn; magenta and pink hazard stripes under a cyan light strip for the
// wall faces; the wall tops. Where each surface lies is in track_layout.h.
// The picture is a pure function of this code.

#include <cmath>
#include <cstdio>
#include <string>

#include "paint.h"
#include "tools/artkit/image.h"
#include "tools/artkit/png_file.h"
#include "track_layout.h"

namespace {

using namespace trackart;

const uint32_t kAsphalt = paint::rgb(30, 32, 58);
const uint32_t kEdgeWhite = paint::rgb(232, 236, 255);
const uint32_t kKerbRed = paint::rgb(226, 40, 72);
const uint32_t kKerbWhite = paint::rgb(240, 240, 248);
const uint32_t kAmber = paint::rgb(255, 180, 24);
const uint32_t kGridCyan = paint::rgb(60, 120, 170);
const uint32_t kNeonCyan = paint::rgb(60, 236, 255);
const uint32_t kStripePink = paint::rgb(255, 48, 150);
const uint32_t kStripeViolet = paint::rgb(70, 16, 96);
const uint32_t kWallFoot = paint::rgb(26, 10, 36);
const uint32_t kLedgeMetal = paint::rgb(44, 48, 86);

constexpr double kLineHalf = 0.011;    // half width of the painted lines, in cells
constexpr double kSoft = 0.004;        // their soft edge
constexpr double kDashes = 4;          // dashes and kerb blocks per cell of length
constexpr double kKerbWidth = 0.06;    // beyond the edge line, towards the wall

uint32_t asphalt(int tx, int ty) { return paint::shade(kAsphalt, 0.92 + 0.16 * paint::noise(tx, ty)); }

// Kerb blocks alternate red and white along the track.
uint32_t kerb(double along) {
  return std::fmod(along * 2 * kDashes + 100.0, 2.0) < 1.0 ? kKerbRed : kKerbWhite;
}

bool dashOn(double along) { return std::fmod(along * kDashes + 100.25, 1.0) < 0.5; }

// The markings of a lane whose middle line is at `offset` 0, edges at
// +-kEdgeLine and kerbs beyond them, measured `along` the lane in cells.
uint32_t lane(uint32_t ground, double offset, double along) {
  const double side = std::fabs(offset);
  uint32_t c = ground;
  // A faint cross line every quarter cell: the eye reads the speed from it.
  const double cross = std::fabs(std::fmod(along * kDashes + 100.0, 1.0) - 0.5);
  c = art::mixColor(c, kGridCyan, 0.35 * paint::smoothStep(0.485, 0.495, cross));
  c = art::mixColor(c, kerb(along), paint::band(side, kEdgeLine + kLineHalf + kKerbWidth / 2, kKerbWidth / 2, kSoft));
  c = art::mixColor(c, kEdgeWhite, paint::band(side, kEdgeLine, kLineHalf, kSoft));
  if (dashOn(along)) c = art::mixColor(c, kAmber, paint::band(offset, 0.0, kLineHalf * 0.8, kSoft));
  return c;
}

void paintStraightFloor(art::Image& image) {
  for (int ty = static_cast<int>(kStraightFloor.y0); ty < kStraightFloor.y1; ty++) {
    for (int tx = static_cast<int>(kStraightFloor.x0); tx < kStraightFloor.x1; tx++) {
      const double x = straightFloorX(tx + 0.5), z = straightFloorZ(ty + 0.5);
      image.at(tx, ty) = lane(asphalt(tx, ty), x, z + kCellHalf);
    }
  }
}

// The turn's lane turns square, as its walls do (the solid blocks are
// square): measured from the corner post at (-0.5, -0.5), the across
// offset is the larger of the two distances, so the edge lines and kerbs
// run along the outer walls and round the post, meeting at the diagonal.
// Along the lane the leg at the -x side counts from 0 there and the leg at
// the -z side up to 1 there, so the dashes and kerbs meet the straights'
// as before and the middle line runs on through the corner.
void paintTurnFloor(art::Image& image) {
  for (int ty = static_cast<int>(kTurnFloor.y0); ty < kTurnFloor.y1; ty++) {
    for (int tx = static_cast<int>(kTurnFloor.x0); tx < kTurnFloor.x1; tx++) {
      const double x = turnFloorX(tx + 0.5) + kCellHalf, z = turnFloorZ(ty + 0.5) + kCellHalf;
      const bool minusZLeg = x >= z;
      const double offset = (minusZLeg ? x : z) - kCellHalf;
      const double along = minusZLeg ? 1.0 - z : x;
      image.at(tx, ty) = lane(asphalt(tx, ty), offset, along);
    }
  }
}

// The wall face: a cyan light strip along the top, pink and violet hazard
// stripes leaning with the direction of travel, a dark foot.
void paintWallFace(art::Image& image) {
  const double floorRow = wallV(kFloorY);
  for (int ty = static_cast<int>(kWallFace.y0); ty < kWallFace.y1; ty++) {
    for (int tx = static_cast<int>(kWallFace.x0); tx < kWallFace.x1; tx++) {
      const double row = ty + 0.5 - kWallFace.y0;
      const bool pink = std::fmod(tx + ty + 1024.0, 32.0) < 16.0;
      uint32_t c = paint::shade(pink ? kStripePink : kStripeViolet, 0.9 + 0.1 * paint::noise(tx, ty));
      c = art::mixColor(c, kNeonCyan, 1.0 - paint::smoothStep(14.0, 18.0, row));
      c = art::mixColor(c, paint::rgb(255, 255, 255), 0.6 * paint::band(row, 7.0, 2.0, 2.0));
      c = art::mixColor(c, kWallFoot, paint::smoothStep(floorRow - 26 - kWallFace.y0, floorRow - 18 - kWallFace.y0, row));
      image.at(tx, ty) = c;
    }
  }
}

// The wall top: the cyan strip at the corridor's edge, then dark metal.
void paintLedge(art::Image& image) {
  for (int ty = static_cast<int>(kLedge.y0); ty < kLedge.y1; ty++) {
    const double across = (ty + 0.5 - ledgeV(0)) / (ledgeV(1) - ledgeV(0));
    for (int tx = static_cast<int>(kLedge.x0); tx < kLedge.x1; tx++) {
      uint32_t c = paint::shade(kLedgeMetal, 0.9 + 0.1 * paint::noise(tx, ty));
      c = art::mixColor(c, kNeonCyan, 1.0 - paint::smoothStep(0.22, 0.3, across));
      image.at(tx, ty) = c;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zephloop_trackart OUT.png\n");
    return 2;
  }
  art::Image image = art::makeImage(static_cast<int>(kTextureSize), static_cast<int>(kTextureSize), 0);
  paintStraightFloor(image);
  paintTurnFloor(image);
  paintWallFace(image);
  paintLedge(image);
  std::string error;
  if (!art::writePngFile(argv[1], image, error)) {
    std::fprintf(stderr, "zephloop_trackart: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
