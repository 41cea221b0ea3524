// Build-time generator of Coilrun's world texture without its glyphs: a
// 1024 x 1024 RGBA picture whose upper 768 rows stay transparent for the two
// font glyph sets (drawn into it afterwards by tools/fontatlas), and whose
// bottom row of 256 x 256 cells holds, left to right, the green snake
// segment disc, the white food disc, a black square and a dark grey
// (78, 78, 78) square.
//
//   coilrun_worldbase OUT.png
//
// The picture is a pure function of this code: the same bytes every build.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "tools/artkit/color.h"
#include "tools/artkit/image.h"
#include "tools/artkit/png_file.h"

namespace {

constexpr int kSize = 1024;
constexpr int kCell = 256;
constexpr int kCellRow = 768;  // top of the bottom row of cells

// The game cuts the discs' cells with an indent of 10 texels, so a disc of
// radius 112 fills its region but for a thin transparent margin.
constexpr double kDiscRadius = 112.0;
// Width of the soft rim over which a disc's alpha falls to 0: the disc is
// shown some twelve times smaller than drawn here, without mipmaps, so a
// wide ramp keeps its edge from flickering as it moves.
constexpr double kDiscSoftEdge = 14.0;

struct DiscLook {
  uint32_t rim;        // colour at the edge
  uint32_t body;       // colour over most of the disc
  uint32_t highlight;  // colour of the light spot, up and left of the centre
};

// A green bead for the snake, a white pearl for the food.
constexpr DiscLook kSegmentLook = {art::argb(255, 18, 96, 34), art::argb(255, 52, 178, 70),
                                   art::argb(255, 170, 240, 150)};
constexpr DiscLook kFoodLook = {art::argb(255, 188, 192, 204), art::argb(255, 246, 246, 248),
                                art::argb(255, 255, 255, 255)};

constexpr uint32_t kBlack = art::argb(255, 0, 0, 0);
constexpr uint32_t kFieldGrey = art::argb(255, 78, 78, 78);

double smoothStep(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// The colour of a disc texel at offset (dx, dy) from the centre: body
// darkening towards the rim, a soft highlight up and to the left.
uint32_t discTexel(const DiscLook& look, double dx, double dy) {
  const double r = std::hypot(dx, dy) / kDiscRadius;
  uint32_t color = art::mixColor(look.body, look.rim, smoothStep(0.55, 1.0, r));
  const double spot = std::hypot(dx + 0.35 * kDiscRadius, dy + 0.35 * kDiscRadius) / kDiscRadius;
  color = art::mixColor(color, look.highlight, 0.8 * (1.0 - smoothStep(0.0, 0.45, spot)));
  const double alpha = 1.0 - smoothStep(kDiscRadius - kDiscSoftEdge, kDiscRadius, std::hypot(dx, dy));
  // Outside the disc the texel keeps the rim colour at alpha 0, so filtering
  // at the edge fades to nothing instead of to black.
  return art::withAlpha(color, static_cast<uint32_t>(std::lround(alpha * 255.0)));
}

void paintDisc(art::Image& image, int cellX, int cellY, const DiscLook& look) {
  const double center = kCell / 2.0;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const double dx = x + 0.5 - center, dy = y + 0.5 - center;
      const bool inside = std::hypot(dx, dy) < kDiscRadius;
      image.at(cellX + x, cellY + y) = inside ? discTexel(look, dx, dy) : art::withAlpha(look.rim, 0);
    }
  }
}

void paintSquare(art::Image& image, int cellX, int cellY, uint32_t color) {
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) image.at(cellX + x, cellY + y) = color;
}

art::Image makeWorldBase() {
  art::Image image = art::makeImage(kSize, kSize, 0);
  paintDisc(image, 0 * kCell, kCellRow, kSegmentLook);
  paintDisc(image, 1 * kCell, kCellRow, kFoodLook);
  paintSquare(image, 2 * kCell, kCellRow, kBlack);
  paintSquare(image, 3 * kCell, kCellRow, kFieldGrey);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: coilrun_worldbase OUT.png\n");
    return 2;
  }
  std::string error;
  if (!art::writePngFile(argv[1], makeWorldBase(), error)) {
    std::fprintf(stderr, "coilrun_worldbase: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
