/*
 * Cuts a polygon against the four sides of the guard band in turn, each pass taking the previous
 * pass's output as its input. clipSide walks the edges and calls cut for those with just one end
 * outside. The result replaces the caller's vertices.
 */
#include "gpu/raster/guard_band_clip.h"

#include "gpu/raster/raster_limits.h"

namespace gpu {

namespace {

// One side of the square: coordinate x (or y) times sign <= kGuardBand.
struct ClipSide {
  bool useY;
  double sign;
};

// With sign -1, x = -20000 becomes 20000, so one comparison with kGuardBand serves both opposite
// sides.
double coordinate(const WindowVertex& v, const ClipSide& side) { return side.sign * (side.useY ? v.y : v.x); }

bool orderedBefore(const WindowVertex& a, const WindowVertex& b) {
  if (a.x != b.x) return a.x < b.x;
  if (a.y != b.y) return a.y < b.y;
  if (a.z != b.z) return a.z < b.z;
  if (a.s != b.s) return a.s < b.s;
  return a.t < b.t;
}

// The point where segment p-q meets the side, computed from its end points
// in a fixed order.
WindowVertex cut(const WindowVertex& p, const WindowVertex& q, const ClipSide& side) {
  const WindowVertex& a = orderedBefore(p, q) ? p : q;
  const WindowVertex& b = orderedBefore(p, q) ? q : p;
  double da = coordinate(a, side), db = coordinate(b, side);
  // The divisor is not 0, since only one end is within the band. From x = 16000 to 17000, f is 384
  // / 1000 = 0.384.
  double f = (kGuardBand - da) / (db - da);
  WindowVertex out{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f, a.s + (b.s - a.s) * f,
                   a.t + (b.t - a.t) * f};
  (side.useY ? out.y : out.x) = side.sign * kGuardBand;
  return out;
}

int clipSide(const WindowVertex* in, int count, WindowVertex* out, const ClipSide& side) {
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const WindowVertex& p = in[i];
    const WindowVertex& q = in[(i + 1) % count];
    // A vertex exactly on the side counts as inside and is kept as it is.
    bool pInside = coordinate(p, side) <= kGuardBand, qInside = coordinate(q, side) <= kGuardBand;
    if (pInside) out[n++] = p;
    if (pInside != qInside) out[n++] = cut(p, q, side);
  }
  return n;
}

}  // namespace

int clipToGuardBand(WindowVertex* polygon, int count) {
  static constexpr ClipSide kSides[4] = {{false, 1.0}, {false, -1.0}, {true, 1.0}, {true, -1.0}};
  WindowVertex scratch[kMaxClippedVertices + 1];
  for (const ClipSide& side : kSides) {
    if (count < 3) return 0;
    count = clipSide(polygon, count, scratch, side);
    for (int i = 0; i < count; ++i) polygon[i] = scratch[i];
  }
  return count < 3 ? 0 : count;
}

}  // namespace gpu
