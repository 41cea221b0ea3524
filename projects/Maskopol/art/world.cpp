// Build-time generator of Maskopol's world image (1024 x 1024): the city's
// tile pictures in cells of 128 x 128 (atlas_layout.h) and the four
// characters' pictures, each a grid of 4 x 4 patches of 64 x 64 in its
// quarter of x 512-1024, y 512-1024. This file is the art's source.
//
//   maskopol_world OUT.png
//
// The picture is a pure function of this code: the same bytes every build.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "atlas_layout.h"
#include "paint.h"
#include "tools/artkit/color.h"
#include "tools/artkit/png_file.h"
#include "tools/artkit/shapes.h"

namespace {

using namespace maskopol_art;
using art::argb;

// Edge of a tile cell in texels. The tile painters take x and y from 0 to T - 1, so T - n counts n
// texels back from the right or bottom edge.
constexpr int T = kTileCell;

// A cell's picture drawn by a function of the texel inside the cell.
void paintCell(art::Image& image, Cell cell, const std::function<uint32_t(int x, int y)>& texel) {
  // The cell's column and row are scaled to texels here, so painters work in local coordinates.
  // Cell {7, 1} fills x 896-1023 and y 128-255; a column above 7 would fall outside the 1024-texel
  // width.
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) image.at(cell.column * T + x, cell.row * T + y) = texel(x, y);
}

// ---- Ground ----

constexpr uint32_t kAsphalt = argb(255, 62, 64, 70);
constexpr uint32_t kPaving = argb(255, 168, 164, 156);
constexpr uint32_t kCurbStone = argb(255, 196, 192, 184);

// Two layers of noise: a grain of at most 0.07 either way per texel, and lighter specks. Dividing
// by 3 gives a block of 3 x 3 texels one sample, and about 7 % of the blocks pass 0.93. The speck
// seed is offset so that specks don't follow the grain.
uint32_t asphalt(int x, int y, uint32_t seed) {
  const double n = noise(x, y, seed) - 0.5;
  const double speck = noise(x / 3, y / 3, seed + 7) > 0.93 ? 0.12 : 0.0;
  return shade(kAsphalt, n * 0.14 + speck);
}

uint32_t street(int x, int y) { return asphalt(x, y, 11); }

// The street's centre line runs along the picture's vertical (the world's
// z in rotation 0): a dashed yellow line.
uint32_t streetLine(int x, int y) {
  // Measured from 63.5, the middle between texels 63 and 64, the line covers x 61 to 66. Dashes
  // are 40 rows long with gaps of 24; that period of 64 fits the cell twice, so the dashes carry
  // on evenly from one tile to the next.
  const bool dash = std::abs(x - 63.5) < 3.5 && (y % 64) < 40;
  const uint32_t base = asphalt(x, y, 12);
  return dash ? shade(argb(255, 236, 198, 64), (noise(x, y, 13) - 0.5) * 0.1) : base;
}

// The product of two slanted sine waves gives patches of light and dark instead of straight
// stripes. Where it passes 0.82, near the peaks, a fixed 0.35 is added, which makes hard-edged
// glints on top of the soft swell.
uint32_t water(int x, int y) {
  const double waves = std::sin((x + y * 0.5) * 0.19) * std::sin((y - x * 0.3) * 0.13);
  const double glint = waves > 0.82 ? 0.35 : 0.0;
  return shade(argb(255, 36, 92, 140), waves * 0.09 + glint + (noise(x, y, 21) - 0.5) * 0.05);
}

// Paving slabs of 32 texels with dark joints.
uint32_t paving(int x, int y) {
  // Columns 31 and 32 are both joint, so a joint is two texels wide. Column 127 of one tile and
  // column 0 of the next form such a pair too, which keeps the slab pattern whole across tiles.
  const bool joint = x % 32 == 0 || y % 32 == 0 || x % 32 == 31 || y % 32 == 31;
  // Whole-number division gives all texels of a slab the same sample, so slabs differ in tone by
  // up to 0.05 either way.
  const double slab = (noise(x / 32, y / 32, 31) - 0.5) * 0.1;
  const uint32_t c = shade(kPaving, slab + (noise(x, y, 32) - 0.5) * 0.08);
  return joint ? shade(c, -0.3) : c;
}

// A curb stone band of 14 texels at the edges given.
uint32_t curbedPaving(int x, int y, bool left, bool bottom, bool right) {
  // With T at 128, the right band starts at x 114 and the bottom band at y 114. The outer two
  // texels of a band are lightened and the two next to the paving darkened. Both can apply where
  // bands meet: at x 0, y 114 with left and bottom set, the stone is first lightened, then
  // darkened.
  const int band = 14;
  const bool inLeft = left && x < band, inRight = right && x >= T - band, inBottom = bottom && y >= T - band;
  if (inLeft || inRight || inBottom) {
    const bool edge = (inLeft && x < 2) || (inRight && x >= T - 2) || (inBottom && y >= T - 2);
    const bool inner = (inLeft && x >= band - 2) || (inRight && x < T - band + 2) || (inBottom && y < T - band + 2);
    uint32_t c = shade(kCurbStone, (noise(x, y, 41) - 0.5) * 0.06);
    if (edge) c = shade(c, 0.15);
    if (inner) c = shade(c, -0.35);
    return c;
  }
  return paving(x, y);
}

// The curb's side: the stone's face at the top, then a dark earth band.
uint32_t curbFace(int x, int y) {
  // The last term is subtracted, so its -0.15 lightens the top two rows: -0.1 + 0.15 gives 0.05
  // before noise. The rows below them stay at -0.1 down to row 15.
  if (y < 16) return shade(kCurbStone, -0.1 + (noise(x, y, 51) - 0.5) * 0.06 - (y < 2 ? -0.15 : 0.0));
  return shade(argb(255, 70, 66, 60), -0.2 + (noise(x, y, 52) - 0.5) * 0.1);
}

// ---- Buildings ----

constexpr uint32_t kBrick = argb(255, 150, 74, 56);
constexpr uint32_t kStone = argb(255, 196, 176, 140);
constexpr uint32_t kGlass = argb(255, 64, 104, 140);
constexpr uint32_t kFrame = argb(255, 226, 222, 210);

// Bricks are 16 x 8 texels including mortar, and odd rows are shifted by half a brick. At x 8, y 8
// the row is 1 and x + 8 is 16, so a vertical joint falls there, while row 0 has its joints at x 0
// and 16. The brick's own column and row feed one noise sample, so a brick has a single tone under
// its grain.
uint32_t brick(int x, int y) {
  const int row = y / 8;
  const int bx = (x + (row % 2) * 8) / 16;
  const bool mortar = y % 8 == 0 || (x + (row % 2) * 8) % 16 == 0;
  if (mortar) return shade(argb(255, 190, 180, 166), (noise(x, y, 61) - 0.5) * 0.1);
  return shade(kBrick, (noise(bx, row, 62) - 0.5) * 0.22 + (noise(x, y, 63) - 0.5) * 0.08);
}

// The right and bottom limits are exclusive, so boxes that share a limit neither overlap nor leave
// a gap.
bool inBox(int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x < x1 && y >= y0 && y < y1; }

// A window with a light frame, sill, and a glass pane with a reflection.
uint32_t window(int x, int y, int x0, int y0, int x1, int y1, uint32_t wallColour, uint32_t seed) {
  // Tests run from the outside in, and the first match wins. The sill lies below the box and
  // reaches 4 texels past its sides, so it must come before the test that returns the wall colour
  // for everything outside the box.
  if (inBox(x, y, x0 - 4, y1, x1 + 4, y1 + 5)) return shade(kStone, y == y1 ? 0.2 : -0.1);  // sill
  if (!inBox(x, y, x0, y0, x1, y1)) return wallColour;
  if (!inBox(x, y, x0 + 4, y0 + 4, x1 - 4, y1 - 4)) return shade(kFrame, -0.05 + (x == x0 || y == y0 ? -0.3 : 0.0));
  const int mid = (x0 + x1) / 2;
  if (std::abs(x - mid) < 2 || std::abs(y - (y0 + y1) / 2) < 2) return kFrame;
  // The sample depends on the box's corner and the seed, not on the texel, so all texels asked
  // with the same box and seed agree on whether the light is on.
  const bool lit = noise(x0, y0, seed) > 0.6;
  const uint32_t pane = lit ? argb(255, 236, 206, 120) : kGlass;
  // Diagonal bands, 8 texels out of every 40, form the reflection. The second term darkens the
  // glass downwards, by 0.2 at 50 rows below y0.
  const double reflect = ((x - x0) + (y1 - y)) % 40 < 8 ? 0.18 : 0.0;
  return shade(pane, reflect + (y - y0) * -0.004);
}

// Floor bands: a stone cornice on the top floor, a ledge between floors.
uint32_t storey(int x, int y, bool top, bool bottom, int windows, bool shop) {
  // The wall is worked out first because window needs it as the colour around its frame. Cornice,
  // ledge and plinth return before any opening is considered, so they run unbroken across the
  // storey.
  uint32_t wall = brick(x, y);
  if (top && y < 14) return shade(kStone, (y < 3 ? 0.2 : 0.0) + (y > 10 ? -0.25 : 0.0) + (noise(x, y, 71) - 0.5) * 0.06);
  if (!bottom && y >= T - 6) return shade(kStone, y == T - 6 ? 0.2 : -0.1);
  if (bottom && y >= T - 10) return shade(argb(255, 110, 104, 96), (noise(x, y, 72) - 0.5) * 0.1);  // plinth
  if (shop) {
    if (inBox(x, y, 0, 14, T, 26)) return shade(argb(255, 40, 120, 96), y == 14 ? 0.25 : 0.0);  // awning sign
    // The seed changes at x 64, under the middle bar (x 63-65), so the left and right panes can be
    // lit independently. Since the box test admits the window's own box alone, no sill is drawn
    // and rows 114 to 117 stay brick.
    if (inBox(x, y, 10, 34, T - 10, T - 14)) return window(x, y, 10, 34, T - 10, T - 14, wall, 81 + x / 64);
    return wall;
  }
  // A count other than 2 leaves a blank wall. On the top floor the windows start 8 rows lower to
  // clear the cornice. Splitting at x 64 works because the sills stay in their halves: the left
  // one ends at x 55 and the right one begins at x 72.
  if (windows == 2) {
    const int top0 = top ? 34 : 26;
    if (x < 64) return window(x, y, 14, top0, 52, 96, wall, 91);
    return window(x, y, 76, top0, 114, 96, wall, 92);
  }
  return wall;
}

// Corner pillars of stone on both edges.
uint32_t cornerStorey(int x, int y, bool top, bool bottom) {
  // The pillars return before storey is asked, so ledge and plinth stop at them and the cornice
  // has to be repeated here. The inner column of a pillar, x 11 or 116, is darkened to set it off
  // from the brick.
  if (x < 12 || x >= T - 12) {
    if (top && y < 14) return shade(kStone, y < 3 ? 0.2 : 0.0);
    const bool joint = y % 24 == 0;
    return shade(kStone, (joint ? -0.25 : 0.0) + (x == 11 || x == T - 12 ? -0.3 : 0.0) + (noise(x, y, 101) - 0.5) * 0.06);
  }
  return storey(x, y, top, bottom, 0, false);
}

// Boxes are tested from the lintel inwards, so a later test can assume the texel is inside the
// earlier box. The outer and inner door boxes both end at T - 10, where the plinth begins; the
// frame therefore has a top and sides of 4 texels but no bottom.
uint32_t door(int x, int y) {
  const uint32_t wall = storey(x, y, false, true, 0, false);
  if (inBox(x, y, 34, 22, 94, 30)) return shade(kStone, y == 22 ? 0.2 : -0.05);  // lintel
  if (!inBox(x, y, 38, 30, 90, T - 10)) return wall;
  if (!inBox(x, y, 42, 34, 86, T - 10)) return shade(argb(255, 60, 40, 30), -0.1);  // frame
  if (inBox(x, y, 48, 40, 80, 70)) return shade(kGlass, ((x + y) % 30 < 6) ? 0.2 : 0.0);  // door window
  const bool plank = (x - 42) % 11 == 0;
  // The handle covers x 79-81 and y 82-86, and must be tested before the planks, which fill what
  // is left of the leaf.
  if (std::abs(x - 80) < 2 && std::abs(y - 84) < 3) return argb(255, 220, 190, 80);  // handle
  return shade(argb(255, 110, 62, 38), (plank ? -0.2 : 0.0) + (noise(x, y, 111) - 0.5) * 0.08);
}

uint32_t roof(int x, int y) {
  const bool edge = x < 6 || y < 6 || x >= T - 6 || y >= T - 6;
  if (edge) return shade(kStone, -0.15 + (noise(x, y, 121) - 0.5) * 0.06);
  const uint32_t tar = argb(255, 92, 92, 98);
  // The offset of 4 puts seams at 28, 60 and 92. The next one, at 124, is hidden by the stone
  // edge, which was returned first.
  const bool seam = (x + 4) % 32 == 0 || (y + 4) % 32 == 0;
  return shade(tar, (seam ? -0.15 : 0.0) + (noise(x, y, 122) - 0.5) * 0.12);
}

// The cells don't overlap, so the order of these calls doesn't matter. The flags in the lambdas
// are left, bottom, right for curbedPaving; top, bottom for cornerStorey; and top, bottom,
// windows, shop for storey.
void paintTiles(art::Image& image) {
  paintCell(image, kStreet, street);
  paintCell(image, kStreetLine, streetLine);
  paintCell(image, kWater, water);
  paintCell(image, kSidewalk, paving);
  paintCell(image, kSidewalkCurb, [](int x, int y) { return curbedPaving(x, y, true, false, false); });
  paintCell(image, kSidewalkCurbCorner, [](int x, int y) { return curbedPaving(x, y, true, true, false); });
  paintCell(image, kSidewalkCurbBoth, [](int x, int y) { return curbedPaving(x, y, true, false, true); });
  paintCell(image, kCurbFace, curbFace);
  paintCell(image, kRoof, roof);
  paintCell(image, kTopCorner, [](int x, int y) { return cornerStorey(x, y, true, false); });
  paintCell(image, kTopBlank, [](int x, int y) { return storey(x, y, true, false, 0, false); });
  paintCell(image, kTopWindow, [](int x, int y) { return storey(x, y, true, false, 2, false); });
  paintCell(image, kMiddleCorner, [](int x, int y) { return cornerStorey(x, y, false, false); });
  paintCell(image, kMiddleBlank, [](int x, int y) { return storey(x, y, false, false, 0, false); });
  paintCell(image, kMiddleWindow, [](int x, int y) { return storey(x, y, false, false, 2, false); });
  paintCell(image, kBottomCorner, [](int x, int y) { return cornerStorey(x, y, false, true); });
  paintCell(image, kBottomBlank, [](int x, int y) { return storey(x, y, false, true, 0, false); });
  paintCell(image, kDoor, door);
  paintCell(image, kBottomWindow, [](int x, int y) { return storey(x, y, false, true, 0, true); });
}

// ---- Characters ----

// Patch indices, as the mesh generator uses them.
enum PatchIndex {
  // The values are positions in the character's grid, counted row by row from 0, so inserting or
  // reordering names moves the pictures. The twelve names fill three rows, and each of the four
  // characters paints all of them.
  kFace, kHeadSide, kChest, kTorsoSide, kPelvisPatch, kUpperArmPatch, kForeArmPatch, kThighPatch,
  kShinPatch, kExtraPatch, kShinFront, kForeArmFront,
};

using PatchPainter = std::function<uint32_t(int x, int y)>;  // x, y in 0..63

// The index is split into a column (remainder) and a row (quotient). kShinFront is 10, which gives
// column 2, row 2, so for the hero at (512, 512) the patch starts at (640, 640).
void paintPatch(art::Image& image, int quarterX, int quarterY, int index, const PatchPainter& texel) {
  const int px = quarterX + (index % kPatchColumns) * kPatch, py = quarterY + (index / kPatchColumns) * kPatch;
  for (int y = 0; y < kPatch; ++y)
    for (int x = 0; x < kPatch; ++x) image.at(px + x, py + y) = texel(x, y);
}

// Flat colour with a darker rim, so boxes read as rounded at a distance.
PatchPainter rimmed(uint32_t colour, uint32_t seed) {
  // Colour and seed are captured by value because the returned painter is used after this function
  // has ended. The distance to the nearest edge is 0 on the outermost texels, so the dark rim is 4
  // texels wide.
  return [=](int x, int y) {
    const int d = std::min(std::min(x, 63 - x), std::min(y, 63 - y));
    return shade(colour, (d < 4 ? -0.25 : 0.0) + (noise(x, y, seed) - 0.5) * 0.05);
  };
}

// The face picture is seen on the head's front (+x) face: left of the
// picture is the hero's right... the picture is drawn as seen from in front.
void paintHero(art::Image& image) {
  const int qx = 512, qy = 512;
  const uint32_t skin = argb(255, 232, 184, 150), suit = argb(255, 36, 78, 188), mask = argb(255, 20, 20, 28);
  const uint32_t red = argb(255, 204, 34, 40), gold = argb(255, 250, 204, 48);
  paintPatch(image, qx, qy, kFace, [=](int x, int y) {
    if (y < 14) return shade(argb(255, 40, 30, 24), (noise(x, y, 201) - 0.5) * 0.2);  // hair
    if (y >= 20 && y < 36) {  // the mask band with white eye slits
      // The slits cover x 13-27 and 37-51 on rows 26 to 30, leaving mask above, below and between
      // them.
      const bool eye = (std::abs(x - 20) < 8 || std::abs(x - 44) < 8) && std::abs(y - 28) < 3;
      return eye ? argb(255, 250, 250, 250) : mask;
    }
    if (y >= 46 && y < 49 && std::abs(x - 32) < 9) return argb(255, 150, 70, 60);  // mouth
    return skin;
  });
  paintPatch(image, qx, qy, kHeadSide, [=](int x, int y) {
    if (y < 24) return shade(argb(255, 40, 30, 24), (noise(x, y, 202) - 0.5) * 0.2);
    // The mask ends at row 36 as it does on the face, but the hair comes down to its upper edge,
    // with no skin between.
    if (y < 36) return mask;
    return skin;
  });
  paintPatch(image, qx, qy, kChest, [=](int x, int y) {
    // An emblem: a gold diamond with a red M-like chevron on the blue suit.
    const double dx = std::abs(x - 31.5), dy = std::abs(y - 26.0);
    // Texels whose dx + dy is under 18 form the diamond, and the outer 3 stay gold as a rim. As dx
    // and dy are absolute, the red band is mirrored about both axes, and y < 34 cuts off its lower
    // part. At x 36, y 23, dx is 4.5 and dy 3, so dy is 0.3 from dx * 0.6 and the texel is red.
    if (dx + dy < 18) return (dx + dy < 15 && std::abs(dy - (dx * 0.6)) < 3.5 && y < 34) ? red : gold;
    if (y >= 56) return shade(gold, -0.1);  // belt
    return shade(suit, (noise(x, y, 203) - 0.5) * 0.06 - (x < 3 || x > 60 ? 0.2 : 0.0));
  });
  paintPatch(image, qx, qy, kTorsoSide, rimmed(suit, 204));
  // The first 10 rows repeat the shade of the chest's belt, so the belt is spread over two
  // patches.
  paintPatch(image, qx, qy, kPelvisPatch, [=](int x, int y) { return y < 10 ? shade(gold, -0.1) : shade(red, -0.05); });
  paintPatch(image, qx, qy, kUpperArmPatch, rimmed(suit, 205));
  paintPatch(image, qx, qy, kForeArmPatch, [=](int x, int y) { return y > 24 ? shade(red, (noise(x, y, 206) - 0.5) * 0.06) : suit; });
  paintPatch(image, qx, qy, kForeArmFront, [=](int x, int y) { return y > 24 ? shade(red, 0.05) : suit; });
  paintPatch(image, qx, qy, kThighPatch, rimmed(suit, 207));
  paintPatch(image, qx, qy, kShinPatch, [=](int x, int y) { return y > 20 ? shade(red, -0.1 + (y > 58 ? -0.3 : 0.0)) : suit; });
  // The boot starts 4 rows higher here than on kShinPatch, while the dark sole begins at row 59 on
  // both.
  paintPatch(image, qx, qy, kShinFront, [=](int x, int y) { return y > 16 ? shade(red, y > 58 ? -0.3 : 0.0) : suit; });
  paintPatch(image, qx, qy, kExtraPatch, [=](int x, int y) {  // the cape
    // The shading runs from about 0.13 lighter at the top to 0.12 darker at the bottom, with a
    // dark fold 2 texels wide every 16.
    return shade(red, (y - 32) * -0.004 + (x % 16 < 2 ? -0.12 : 0.0) + (noise(x, y, 208) - 0.5) * 0.04);
  });
}

void paintZombie(art::Image& image) {
  const int qx = 512, qy = 768;
  const uint32_t skin = argb(255, 128, 168, 96), shirt = argb(255, 120, 108, 84), pants = argb(255, 64, 70, 92);
  const uint32_t blood = argb(255, 120, 20, 20);
  paintPatch(image, qx, qy, kFace, [=](int x, int y) {
    if (y < 10) return shade(argb(255, 50, 56, 40), (noise(x, y, 301) - 0.5) * 0.4);  // thin hair
    const bool eye = (std::abs(x - 20) < 6 || std::abs(x - 44) < 6) && std::abs(y - 26) < 5;
    // Inside the dark socket, the 3 x 3 texels around the centre are red.
    if (eye) return std::abs(y - 26) < 2 && (std::abs(x - 20) < 2 || std::abs(x - 44) < 2) ? argb(255, 220, 40, 30) : argb(255, 30, 30, 24);
    if (y > 42 && y < 52 && std::abs(x - 32) < 14) return (x % 5 == 0) ? argb(255, 220, 210, 180) : argb(255, 40, 16, 16);  // teeth
    return shade(skin, (noise(x / 4, y / 4, 302) - 0.5) * 0.3);
  });
  paintPatch(image, qx, qy, kHeadSide, [=](int x, int y) { return shade(skin, (noise(x / 4, y / 4, 303) - 0.5) * 0.3); });
  // Builds a painter for torn cloth. One sample per 3 x 3 block decides between blood (about 10 %
  // of blocks), bare skin (about 8 %) and cloth. The cloth's grain uses seed + 1, which is why the
  // seeds passed below leave the following number free.
  auto ragged = [=](uint32_t c, uint32_t seed) {
    return [=](int x, int y) {
      const double n = noise(x / 3, y / 3, seed);
      if (n > 0.9) return blood;
      if (n < 0.08) return skin;
      return shade(c, (noise(x, y, seed + 1) - 0.5) * 0.2);
    };
  };
  paintPatch(image, qx, qy, kChest, ragged(shirt, 304));
  paintPatch(image, qx, qy, kTorsoSide, ragged(shirt, 306));
  paintPatch(image, qx, qy, kPelvisPatch, ragged(pants, 308));
  paintPatch(image, qx, qy, kUpperArmPatch, ragged(shirt, 310));
  paintPatch(image, qx, qy, kForeArmPatch, [=](int x, int y) { return shade(skin, (noise(x / 3, y / 3, 312) - 0.5) * 0.3); });
  paintPatch(image, qx, qy, kForeArmFront, [=](int x, int y) { return shade(skin, (noise(x / 3, y / 3, 313) - 0.5) * 0.3); });
  paintPatch(image, qx, qy, kThighPatch, ragged(pants, 314));
  // The cloth painter is built anew for each texel above the shoe. That changes nothing in the
  // picture, since its result depends on just the colour, the seed and the position.
  paintPatch(image, qx, qy, kShinPatch, [=](int x, int y) { return y > 52 ? argb(255, 50, 40, 30) : ragged(pants, 316)(x, y); });
  paintPatch(image, qx, qy, kShinFront, [=](int x, int y) { return y > 52 ? argb(255, 50, 40, 30) : ragged(pants, 318)(x, y); });
  paintPatch(image, qx, qy, kExtraPatch, ragged(shirt, 320));
}

void paintBigMonster(art::Image& image) {
  const int qx = 768, qy = 768;
  const uint32_t hide = argb(255, 132, 60, 150), belly = argb(255, 196, 140, 170), horn = argb(255, 236, 226, 196);
  // Big round scales: a darker rim at the bottom of each, staggered rows.
  auto scaly = [=](uint32_t c, uint32_t seed) {
    // Scales are 16 x 16 with odd rows shifted by 8. The rim is what lies more than 12.5 from a
    // point near the scale's top: in the middle it starts at sy 15, at the sides already at sy 13,
    // which gives the rounded lower edge. Apart from the rim, a scale grows lighter downwards,
    // from -0.08 to 0.10.
    return [=](int x, int y) {
      const int row = y / 16;
      const double sx = (x + (row % 2) * 8) % 16 - 7.5, sy = y % 16;
      const double rim = std::hypot(sx, sy - 2) > 12.5 ? -0.22 : 0.0;
      return shade(c, rim + sy * 0.012 - 0.08 + (noise(x, y, seed) - 0.5) * 0.06);
    };
  };
  paintPatch(image, qx, qy, kFace, [=](int x, int y) {
    const bool eye = (std::abs(x - 18) < 7 || std::abs(x - 46) < 7) && std::abs(y - 22) < 5;
    if (eye) return argb(255, 255, 230, 60);
    if (y > 38 && y < 54 && std::abs(x - 32) < 22) {
      const bool fang = (std::abs(x - 20) < 3 || std::abs(x - 44) < 3) && y < 48;
      return fang ? horn : argb(255, 60, 10, 20);
    }
    // The brow's centre line is y = 12 - 0.2 * |x - 32|: row 12 in the middle, row 6 at x 2. It
    // slopes down towards the nose, giving a frown.
    if (y < 14 && std::abs(y - 12 + std::abs(x - 32) * 0.2) < 3) return shade(hide, -0.4);  // brow
    return scaly(hide, 401)(x, y);
  });
  paintPatch(image, qx, qy, kHeadSide, scaly(hide, 402));
  // Both painters place scales by the same x and y, so the scales line up where belly meets hide
  // at x 13 and 51.
  paintPatch(image, qx, qy, kChest, [=](int x, int y) { return std::abs(x - 32) < 20 ? scaly(belly, 403)(x, y) : scaly(hide, 404)(x, y); });
  paintPatch(image, qx, qy, kTorsoSide, scaly(hide, 405));
  paintPatch(image, qx, qy, kPelvisPatch, scaly(hide, 406));
  paintPatch(image, qx, qy, kUpperArmPatch, scaly(hide, 407));
  paintPatch(image, qx, qy, kForeArmPatch, [=](int x, int y) { return y > 56 ? horn : scaly(hide, 408)(x, y); });  // claws
  paintPatch(image, qx, qy, kForeArmFront, [=](int x, int y) { return y > 56 ? horn : scaly(hide, 409)(x, y); });
  paintPatch(image, qx, qy, kThighPatch, scaly(hide, 410));
  paintPatch(image, qx, qy, kShinPatch, scaly(shade(hide, -0.15), 411));
  paintPatch(image, qx, qy, kShinFront, scaly(shade(hide, -0.1), 412));
  paintPatch(image, qx, qy, kExtraPatch, [=](int x, int y) { return shade(horn, -y * 0.006); });
}

void paintRobot(art::Image& image) {
  const int qx = 768, qy = 512;
  const uint32_t metal = argb(255, 170, 178, 190), dark = argb(255, 70, 76, 90), glow = argb(255, 80, 240, 255);
  // The dark outer 3 texels and the light 2 inside them look like a bevelled edge. Rivets are
  // single texels at 6, 22, 34, 50 and 62 in both directions; at 62 their 0.3 just cancels the
  // dark edge.
  auto plate = [=](uint32_t c, uint32_t seed) {
    return [=](int x, int y) {
      const int d = std::min(std::min(x, 63 - x), std::min(y, 63 - y));
      const bool rivet = (x % 28 == 6 || x % 28 == 22) && (y % 28 == 6 || y % 28 == 22);
      return shade(c, (d < 3 ? -0.3 : d < 5 ? 0.15 : 0.0) + (rivet ? 0.3 : 0.0) + (y - 32) * -0.004 +
                          (noise(x, y, seed) - 0.5) * 0.04);
    };
  };
  paintPatch(image, qx, qy, kFace, [=](int x, int y) {
    // Row 24 has the full glow, fading by 0.06 per row to -0.36 at the top row.
    if (y >= 18 && y < 30 && x >= 8 && x < 56) return shade(glow, std::abs(y - 24) * -0.06);  // visor
    if (y >= 40 && y < 50 && x >= 18 && x < 46) return (x % 4 < 2) ? dark : shade(metal, -0.2);  // grille
    return plate(metal, 501)(x, y);
  });
  paintPatch(image, qx, qy, kHeadSide, plate(metal, 502));
  paintPatch(image, qx, qy, kChest, [=](int x, int y) {
    // Adding x and y makes diagonal stripes, 3 texels bright and 3 dark, inside a panel of 24 x
    // 24.
    if (inBox(x, y, 20, 14, 44, 38)) return (x + y) % 6 < 3 ? shade(argb(255, 255, 80, 40), 0.1) : argb(255, 150, 40, 20);
    return plate(metal, 503)(x, y);
  });
  paintPatch(image, qx, qy, kTorsoSide, plate(metal, 504));
  paintPatch(image, qx, qy, kPelvisPatch, plate(dark, 505));
  paintPatch(image, qx, qy, kUpperArmPatch, plate(dark, 506));
  paintPatch(image, qx, qy, kForeArmPatch, plate(metal, 507));
  paintPatch(image, qx, qy, kForeArmFront, plate(metal, 508));
  paintPatch(image, qx, qy, kThighPatch, plate(dark, 509));
  paintPatch(image, qx, qy, kShinPatch, plate(metal, 510));
  paintPatch(image, qx, qy, kShinFront, plate(metal, 511));
  paintPatch(image, qx, qy, kExtraPatch, [=](int x, int y) { return y < 12 ? argb(255, 255, 60, 60) : dark; });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: maskopol_world OUT.png\n");
    return 2;
  }
  // Opaque black is the ground for what no painter covers, such as the lower-left quarter and the
  // fourth patch row of the characters. The painters write to separate areas, so their order is
  // free.
  art::Image image = art::makeImage(kWorldSize, kWorldSize, argb(255, 0, 0, 0));
  paintTiles(image);
  paintHero(image);
  paintZombie(image);
  paintBigMonster(image);
  paintRobot(image);
  std::string error;
  // Exit codes differ by cause, 2 for wrong arguments and 1 for a failed write, so a build step
  // can stop on either.
  if (!art::writePngFile(argv[1], image, error)) {
    std::fprintf(stderr, "maskopol_world: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
