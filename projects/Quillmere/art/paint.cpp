/*
 * Paints shapes and text into images and moves finished canvases onto the sheet. Shapes are signed
 * distances, negative inside and 0 on the edge, which fill hands to the art kit for the whole
 * image. place and placeSqueezed overwrite their target rectangle instead of blending with it.
 * clearEdge and bleedColors then work on a rectangle of the sheet itself and look after the colour
 * under transparent texels, which texture filtering still mixes in.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/artkit/color.h"

namespace sheet {

double ellipseDistance(double x, double y, double cx, double cy, double rx, double ry) {
  const double nx = (x - cx) / rx, ny = (y - cy) / ry;
  const double k = std::hypot(nx, ny);
  // The normalised radius scaled by the smaller radius: exact on the axes,
  // close enough elsewhere for one-pixel edges.
  return (k - 1.0) * std::min(rx, ry);
}

double segmentDistance(double x, double y, double ax, double ay, double bx, double by, double radius) {
  const double px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  // t is the nearest point's place along the segment, held to 0 to 1 so that the ends come out
  // round. The tiny lower bound avoids 0 / 0 when both ends coincide; the shape is then a circle.
  const double t = std::clamp((px * dx + py * dy) / std::max(dx * dx + dy * dy, 1e-9), 0.0, 1.0);
  return std::hypot(px - dx * t, py - dy * t) - radius;
}

double arcDistance(double x, double y, double cx, double cy, double r, double a0, double a1, double halfWidth) {
  const double a = std::atan2(y - cy, x - cx);
  double mid = (a0 + a1) / 2, half = (a1 - a0) / 2;
  // Brings the angle to within half a turn of the arc's middle, so arcs may cross the seam of
  // atan2. For an arc from 170 to 190 degrees, a point at -175 is -355 off the middle, which
  // becomes 5 and lies inside. a0 must not exceed a1.
  double off = std::remainder(a - mid, 2 * M_PI);
  if (std::abs(off) <= half) return std::abs(std::hypot(x - cx, y - cy) - r) - halfWidth;
  // Beyond the span the distance is measured to the nearer end point, which gives the stroke round
  // caps.
  const double e = off > 0 ? a1 : a0;
  return std::hypot(x - (cx + r * std::cos(e)), y - (cy + r * std::sin(e))) - halfWidth;
}

void fill(art::Image& image, const art::DistanceField& shape, uint32_t color) {
  art::paintShape(image, 0, 0, image.width, image.height, shape, [color](int, int) { return color; });
}

void fill(art::Image& image, const art::DistanceField& shape, const art::ColorField& color) {
  art::paintShape(image, 0, 0, image.width, image.height, shape, color);
}

uint32_t shade(uint32_t color, double f) {
  // Factors above 1 brighten until a channel is full: 200 x 1.5 = 300 stops at 255. Without the
  // clamp it would spill into the next channel.
  auto scale = [f](uint32_t c) { return static_cast<uint32_t>(std::clamp(std::lround(c * f), 0L, 255L)); };
  return art::argb(art::alphaOf(color), scale(art::redOf(color)), scale(art::greenOf(color)),
                   scale(art::blueOf(color)));
}

double textWidth(const art::FontFace& face, const std::string& text, double tracking) {
  double width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    width += face.advanceOf(static_cast<uint8_t>(text[i])) + tracking;
    if (i + 1 < text.size()) width += face.kerning(static_cast<uint8_t>(text[i]), static_cast<uint8_t>(text[i + 1]));
  }
  // The loop adds tracking after each character, but it belongs only between them, so the last one
  // is taken off again.
  return width - tracking;
}

void drawText(art::Image& image, const art::FontFace& face, const std::string& text, double x, int baseline,
              double tracking, double outlineWidth, uint32_t outlineColor, const art::ColorField& fill) {
  // All outlines are painted before the first fill, otherwise a letter's outline would cover the
  // edge of the letter before it. Without an outline only the second pass runs.
  for (int pass = outlineWidth > 0 ? 0 : 1; pass < 2; ++pass) {
    double pen = x;
    for (size_t i = 0; i < text.size(); ++i) {
      const auto code = static_cast<uint8_t>(text[i]);
      // The pen is split into a whole texel for placing and a fraction for rendering, so 10.3
      // gives 10 and 0.3. floor keeps the fraction from going negative left of 0: -0.25 gives -1
      // and 0.75.
      const double whole = std::floor(pen);
      const art::RenderedGlyph glyph = face.render(code, outlineWidth, pen - whole);
      const int x0 = static_cast<int>(whole);
      if (pass == 0) {
        art::paintCoverage(image, glyph.outline, x0, baseline, [outlineColor](int, int) { return outlineColor; });
      } else {
        art::paintCoverage(image, glyph.fill, x0, baseline, fill);
      }
      pen += glyph.advance + tracking;
      if (i + 1 < text.size()) pen += face.kerning(code, static_cast<uint8_t>(text[i + 1]));
    }
  }
}

namespace {

// Premultiplied colour sums of a resampled texel.
struct Sum {
  double a = 0, r = 0, g = 0, b = 0, weight = 0;
  void add(uint32_t c, double w) {
    const double alpha = art::alphaOf(c) / 255.0;
    a += alpha * w;
    r += art::redOf(c) * alpha * w;
    g += art::greenOf(c) * alpha * w;
    b += art::blueOf(c) * alpha * w;
    weight += w;
  }
  // Colours are divided by the summed alpha, alpha by the summed weight. A texel half covered by
  // opaque red gets alpha 128 but keeps red at 255, so transparent source texels do not darken
  // edges.
  uint32_t color() const {
    if (a <= 0.0) return 0;
    auto channel = [this](double v) { return static_cast<uint32_t>(std::clamp(std::lround(v / a), 0L, 255L)); };
    return art::argb(static_cast<uint32_t>(std::lround(a / weight * 255.0)), channel(r), channel(g), channel(b));
  }
};

// The overlap of the source span [s, s + 1) with the target texel's span.
double overlap(double s, double lo, double hi) { return std::max(0.0, std::min(s + 1, hi) - std::max(s, lo)); }

}  // namespace

// Each target texel averages the source area it covers. Squeezing 171 columns into 128 makes a
// texel about 1.336 wide, so the first one takes column 0 with weight 1 and column 1 with 0.336.
void placeSqueezed(art::Image& sheet, const art::Image& canvas, int x, int y, int width, int height) {
  const double sx = static_cast<double>(canvas.width) / width, sy = static_cast<double>(canvas.height) / height;
  for (int ty = 0; ty < height; ++ty) {
    const double y0 = ty * sy, y1 = (ty + 1) * sy;
    for (int tx = 0; tx < width; ++tx) {
      const double x0 = tx * sx, x1 = (tx + 1) * sx;
      Sum sum;
      // The upper bound is cut to the canvas because rounding may push y1 just past the last row.
      for (int cy = static_cast<int>(y0); cy < std::min<int>(canvas.height, static_cast<int>(std::ceil(y1))); ++cy) {
        const double wy = overlap(cy, y0, y1);
        for (int cx = static_cast<int>(x0); cx < std::min<int>(canvas.width, static_cast<int>(std::ceil(x1))); ++cx) {
          const double w = wy * overlap(cx, x0, x1);
          if (w > 0) sum.add(canvas.at(cx, cy), w);
        }
      }
      sheet.at(x + tx, y + ty) = sum.color();
    }
  }
}

void place(art::Image& sheet, const art::Image& canvas, int x, int y) {
  for (int cy = 0; cy < canvas.height; ++cy)
    for (int cx = 0; cx < canvas.width; ++cx) sheet.at(x + cx, y + cy) = canvas.at(cx, cy);
}

// Only alpha is cleared. The colour stays, so filtering across the border fades out without a dark
// fringe.
void clearEdge(art::Image& sheet, int x, int y, int width, int height) {
  for (int i = 0; i < width; ++i) {
    sheet.at(x + i, y) = art::withAlpha(sheet.at(x + i, y), 0);
    sheet.at(x + i, y + height - 1) = art::withAlpha(sheet.at(x + i, y + height - 1), 0);
  }
  for (int i = 0; i < height; ++i) {
    sheet.at(x, y + i) = art::withAlpha(sheet.at(x, y + i), 0);
    sheet.at(x + width - 1, y + i) = art::withAlpha(sheet.at(x + width - 1, y + i), 0);
  }
}

void bleedColors(art::Image& sheet, int x, int y, int width, int height) {
  // Rings of transparent texels take the average colour of their coloured
  // neighbours, a few rings deep; the rest keep what they have.
  constexpr int kRings = 6;
  std::vector<uint8_t> colored(static_cast<size_t>(width) * height);
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) colored[j * width + i] = art::alphaOf(sheet.at(x + i, y + j)) > 0;
  for (int ring = 0; ring < kRings; ++ring) {
    // The new ring is marked in a copy, so texels filled in this round do not serve as sources
    // yet. Marking them in colored would let the colour run on in scan direction within a single
    // ring.
    std::vector<uint8_t> next = colored;
    for (int j = 0; j < height; ++j) {
      for (int i = 0; i < width; ++i) {
        if (colored[j * width + i]) continue;
        int n = 0, r = 0, g = 0, b = 0;
        for (int dj = -1; dj <= 1; ++dj) {
          for (int di = -1; di <= 1; ++di) {
            const int ni = i + di, nj = j + dj;
            // Neighbours outside the rectangle are skipped, so colours of adjoining regions do not
            // leak in.
            if (ni < 0 || nj < 0 || ni >= width || nj >= height || !colored[nj * width + ni]) continue;
            const uint32_t c = sheet.at(x + ni, y + nj);
            r += art::redOf(c), g += art::greenOf(c), b += art::blueOf(c), ++n;
          }
        }
        if (n == 0) continue;
        // Alpha stays 0: the texel remains invisible and only lends its colour to filtering.
        sheet.at(x + i, y + j) = art::argb(0, r / n, g / n, b / n);
        next[j * width + i] = 1;
      }
    }
    colored.swap(next);
  }
}

}  // namespace sheet
