// The six framed pictures that hang along the walk: a sunset at sea,
// mountains over a lake, a bowl of bananas, a zebra's portrait, a moonlit
// hill and an apple tree in spring, each in its own frame on a wire. Painted
// at their on-screen proportions, to be squeezed into 192 x 320.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "paint.h"
#include "regions.h"
#include "tools/artkit/color.h"

namespace sheet {
namespace {

// Computes every picture from formulas, with no stored artwork. paintFramedPicture draws the wire
// and nail, then walks the frame's rectangle and sends each texel either to frameTexel or, through
// scene, to one of six painters. A painter is a pure function that takes a point, measured from
// the top left of the frame's opening with y growing downwards, and returns its colour. Within a
// painter the layers go from back to front, so statement order decides what covers what. Shapes
// are signed distances: min joins them, max intersects them, and inside turns the result into a
// blend weight.
constexpr int kWidth = 256;  // 192 x 4 / 3
constexpr int kHeight = 320;
// The frame's outer and inner edges.
constexpr double kFrameLeft = 16, kFrameRight = 240, kFrameTop = 48, kFrameBottom = 314;
constexpr double kFrameWidth = 19;
constexpr double kInnerLeft = kFrameLeft + kFrameWidth, kInnerTop = kFrameTop + kFrameWidth;
// The opening is 224 - 38 = 186 wide and 266 - 38 = 228 high. The painters derive some heights
// from kInnerHeight but place most shapes with literal coordinates, so a change to the frame's
// size does not move those shapes along.
constexpr double kInnerWidth = kFrameRight - kFrameLeft - 2 * kFrameWidth;
constexpr double kInnerHeight = kFrameBottom - kFrameTop - 2 * kFrameWidth;

uint32_t rgb(int r, int g, int b) { return art::argb(255, r, g, b); }
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// 0 outside, 1 inside, a ramp of about one pixel across the edge at distance d.
double inside(double d) { return clamp01(0.5 - d); }

// A small deterministic hash for stars and speckles.
double hash(int x, int y) {
  // The arithmetic is unsigned so that overflow wraps, which is well defined. Only the low 16 bits
  // are kept, giving a value from 0 to 1 with both ends possible. Equal cells give equal values,
  // so all samples within a cell agree.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

uint32_t sunset(double x, double y) {
  // The horizon lies at 0.58 * 228 = 132.24. The sun's centre is 12 above it with radius 30, so
  // its lower part would reach below; it is mixed in only in this branch, which makes the horizon
  // cut it off.
  const double horizon = 0.58 * kInnerHeight;
  if (y < horizon) {
    const double t = y / horizon;
    uint32_t c = art::mixColor(rgb(92, 60, 140), rgb(236, 110, 96), clamp01(t * 1.2));
    c = art::mixColor(c, rgb(255, 196, 110), clamp01((t - 0.7) / 0.3));
    return art::mixColor(c, rgb(255, 236, 170), inside(art::circleDistance(x, y, 94, horizon - 12, 30)));
  }
  const double t = (y - horizon) / (kInnerHeight - horizon);
  uint32_t c = art::mixColor(rgb(60, 64, 128), rgb(28, 36, 84), t);
  const double wave = std::sin(y * 0.9 + std::sin(x * 0.08) * 2.0);
  if (wave > 0.75) c = art::mixColor(c, rgb(110, 110, 170), 0.6);
  // The sun's reflection is centred on the same x = 94 as the sun. Its half width narrows from 34
  // at the horizon to 13.6 at the bottom, and the wave test breaks it into streaks.
  const double glitter = std::abs(x - 94) < 34 * (1.0 - t * 0.6) && wave > 0.2;
  return glitter ? art::mixColor(c, rgb(255, 210, 140), 0.75 - t * 0.4) : c;
}

uint32_t mountains(double x, double y) {
  const double lake = 0.66 * kInnerHeight;
  // Land is a function of its own point rather than of x and y, so that the lake can call it again
  // at a mirrored height.
  auto land = [&](double px, double py) -> uint32_t {
    uint32_t c = art::mixColor(rgb(120, 180, 236), rgb(210, 236, 250), clamp01(py / lake));
    const double peak1 = 52 + std::abs(px - 60) * 1.25, peak2 = 70 + std::abs(px - 136) * 1.1;
    // Smaller y is higher up, so min picks whichever peak stands higher in this column. The
    // summits are at (60, 52) and (136, 70).
    const double ridge = std::min(peak1, peak2);
    if (py > ridge) {
      // Snow reaches 18 to 26 pixels below the ridge, with the sine giving it a ragged lower edge.
      const bool snow = py < ridge + 26 - std::abs(std::sin(px * 0.3)) * 8;
      c = snow ? rgb(246, 248, 252) : art::mixColor(rgb(104, 116, 150), rgb(70, 82, 116), clamp01((px - 60) / 140));
    }
    const double hill = lake - 22 - 16 * std::sin(px * 0.035 + 1.0);
    if (py > hill) c = art::mixColor(rgb(82, 150, 74), rgb(56, 118, 58), clamp01((py - hill) / 30));
    return c;
  };
  if (y < lake) return land(x, y);
  // The lake mirrors the land above it, darker and with ripples.
  const double mirrored = 2 * lake - y + std::sin(y * 1.3) * 1.5;
  // A point 10 below the shore takes its colour from about 10 above it, give or take 1.5 for the
  // ripple. The max keeps the looked-up height from going negative.
  return art::mixColor(land(x, std::max(mirrored, 0.0)), rgb(40, 86, 130), 0.45);
}

uint32_t bananaBowl(double x, double y) {
  const double table = 0.7 * kInnerHeight;
  uint32_t c = y < table ? art::mixColor(rgb(246, 214, 160), rgb(214, 160, 110), y / table)
                         : art::mixColor(rgb(142, 86, 52), rgb(104, 60, 36), (y - table) / 40);
  // Bananas: three arcs lying over the bowl's rim.
  for (int k = 0; k < 3; ++k) {
    // With y pointing down, angles from about 0.55 to 2.5 radians sweep through the underside of
    // the circle, so each banana sags in the middle. Later ones cover earlier ones.
    const double cx = 94 + (k - 1) * 20, cy = 62 + k * 6;
    const double d = arcDistance(x, y, cx, cy, 62, 0.55 + k * 0.12, 2.5 - k * 0.1, 10);
    if (d < 0.5) {
      const double t = clamp01(0.5 - d);
      uint32_t peel = art::mixColor(rgb(250, 214, 60), rgb(196, 140, 30), clamp01((std::hypot(x - cx, y - cy) - 56) / 14));
      c = art::mixColor(c, peel, t);
      // Darkens the outer two pixels of the band as an outline, weighted by t so that it fades
      // with the peel's own edge.
      if (d > -2 && d < 0.5) c = art::mixColor(c, rgb(110, 70, 20), 0.6 * t);
    }
  }
  // The bowl: a blue half ellipse with a lighter rim.
  const double bowl = std::max(ellipseDistance(x, y, 94, 138, 66, 40), 138 - y);
  if (bowl < 0.5) c = art::mixColor(c, art::mixColor(rgb(70, 120, 200), rgb(40, 70, 140), clamp01((x - 40) / 110)), inside(bowl));
  c = art::mixColor(c, rgb(140, 186, 240), inside(std::abs(ellipseDistance(x, y, 94, 138, 66, 5)) - 2));
  return c;
}

uint32_t zebraPortrait(double x, double y) {
  uint32_t c = art::mixColor(rgb(170, 222, 196), rgb(110, 180, 160), y / kInnerHeight);
  const double head = std::min({segmentDistance(x, y, 110, 70, 64, 170, 32), ellipseDistance(x, y, 116, 74, 36, 34)});
  const double ears = std::min(segmentDistance(x, y, 104, 44, 92, 10, 9), segmentDistance(x, y, 136, 46, 148, 12, 9));
  const double mane = segmentDistance(x, y, 142, 56, 178, 228, 20);
  const double neck = segmentDistance(x, y, 120, 120, 150, 240, 40);
  const double shape = std::min({head, ears, neck});
  // The mane comes before the body so that the neck covers its inner side. Past 0.5 the weight
  // from inside is zero, so the test only skips needless work.
  if (mane < 0.5) c = art::mixColor(c, rgb(30, 28, 34), inside(mane));
  if (shape < 2.5) {
    const bool stripe = std::sin((x * 0.5 + y) * 0.3) > 0.3;
    uint32_t coat = stripe ? rgb(30, 28, 34) : rgb(248, 248, 244);
    // Muzzle and eye replace the stripe colour instead of being blended on top, so they show only
    // where shape is below 0; the band outside that stays ink as the outline.
    if (segmentDistance(x, y, 70, 160, 62, 176, 22) < 0) coat = rgb(60, 56, 64);  // muzzle
    if (std::hypot(x - 100, y - 82) < 5) coat = rgb(20, 18, 22);                 // eye
    c = art::mixColor(c, shape < 0 ? coat : rgb(30, 28, 34), inside(shape - 2.5));
  }
  return c;
}

uint32_t moonlitHill(double x, double y) {
  uint32_t c = art::mixColor(rgb(14, 20, 60), rgb(44, 58, 120), y / kInnerHeight);
  // One possible star per 6 x 6 cell, at the cell's centre, in roughly 7 percent of cells.
  // Truncation works as floor here because the coordinates are never negative.
  const int sx = static_cast<int>(x / 6), sy = static_cast<int>(y / 6);
  if (hash(sx, sy) > 0.93 && std::hypot(x - (sx * 6 + 3), y - (sy * 6 + 3)) < 1.2) c = rgb(250, 246, 210);
  // A disc with a second, shifted disc taken out of it: negating a distance swaps inside and
  // outside, which leaves a crescent.
  const double moon = std::max(art::circleDistance(x, y, 130, 56, 24), -art::circleDistance(x, y, 142, 48, 22));
  c = art::mixColor(c, rgb(255, 240, 176), inside(moon));
  const double hill = 150 + 26 * std::cos((x - 70) * 0.022);
  if (y > hill) c = art::mixColor(rgb(24, 52, 44), rgb(12, 28, 24), clamp01((y - hill) / 60));
  // A small house on the hill with one warm window.
  const double house = std::max(std::abs(x - 62) - 16, std::abs(y - 140) - 12);
  // A triangle with its tip at (62, 112), widening to 20 either side at y = 128, so it overhangs
  // the 16-wide half of the walls by 4.
  const double roof = std::max(y - 128, std::abs(x - 62) * 0.8 + (y - 128) * -1 - 16);
  if (std::min(house, roof) < 0) c = rgb(20, 24, 36);
  if (std::abs(x - 62) < 5 && std::abs(y - 141) < 5) c = rgb(255, 206, 110);
  return c;
}

uint32_t appleTree(double x, double y) {
  uint32_t c = art::mixColor(rgb(150, 206, 246), rgb(226, 242, 250), y / (0.7 * kInnerHeight));
  const double hill = 170 - 20 * std::cos((x - 94) * 0.02);
  if (y > hill) c = art::mixColor(rgb(130, 196, 80), rgb(86, 150, 60), clamp01((y - hill) / 50));
  const double trunk = std::min(segmentDistance(x, y, 94, 176, 94, 110, 9), segmentDistance(x, y, 94, 132, 120, 100, 4));
  c = art::mixColor(c, rgb(110, 74, 46), inside(trunk));
  const double crown = std::min({art::circleDistance(x, y, 94, 80, 50), art::circleDistance(x, y, 60, 100, 30),
                                 art::circleDistance(x, y, 128, 100, 30)});
  if (crown < 0.5) {
    const uint32_t leaf = art::mixColor(rgb(70, 160, 70), rgb(40, 110, 50), clamp01((y - 40) / 90));
    c = art::mixColor(c, leaf, inside(crown));
    // Works like the stars, with 14-pixel cells. The offset of 40 reads a different part of the
    // hash, and crown < -4 keeps red texels away from the edge of the leaves.
    const int ax = static_cast<int>(x / 14), ay = static_cast<int>(y / 14);
    if (hash(ax + 40, ay) > 0.6 && std::hypot(x - (ax * 14 + 7), y - (ay * 14 + 7)) < 4.5 && crown < -4) {
      c = rgb(220, 40, 44);
    }
  }
  return c;
}

uint32_t scene(int index, double x, double y) {
  switch (index) {
    case 0: return sunset(x, y);
    case 1: return mountains(x, y);
    case 2: return bananaBowl(x, y);
    case 3: return zebraPortrait(x, y);
    case 4: return moonlitHill(x, y);
    default: return appleTree(x, y);
  }
}

struct FrameLook {
  uint32_t face, light, dark;
};

// Indexed by the same number as the cases in scene, so the order here pairs each frame with its
// picture.
constexpr FrameLook kFrames[6] = {
    {art::argb(255, 212, 166, 72), art::argb(255, 250, 220, 130), art::argb(255, 130, 90, 30)},   // gold
    {art::argb(255, 120, 76, 46), art::argb(255, 170, 120, 80), art::argb(255, 70, 40, 22)},      // walnut
    {art::argb(255, 186, 190, 198), art::argb(255, 236, 238, 242), art::argb(255, 110, 114, 124)},  // silver
    {art::argb(255, 52, 52, 58), art::argb(255, 100, 100, 110), art::argb(255, 20, 20, 24)},      // black
    {art::argb(255, 212, 166, 72), art::argb(255, 250, 220, 130), art::argb(255, 130, 90, 30)},   // gold
    {art::argb(255, 232, 226, 212), art::argb(255, 255, 252, 244), art::argb(255, 160, 150, 132)},  // white
};

// The frame at (x, y): bevelled, light on its top and left, dark on its
// bottom and right, with a thin groove in the middle.
uint32_t frameTexel(const FrameLook& look, double x, double y) {
  const double l = x - kFrameLeft, r = kFrameRight - x, t = y - kFrameTop, b = kFrameBottom - y;
  const double m = std::min({l, r, t, b});
  uint32_t c = look.face;
  // Comparing doubles with == is exact here, since m is a copy of one of the four. The nearest
  // side decides the tone, which gives mitred corners; on a tie, light wins.
  if (m == t || m == l) c = art::mixColor(c, look.light, 0.55);
  else c = art::mixColor(c, look.dark, 0.45);
  if (std::abs(m - kFrameWidth * 0.5) < 1.5) c = art::mixColor(c, look.dark, 0.6);
  if (m < 1.5 || m > kFrameWidth - 2) c = art::mixColor(c, look.dark, 0.7);
  return c;
}

}  // namespace

// The index must be 0 to 5: scene sends anything else to its default, but kFrames is read with it
// unchecked.
art::Image paintFramedPicture(int index) {
  art::Image image = art::makeImage(kWidth, kHeight, 0);
  // The wire from a nail down to both sides of the frame.
  const uint32_t wire = art::argb(255, 150, 150, 158);
  // Both wires end 6 pixels below the frame's top edge. The loop below overwrites texels there, so
  // the wires seem to pass behind the frame.
  fill(image, [](double x, double y) { return segmentDistance(x, y, 128, 10, 50, kFrameTop + 6, 1.4); }, wire);
  fill(image, [](double x, double y) { return segmentDistance(x, y, 128, 10, 206, kFrameTop + 6, 1.4); }, wire);
  fill(image, [](double x, double y) { return art::circleDistance(x, y, 128, 10, 5); }, art::argb(255, 120, 110, 100));
  // The picture, four samples a texel, and its frame.
  for (int py = static_cast<int>(kFrameTop); py < kFrameBottom; ++py) {
    for (int px = static_cast<int>(kFrameLeft); px < kFrameRight; ++px) {
      const double inX = px + 0.5 - kInnerLeft, inY = py + 0.5 - kInnerTop;
      if (inX < 0 || inY < 0 || inX > kInnerWidth || inY > kInnerHeight) {
        image.at(px, py) = frameTexel(kFrames[index], px + 0.5, py + 0.5);
        continue;
      }
      uint32_t samples[4];
      // The samples sit a quarter texel from the centre on each axis; s = 2, for example, gives
      // (-0.25, +0.25).
      for (int s = 0; s < 4; ++s) samples[s] = scene(index, inX - 0.25 + 0.5 * (s % 2), inY - 0.25 + 0.5 * (s / 2));
      uint32_t c = art::mixColor(art::mixColor(samples[0], samples[1], 0.5), art::mixColor(samples[2], samples[3], 0.5), 0.5);
      // The frame's shadow on the picture's top and left edges.
      const double edge = std::min(inX, inY);
      // The factor rises from 0.64 at edge 0.5 to 0.96 at 4.5 and would reach 1 at 5, so the
      // shadow ends without a visible step.
      if (edge < 5) c = shade(c, 0.6 + 0.08 * edge);
      image.at(px, py) = c;
    }
  }
  return image;
}

}  // namespace sheet
