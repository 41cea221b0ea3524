#include "gpu/raster/triangle_setup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gpu/raster/raster_limits.h"
#include "gpu/raster/whole_floor.h"

namespace gpu {

namespace {

struct SnappedPoint {
  int64_t x, y;
};

SnappedPoint snap(const WindowVertex& v) {
  // Inside the guard band, so far inside int64.
  return {floorToInt(v.x * kSubpixelScale + 0.5), floorToInt(v.y * kSubpixelScale + 0.5)};
}

// Division by kSubpixelScale rounded down and up: shifts, as the divisor
// is a power of two (>> on a negative value rounds down).
int64_t floorDiv(int64_t value) { return value >> kSubpixelBits; }

int64_t ceilDiv(int64_t value) { return -floorDiv(-value); }

// Edge from p to q, interior on its left in y-down coordinates for a
// positively wound triangle; see the header for the form.
EdgeFunction makeEdge(const SnappedPoint& p, const SnappedPoint& q) {
  int64_t dx = q.x - p.x, dy = q.y - p.y;
  bool topLeft = dy < 0 || (dy == 0 && dx > 0);
  constexpr int64_t kHalf = kSubpixelScale / 2;
  // Value at a pixel centre: 256 * (dx * py - dy * px) + rest, covered when
  // value + (topLeft ? 1 : 0) > 0.
  int64_t rest = dx * (kHalf - p.y) - dy * (kHalf - p.x) + (topLeft ? 1 : 0);
  return {static_cast<int32_t>(-dy), static_cast<int32_t>(dx), ceilDiv(rest) - 1};
}

// Pixels whose centres lie within the snapped extent, clipped to the region.
PixelRect pixelBounds(const SnappedPoint* p, const PixelRect& region) {
  int64_t minX = std::min({p[0].x, p[1].x, p[2].x}), maxX = std::max({p[0].x, p[1].x, p[2].x});
  int64_t minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
  constexpr int64_t kHalf = kSubpixelScale / 2;
  PixelRect bounds{static_cast<int>(ceilDiv(minX - kHalf)),
                   static_cast<int>(ceilDiv(minY - kHalf)),
                   static_cast<int>(floorDiv(maxX - kHalf) + 1),
                   static_cast<int>(floorDiv(maxY - kHalf) + 1)};
  return bounds.intersect(region);
}

// Plane through the three values over the snapped positions (in pixels),
// relative to the centre of pixel (rx, ry).
[[gnu::always_inline]] inline AttributePlane makePlane(const double* px, const double* py, const double* q,
                                                       double inverseArea, int rx, int ry) {
  double ex1 = px[1] - px[0], ey1 = py[1] - py[0], ex2 = px[2] - px[0], ey2 = py[2] - py[0];
  double dq1 = q[1] - q[0], dq2 = q[2] - q[0];
  double dx = (dq1 * ey2 - dq2 * ey1) * inverseArea;
  double dy = (ex1 * dq2 - ex2 * dq1) * inverseArea;
  double c = q[0] + dx * (rx + 0.5 - px[0]) + dy * (ry + 0.5 - py[0]);
  AttributePlane plane{static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(c)};
  constexpr double kLimit = 1e30;  // keeps c + dy * y + dx * x finite over 4096 pixels
  if (!(std::fabs(dx) <= kLimit && std::fabs(dy) <= kLimit && std::fabs(c) <= kLimit)) {
    // A sliver too thin for its values (or values too large): keep the
    // first vertex's value.
    plane = {0.0f, 0.0f, static_cast<float>(q[0])};
  }
  return plane;
}

// Texels the triangle's texture coordinates reach, the right and lower
// neighbours of bilinear filtering included.
PixelRect texelBounds(const double* s, const double* t) {
  // Texel coordinates are clamped to +-2^30 (1/256 texel) by assembly.
  auto texel = [](double value) { return static_cast<int>(floorToInt(value / kSubpixelScale)); };
  return {texel(std::min({s[0], s[1], s[2]})), texel(std::min({t[0], t[1], t[2]})),
          texel(std::max({s[0], s[1], s[2]})) + 2, texel(std::max({t[0], t[1], t[2]})) + 2};
}

// True if the plane's float evaluation stays below 2^30 - 2^20 in size over
// the bounds (the margin covers float rounding many times over).
bool planeInRange(const AttributePlane& plane, const PixelRect& bounds) {
  double reach = std::fabs(double(plane.c)) + std::fabs(double(plane.dx)) * (bounds.x1 - bounds.x0) +
                 std::fabs(double(plane.dy)) * (bounds.y1 - bounds.y0);
  return reach < double(kTexelCoordLimit) - 1048576.0;
}

}  // namespace

bool setupTriangle(const WindowTriangle& triangle, const PixelRect& region, uint32_t draw, TriangleSetup* out) {
  // Snap, and wind every triangle the same way (both windings are drawn).
  const WindowVertex* v[3] = {&triangle.v[0], &triangle.v[1], &triangle.v[2]};
  SnappedPoint p[3] = {snap(*v[0]), snap(*v[1]), snap(*v[2])};
  int64_t area2 = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
  if (area2 == 0) return false;
  if (area2 < 0) {
    std::swap(v[1], v[2]);
    std::swap(p[1], p[2]);
    area2 = -area2;
  }
  // Pixel bounds within the draw region.
  out->bounds = pixelBounds(p, region);
  if (out->bounds.empty()) return false;
  // Edge functions.
  for (int i = 0; i < 3; ++i) out->edge[i] = makeEdge(p[i], p[(i + 1) % 3]);
  // Attribute planes over the snapped positions.
  double px[3], py[3], z[3], s[3], t[3];
  for (int i = 0; i < 3; ++i) {
    px[i] = double(p[i].x) / kSubpixelScale;
    py[i] = double(p[i].y) / kSubpixelScale;
    z[i] = v[i]->z;
    s[i] = v[i]->s;
    t[i] = v[i]->t;
  }
  double inverseArea = double(kSubpixelScale) * kSubpixelScale / double(area2);
  out->z = makePlane(px, py, z, inverseArea, out->bounds.x0, out->bounds.y0);
  out->s = makePlane(px, py, s, inverseArea, out->bounds.x0, out->bounds.y0);
  out->t = makePlane(px, py, t, inverseArea, out->bounds.x0, out->bounds.y0);
  out->texels = texelBounds(s, t);
  out->texelsInRange = planeInRange(out->s, out->bounds) && planeInRange(out->t, out->bounds);
  out->draw = draw;
  return true;
}

}  // namespace gpu
