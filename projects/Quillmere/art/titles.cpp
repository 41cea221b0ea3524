// The title logo (the name Quillmere over a quill and a ripple of water)
// and the episode title, painted at their on-screen proportions.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "paint.h"
#include "regions.h"
#include "tools/artkit/color.h"

namespace sheet {
namespace {

constexpr uint32_t kInk = art::argb(255, 40, 24, 16);

// The largest size up to maxSize at which the text fits the width.
void fitText(art::FontFace& face, const std::string& text, double maxSize, double width, double tracking) {
  double size = maxSize;
  for (face.setSize(size, 1.0); textWidth(face, text, tracking) > width; face.setSize(size, 1.0)) size -= 1.0;
}

// A feather quill lying across the logo, tip down at the left.
void paintQuill(art::Image& image) {
  const double ax = 130, ay = 250, bx = 480, by = 72;  // nib to the top of the vane
  const double len = std::hypot(bx - ax, by - ay), ux = (bx - ax) / len, uy = (by - ay) / len;
  auto vane = [=](double x, double y) {
    const double along = (x - ax) * ux + (y - ay) * uy, across = -(x - ax) * uy + (y - ay) * ux;
    const double t = along / len;
    if (t < 0.22 || t > 1.0) return 1e3;
    const double half = 46 * std::pow(std::sin(M_PI * (t - 0.22) / 0.78), 0.7);
    return std::abs(across) - half;
  };
  fill(image, [&](double x, double y) { return vane(x, y) - 3; }, art::argb(200, 60, 70, 110));
  fill(image, vane, [=](int x, int y) {
    const double along = (x - ax) * ux + (y - ay) * uy, across = -(x - ax) * uy + (y - ay) * ux;
    const double barbs = 0.5 + 0.5 * std::sin((along + std::abs(across) * 0.8) * 0.35);
    return art::mixColor(art::argb(255, 214, 226, 250), art::argb(255, 150, 170, 220), barbs * 0.5);
  });
  fill(image, [=](double x, double y) { return segmentDistance(x, y, ax, ay, bx, by, 2.5); },
       art::argb(255, 240, 236, 220));
  fill(image, [=](double x, double y) { return segmentDistance(x, y, ax, ay, ax + ux * 40, ay + uy * 40, 4); },
       art::argb(255, 70, 60, 50));
}

// Three ripples of the mere under the name.
void paintRipples(art::Image& image, double y0) {
  for (int k = 0; k < 3; ++k) {
    const double y = y0 + k * 13, x0 = 90 + k * 36, x1 = 510 - k * 36;
    fill(image,
         [=](double x, double py) {
           if (x < x0 || x > x1) return 1e3;
           const double fade = std::min(x - x0, x1 - x) / 30;
           return std::abs(py - (y + 4 * std::sin(x * 0.07))) - std::min(3.0, fade * 3.0);
         },
         art::argb(255, 96, 170, 226));
  }
}

}  // namespace

art::Image paintLogo(art::FontFace& title, art::FontFace& small) {
  art::Image image = art::makeImage(597, 320, art::withAlpha(kInk, 0));  // 448 x 4 / 3 wide
  paintQuill(image);
  const std::string name = "Quillmere";
  fitText(title, name, 150, 540, 0);
  const double x = (image.width - textWidth(title, name, 0)) / 2;
  const int baseline = 192;
  // A soft shadow, then the name: banana yellow into orange.
  drawText(image, title, name, x + 6, baseline + 6, 0, 7, art::argb(110, 0, 0, 0), [](int, int) { return 0x6e000000u; });
  drawText(image, title, name, x, baseline, 0, 7, kInk, [=](int, int y) {
    return art::mixColor(art::argb(255, 255, 240, 140), art::argb(255, 244, 150, 40), std::clamp((y - 86) / 110.0, 0.0, 1.0));
  });
  paintRipples(image, 222);
  const std::string line = "a gentle roll";
  fitText(small, line, 30, 400, 3);
  drawText(image, small, line, (image.width - textWidth(small, line, 3)) / 2, 278, 3, 3, kInk,
           [](int, int) { return art::argb(255, 214, 234, 250); });
  return image;
}

art::Image paintEpisodeTitle(art::FontFace& face) {
  art::Image image = art::makeImage(683, 128, art::withAlpha(kInk, 0));  // 512 x 4 / 3 wide
  const std::string text = "Episode One: The Long Roll";
  fitText(face, text, 80, 640, 1);
  const double x = (image.width - textWidth(face, text, 1)) / 2;
  drawText(image, face, text, x, 84, 1, 5, kInk, [](int, int y) {
    return art::mixColor(art::argb(255, 255, 252, 236), art::argb(255, 250, 214, 150), std::clamp((y - 40) / 50.0, 0.0, 1.0));
  });
  return image;
}

}  // namespace sheet
