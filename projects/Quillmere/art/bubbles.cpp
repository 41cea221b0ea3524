// Speech-bubble tiles: one calm, rounded panel per style.
#include <cstdint>

#include "paint.h"
#include "regions.h"
#include "tools/artkit/color.h"

namespace sheet {
namespace {

struct BubbleLook {
  uint32_t body;
  uint32_t rim;
};

// 0: the score box and the closing line, paper white; 1: the ball's own
// lines, banana yellow; 2: the zebra's lines, a cool pale blue.
constexpr BubbleLook kLooks[3] = {
    {art::argb(255, 250, 247, 238), art::argb(255, 74, 64, 84)},
    {art::argb(255, 255, 236, 160), art::argb(255, 156, 98, 22)},
    {art::argb(255, 224, 234, 248), art::argb(255, 58, 74, 116)},
};

constexpr int kTile = 32;
constexpr double kInset = kTile / 2.0;  // the panel's edge: the middle of the edge tiles
constexpr double kRadius = 13.0;
constexpr double kRim = 3.5;

}  // namespace

art::Image paintBubbleStyle(int style) {
  const BubbleLook& look = kLooks[style];
  art::Image block = art::makeImage(4 * kTile, 3 * kTile, art::withAlpha(look.rim, 0));
  const double cx = block.width / 2.0, cy = block.height / 2.0;
  const double hw = cx - kInset, hh = cy - kInset;
  fill(block, [=](double x, double y) { return art::roundedBoxDistance(x, y, cx, cy, hw, hh, kRadius); }, look.rim);
  fill(block,
       [=](double x, double y) {
         return art::roundedBoxDistance(x, y, cx, cy, hw - kRim, hh - kRim, kRadius - kRim);
       },
       look.body);
  return block;
}

}  // namespace sheet
