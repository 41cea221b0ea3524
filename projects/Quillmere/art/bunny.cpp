// A chocolate bunny, seen from the front: glossy milk chocolate, moulded
// eyes and inner ears, a red ribbon with a golden bell. Painted at its
// on-screen proportions, to be squeezed into its 128 x 256 region.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "paint.h"
#include "regions.h"
#include "tools/artkit/color.h"

namespace sheet {
namespace {

constexpr int kWidth = 171;  // 128 x 4 / 3
constexpr int kHeight = 256;
constexpr double kMid = kWidth / 2.0;

constexpr uint32_t kChocolate = art::argb(255, 122, 68, 34);
constexpr uint32_t kMilk = art::argb(255, 168, 108, 62);
constexpr uint32_t kDark = art::argb(255, 52, 26, 12);
constexpr uint32_t kRibbon = art::argb(255, 206, 36, 52);
constexpr uint32_t kGold = art::argb(255, 240, 196, 70);

// An ellipse lit like a rounded lump of chocolate: light from the upper
// left with a soft gloss; the ellipse may lean by tilt radians.
struct Lump {
  double cx, cy, rx, ry, tilt;
  uint32_t base;

  void local(double x, double y, double* nx, double* ny) const {
    const double c = std::cos(tilt), s = std::sin(tilt);
    const double dx = x - cx, dy = y - cy;
    *nx = (dx * c + dy * s) / rx;
    *ny = (-dx * s + dy * c) / ry;
  }
  double distance(double x, double y) const {
    double nx, ny;
    local(x, y, &nx, &ny);
    return (std::hypot(nx, ny) - 1.0) * std::min(rx, ry);
  }
  uint32_t color(double x, double y) const {
    const double nx = (x - cx) / rx, ny = (y - cy) / ry;
    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    const double lx = -0.45, ly = -0.55, lz = 0.70;
    const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
    // Gloss: the reflection of the light towards the viewer.
    const double rz = 2 * diffuse * nz - lz;
    const double gloss = std::pow(std::max(0.0, rz), 24) * 0.55;
    const uint32_t lit = shade(base, 0.45 + 0.8 * diffuse);
    return art::mixColor(lit, art::argb(255, 255, 236, 214), gloss);
  }
};

void paintLump(art::Image& image, const Lump& lump) {
  fill(image, [&](double x, double y) { return lump.distance(x, y) - 2.2; }, kDark);  // outline
  fill(image, [&](double x, double y) { return lump.distance(x, y); },
       [&](int x, int y) { return lump.color(x + 0.5, y + 0.5); });
}

void paintFace(art::Image& image) {
  for (double side : {-1.0, 1.0}) {
    const double ex = kMid + side * 15;
    fill(image, [=](double x, double y) { return ellipseDistance(x, y, ex, 108, 6.5, 8.5); }, kDark);
    fill(image, [=](double x, double y) { return art::circleDistance(x, y, ex - 2, 105, 2.2); },
         art::argb(255, 250, 235, 220));
    // Moulded whisker dots beside the nose.
    for (int k = 0; k < 3; ++k) {
      const double wx = kMid + side * (10 + 5 * k), wy = 127 + (k == 1 ? -2 : 0);
      fill(image, [=](double x, double y) { return art::circleDistance(x, y, wx, wy, 1.4); }, kDark);
    }
  }
  fill(image, [](double x, double y) { return ellipseDistance(x, y, kMid, 121, 6, 4.5); }, kDark);
  fill(image, [](double x, double y) { return segmentDistance(x, y, kMid, 124, kMid, 131, 1.3); }, kDark);
}

void paintRibbon(art::Image& image) {
  auto band = [](double x, double y) { return ellipseDistance(x, y, kMid, 146, 40, 7); };
  fill(image, band, kRibbon);
  for (double side : {-1.0, 1.0}) {
    fill(image,
         [=](double x, double y) {
           return segmentDistance(x, y, kMid + side * 4, 146, kMid + side * 20, 142, 7.5);
         },
         shade(kRibbon, 0.85));
  }
  fill(image, [](double x, double y) { return art::circleDistance(x, y, kMid, 158, 7); }, kGold);
  fill(image, [](double x, double y) { return art::circleDistance(x, y, kMid - 2, 155, 2.5); },
       art::argb(255, 255, 246, 200));
  fill(image, [](double x, double y) { return art::circleDistance(x, y, kMid, 146, 5); }, shade(kRibbon, 0.7));
}

}  // namespace

art::Image paintBunny() {
  art::Image image = art::makeImage(kWidth, kHeight, art::withAlpha(kDark, 0));
  // Back to front: ears, body, feet, paws, head.
  paintLump(image, {kMid - 21, 54, 15, 46, -0.16, kChocolate});
  paintLump(image, {kMid + 21, 54, 15, 46, 0.16, kChocolate});
  for (double side : {-1.0, 1.0}) {
    const Lump inner{kMid + side * 21, 58, 6.5, 33, side * 0.16, kMilk};
    fill(image, [&](double x, double y) { return inner.distance(x, y); },
         [&](int x, int y) { return inner.color(x + 0.5, y + 0.5); });
  }
  paintLump(image, {kMid, 192, 58, 58, 0, kChocolate});
  paintLump(image, {kMid - 28, 240, 24, 12, 0, kChocolate});
  paintLump(image, {kMid + 28, 240, 24, 12, 0, kChocolate});
  paintLump(image, {kMid - 30, 178, 13, 22, 0.3, kChocolate});
  paintLump(image, {kMid + 30, 178, 13, 22, -0.3, kChocolate});
  paintLump(image, {kMid, 112, 42, 36, 0, kChocolate});
  paintFace(image);
  paintRibbon(image);
  return image;
}

}  // namespace sheet
