// The zebra in its transparent rolling ball: a striped zebra standing in a
// glass sphere with a bright rim and two highlights. The whole sprite turns
// as it rolls, so the zebra tumbles with its ball.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "paint.h"
#include "regions.h"
#include "tools/artkit/color.h"

namespace sheet {
namespace {

constexpr int kSize = 256;
constexpr double kCenter = kSize / 2.0;
constexpr double kRadius = 121.0;

constexpr uint32_t kInk = art::argb(255, 24, 22, 28);
constexpr uint32_t kCoat = art::argb(255, 250, 250, 246);
constexpr uint32_t kMuzzle = art::argb(255, 58, 54, 60);
constexpr uint32_t kGlass = art::argb(255, 196, 232, 255);
constexpr uint32_t kGlassRim = art::argb(255, 92, 150, 196);

using Field = std::function<double(double, double)>;

struct Part {
  Field shape;
  // Stripes across a direction (dx, dy) with a period in pixels; 0: none.
  double dx, dy, period;
};

// The zebra, facing left (the way it rolls), in the region's pixels.
std::vector<Part> zebraParts() {
  auto capsule = [](double ax, double ay, double bx, double by, double r) -> Field {
    return [=](double x, double y) { return segmentDistance(x, y, ax, ay, bx, by, r); };
  };
  auto oval = [](double cx, double cy, double rx, double ry) -> Field {
    return [=](double x, double y) { return ellipseDistance(x, y, cx, cy, rx, ry); };
  };
  return {
      {capsule(190, 126, 206, 150, 3.5), 0, 1, 0},        // tail
      {capsule(160, 160, 166, 204, 8.5), 0, 1, 10},       // back legs
      {capsule(176, 156, 184, 200, 8.5), 0, 1, 10},
      {oval(146, 138, 54, 31), 1, 0.25, 19},              // body
      {capsule(112, 160, 106, 204, 8.5), 0, 1, 10},       // front legs
      {capsule(128, 162, 128, 206, 8.5), 0, 1, 10},
      {capsule(112, 130, 88, 92, 17), 0.55, -0.84, 13},   // neck
      {capsule(92, 74, 100, 54, 6), 0, 1, 0},             // ears
      {capsule(84, 74, 84, 54, 6), 0, 1, 0},
      {capsule(90, 84, 58, 104, 15), -0.53, -0.85, 12},   // head
  };
}

double unionOf(const std::vector<Part>& parts, double x, double y) {
  double d = 1e9;
  for (const Part& p : parts) d = std::min(d, p.shape(x, y));
  return d;
}

uint32_t partColor(const Part& p, double x, double y) {
  if (p.period <= 0) return kCoat;
  const double s = std::sin((x * p.dx + y * p.dy) * 2 * M_PI / p.period);
  return s > 0.25 ? kInk : kCoat;
}

// The zebra's colour at (x, y), or 0 outside it.
uint32_t zebraTexel(const std::vector<Part>& parts, double x, double y) {
  if (unionOf(parts, x, y) > 2.5) return 0;
  uint32_t color = kInk;  // the outline
  for (const Part& p : parts) {
    if (p.shape(x, y) < 0) color = partColor(p, x, y);
  }
  // Mane, muzzle, hooves, tail tuft and eye.
  if (segmentDistance(x, y, 118, 112, 98, 76, 5) < 0) color = kInk;
  if (std::hypot(x - 56, y - 106) < 13 && unionOf(parts, x, y) < 0) color = kMuzzle;
  if (std::hypot(x - 50, y - 104) < 2.5) color = kInk;  // nostril
  for (double lx : {106.0, 128.0, 166.0, 184.0}) {
    const double ly = lx == 106 ? 204 : lx == 128 ? 206 : lx == 166 ? 204 : 200;
    if (std::hypot(x - lx, y - ly) < 9 && y > ly - 3) color = kInk;
  }
  if (std::hypot(x - 207, y - 153) < 6) color = kInk;
  if (std::hypot(x - 80, y - 86) < 3.6) color = kInk;  // eye
  if (std::hypot(x - 79, y - 85) < 1.2) color = kCoat;
  return color;
}

uint32_t ballTexel(const std::vector<Part>& parts, double x, double y) {
  const double r = std::hypot(x - kCenter, y - kCenter);
  if (r > kRadius) return 0;
  const uint32_t zebra = zebraTexel(parts, x, y);
  const double edge = r / kRadius;
  uint32_t glass = art::withAlpha(kGlass, static_cast<uint32_t>(52 + 140 * std::pow(edge, 6)));
  if (r > kRadius - 3.5) glass = kGlassRim;
  // Highlights, up and to the right, clear of the zebra: a curved streak and a dot.
  const double a = std::atan2(y - kCenter, x - kCenter);
  if (std::abs(r - kRadius * 0.84) < 5 && a > -1.25 && a < -0.45) glass = art::argb(220, 255, 255, 255);
  if (std::hypot(x - (kCenter + 30), y - (kCenter - 92)) < 6) glass = art::argb(235, 255, 255, 255);
  return zebra ? art::over(glass, zebra) : glass;
}

}  // namespace

art::Image paintZebraBall() {
  constexpr int kSamples = 3;
  const std::vector<Part> parts = zebraParts();
  art::Image image = art::makeImage(kSize, kSize, art::withAlpha(kGlassRim, 0));
  for (int py = 0; py < kSize; ++py) {
    for (int px = 0; px < kSize; ++px) {
      double a = 0, r = 0, g = 0, b = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const uint32_t c = ballTexel(parts, px + (sx + 0.5) / kSamples, py + (sy + 0.5) / kSamples);
          const double ca = art::alphaOf(c) / 255.0;
          a += ca, r += art::redOf(c) * ca, g += art::greenOf(c) * ca, b += art::blueOf(c) * ca;
        }
      }
      if (a <= 0) continue;
      const double n = kSamples * kSamples;
      image.at(px, py) = art::argb(static_cast<uint32_t>(std::lround(a / n * 255)), static_cast<uint32_t>(r / a),
                                   static_cast<uint32_t>(g / a), static_cast<uint32_t>(b / a));
    }
  }
  return image;
}

}  // namespace sheet
