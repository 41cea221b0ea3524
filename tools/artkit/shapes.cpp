/*
 * Computes signed distances to simple shapes and paints shapes or ready-made coverage bitmaps into
 * an Image. Both painters find a coverage from 0 to 1 for each pixel, ask the colour function for
 * its colour and leave clipping and compositing to blendPixel.
 */
#include "tools/artkit/shapes.h"

#include <algorithm>
#include <cmath>

#include "tools/artkit/color.h"

namespace art {

double roundedBoxDistance(double x, double y, double centerX, double centerY, double halfWidth,
                          double halfHeight, double radius) {
  // Measures against the box shrunk by radius; subtracting radius at the end grows it back with
  // round corners. With half size 10 by 10 and radius 2, a point 13 right of the centre has qx 5
  // and qy -8, giving 5 + 0 - 2 = 3.
  const double qx = std::abs(x - centerX) - (halfWidth - radius);
  const double qy = std::abs(y - centerY) - (halfHeight - radius);
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  const double inside = std::min(std::max(qx, qy), 0.0);
  return outside + inside - radius;
}

double circleDistance(double x, double y, double centerX, double centerY, double radius) {
  return std::hypot(x - centerX, y - centerY) - radius;
}

// A pixel centre right on the edge gets 0.5, one a quarter pixel outside 0.25, and one half a
// pixel inside the full 1.
double coverageFromDistance(double d) { return std::clamp(0.5 - d, 0.0, 1.0); }

namespace {

// Pixels outside the image are skipped, so shapes and glyphs may hang over its border. Coverage
// scales the colour's own alpha: 255 at 0.5 becomes 128.
void blendPixel(Image& image, int x, int y, uint32_t color, double coverage) {
  if (!image.contains(x, y) || coverage <= 0.0) return;
  const auto alpha = static_cast<uint32_t>(std::lround(alphaOf(color) * coverage));
  image.at(x, y) = over(withAlpha(color, alpha), image.at(x, y));
}

}  // namespace

void paintShape(Image& image, int x, int y, int width, int height, const DistanceField& shape,
                const ColorField& color) {
  for (int py = y; py < y + height; ++py) {
    for (int px = x; px < x + width; ++px) {
      // The shape is sampled at the pixel's centre, while color gets whole image coordinates, also
      // for covered pixels beyond the image.
      const double coverage = coverageFromDistance(shape(px + 0.5, py + 0.5));
      if (coverage > 0.0) blendPixel(image, px, py, color(px, py), coverage);
    }
  }
}

void paintCoverage(Image& image, const Coverage& coverage, int originX, int originY, const ColorField& color) {
  for (int row = 0; row < coverage.height; ++row) {
    for (int col = 0; col < coverage.width; ++col) {
      // Image rows run downwards and top counts upwards from the origin: with originY 20 and top
      // 9, row 0 lands on row 11.
      const int px = originX + coverage.left + col, py = originY - coverage.top + row;
      const uint8_t a = coverage.alpha[static_cast<size_t>(row) * coverage.width + col];
      if (a) blendPixel(image, px, py, color(px, py), a / 255.0);
    }
  }
}

}  // namespace art
