/*
 * Turns one primitive of a draw into window-space triangles. Each vertex goes through the viewport
 * and texture scaling, then each triangle is clipped if it leaves the guard band and split into a
 * fan. One rejected vertex drops the whole primitive, so a quad is not left half drawn.
 */
#include "gpu/raster/primitive_assembly.h"

#include <cmath>

#include "console/gpu.h"
#include "gpu/raster/raster_limits.h"
#include "gpu/raster/whole_floor.h"

namespace gpu {

namespace {

int verticesPerPrimitive(uint32_t primitive) {
  if (primitive == REALITY_TRIANGLES) return 3;
  if (primitive == REALITY_QUADS) return 4;
  return 0;
}

double clampTexel(double value) {
  if (value > kTexelCoordLimit) return kTexelCoordLimit;
  if (value < -kTexelCoordLimit) return -kTexelCoordLimit;
  return value;
}

// Viewport transform and texture scaling of one vertex; false if any value
// is not finite.
bool toWindow(const Vertex& in, const DrawContext& draw, double uShift, double vShift, WindowVertex* out) {
  float x = in.x * draw.scale[0] + draw.offset[0];
  float y = in.y * draw.scale[1] + draw.offset[1];
  float z = in.z * draw.scale[2] + draw.offset[2];
  // Tested after the transform, since finite inputs can still overflow to infinity in float.
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return false;
  if (!std::isfinite(in.u) || !std::isfinite(in.v)) return false;
  out->x = x;
  out->y = y;
  out->z = z;
  // The 128 is half a texel, which puts texel centres on multiples of 256: with width 64 and no
  // shift, u = 0.5 gives 8192 - 128 = 8064, or 31.5 texels, midway between centres 31 and 32.
  out->s = clampTexel((double(in.u) - uShift) * draw.texture.width * kSubpixelScale - 128.0);
  out->t = clampTexel((double(in.v) - vShift) * draw.texture.height * kSubpixelScale - 128.0);
  return true;
}

// Clips a triangle to the guard band and splits the result into a fan.
int clipAndFan(const WindowVertex& a, const WindowVertex& b, const WindowVertex& c, WindowTriangle* out) {
  if (insideGuardBand(a) && insideGuardBand(b) && insideGuardBand(c)) {
    out[0] = {{a, b, c}};
    return 1;
  }
  WindowVertex polygon[kMaxClippedVertices] = {a, b, c};
  int count = clipToGuardBand(polygon, 3);
  // Five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4); with fewer than three the loop writes
  // nothing.
  for (int i = 2; i < count; ++i) out[i - 2] = {{polygon[0], polygon[i - 1], polygon[i]}};
  return count >= 3 ? count - 2 : 0;
}

}  // namespace

uint32_t primitiveCount(const Command& command, size_t vertexCount) {
  int per = verticesPerPrimitive(command.primitive);
  // Summed in 64 bits so that a large firstVertex cannot wrap round and pass the check.
  if (per == 0 || uint64_t(command.firstVertex) + command.vertexCount > vertexCount) return 0;
  return command.vertexCount / per;
}

// The index must be below primitiveCount() for this command, because the vertex range is not
// checked again here.
int assemblePrimitive(const CommandList& list, const Command& command, uint32_t index, const DrawContext& draw,
                      WindowTriangle* out) {
  int per = verticesPerPrimitive(command.primitive);
  if (per == 0) return 0;
  const Vertex* in = list.vertices.data() + command.firstVertex + size_t(index) * per;
  if (!std::isfinite(in[0].u) || !std::isfinite(in[0].v)) return 0;
  // All corners share the first one's shift, which keeps their differences: u of 7.25 and 8.5
  // become 0.25 and 1.5.
  double uShift = wholeFloor(double(in[0].u)), vShift = wholeFloor(double(in[0].v));
  WindowVertex v[4];  // not zeroed (this runs per primitive): toWindow writes each one used
  for (int i = 0; i < per; ++i) {
    if (!toWindow(in[i], draw, uShift, vShift, &v[i])) return 0;
  }
  int count = clipAndFan(v[0], v[1], v[2], out);
  if (per == 4) count += clipAndFan(v[0], v[2], v[3], out + count);
  return count;
}

}  // namespace gpu
