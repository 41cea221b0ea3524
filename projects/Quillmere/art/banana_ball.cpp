// The player: a ball of bananas curled into a pinwheel, two layers deep, with
// a round shading and a dark rim. It turns as it rolls, so it is painted
// round in its own region, without a squeeze.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "paint.h"
#include "regions.h"
#include "tools/artkit/color.h"

namespace sheet {
namespace {

constexpr int kSize = 256;
constexpr double kCenter = kSize / 2.0;
constexpr double kRadius = 121.0;
constexpr int kBananas = 7;
constexpr int kSamples = 3;  // per axis, for smooth edges

// One banana in its own frame (the ball's centre at the origin, lying along
// +x): a curved band along a circle arc from the rim inwards.
constexpr double kArcX = 65.0, kArcY = -70.0;
const double kArcRadius = std::hypot(118.0 - kArcX, kArcY);
const double kArcStart = std::atan2(-kArcY, 118.0 - kArcX);  // outer tip
const double kArcEnd = std::atan2(-kArcY, 12.0 - kArcX);     // stem, near the centre
constexpr double kHalfWidth = 21.0;

constexpr uint32_t kPeel = art::argb(255, 252, 218, 64);
constexpr uint32_t kPeelShadow = art::argb(255, 206, 146, 28);
constexpr uint32_t kPeelLight = art::argb(255, 255, 244, 150);
constexpr uint32_t kTip = art::argb(255, 84, 54, 22);
constexpr uint32_t kStem = art::argb(255, 128, 126, 42);
constexpr uint32_t kGap = art::argb(255, 150, 96, 24);
constexpr uint32_t kRim = art::argb(255, 72, 44, 12);

// The colour of a banana at (x, y) of its frame, or 0 when outside it.
uint32_t bananaTexel(double x, double y) {
  const double a = std::atan2(y - kArcY, x - kArcX);
  if (a < kArcStart || a > kArcEnd) return 0;
  const double t = (a - kArcStart) / (kArcEnd - kArcStart);  // 0 at the tip, 1 at the stem
  const double half = kHalfWidth * std::pow(std::sin(M_PI * std::clamp(t * 0.96 + 0.02, 0.0, 1.0)), 0.6);
  const double u = (std::hypot(x - kArcX, y - kArcY) - kArcRadius) / std::max(half, 0.01);  // -1 to 1 across
  if (std::abs(u) > 1.0) return 0;
  uint32_t c = art::mixColor(kPeel, kPeelShadow, std::clamp((std::abs(u - 0.25) - 0.2) / 0.8, 0.0, 1.0));
  c = art::mixColor(c, kPeelLight, std::clamp(1.0 - std::abs(u - 0.35) / 0.18, 0.0, 1.0) * 0.7);
  if (std::abs(u + 0.3) < 0.05) c = art::mixColor(c, kPeelShadow, 0.6);  // the peel's ridge
  if (t < 0.07) c = art::mixColor(c, kTip, std::clamp((0.07 - t) / 0.03, 0.0, 1.0));
  if (t > 0.86) c = art::mixColor(c, kStem, std::clamp((t - 0.86) / 0.05, 0.0, 1.0));
  if (std::abs(u) > 0.8) c = art::mixColor(c, kRim, (std::abs(u) - 0.8) / 0.2 * 0.8);
  return c;
}

// Turns (x, y) about the origin by -angle: into the frame of a banana lying at angle.
uint32_t bananaAt(double x, double y, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return bananaTexel(x * c + y * s, -x * s + y * c);
}

uint32_t ballTexel(double x, double y) {
  const double r = std::hypot(x, y);
  if (r > kRadius) return 0;
  uint32_t color = kGap;
  // The back layer, half a step round and darker, then the front one.
  for (int layer = 0; layer < 2; ++layer) {
    for (int k = 0; k < kBananas; ++k) {
      const double angle = 2 * M_PI * (k + (layer == 0 ? 0.5 : 0.0)) / kBananas;
      const uint32_t b = bananaAt(x, y, angle);
      if (b) color = layer == 0 ? shade(b, 0.72) : b;
    }
  }
  const double nz = std::sqrt(std::max(0.0, 1.0 - (r / kRadius) * (r / kRadius)));
  color = shade(color, 0.7 + 0.34 * nz);
  if (r > kRadius - 4.0) color = art::mixColor(color, kRim, 0.9);
  return color;
}

}  // namespace

art::Image paintBananaBall() {
  art::Image image = art::makeImage(kSize, kSize, art::withAlpha(kRim, 0));
  for (int py = 0; py < kSize; ++py) {
    for (int px = 0; px < kSize; ++px) {
      double a = 0, r = 0, g = 0, b = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double x = px + (sx + 0.5) / kSamples - kCenter, y = py + (sy + 0.5) / kSamples - kCenter;
          const uint32_t c = ballTexel(x, y);
          if (!art::alphaOf(c)) continue;
          a += 1, r += art::redOf(c), g += art::greenOf(c), b += art::blueOf(c);
        }
      }
      if (a == 0) continue;
      const double n = kSamples * kSamples;
      image.at(px, py) = art::argb(static_cast<uint32_t>(std::lround(a / n * 255)), static_cast<uint32_t>(r / a),
                                   static_cast<uint32_t>(g / a), static_cast<uint32_t>(b / a));
    }
  }
  return image;
}

}  // namespace sheet
