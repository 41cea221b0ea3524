#include "reference_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "console/gpu.h"
#include "gpu/raster/blend_rules.h"
#include "gpu/raster/depth_rules.h"
#include "gpu/raster/guard_band_clip.h"
#include "gpu/raster/raster_limits.h"
#include "gpu/raster/texture_view.h"
#include "gpu/raster/window_vertex.h"

namespace gpu {

namespace {

// A state as a draw or a clear sees it, read from the state here, without
// the renderer's resolution of it.
struct ReferenceState {
  uint8_t* color = nullptr;
  uint8_t* depthBuffer = nullptr;
  uint64_t colorPitch = 0, depthPitch = 0;
  int width = 0, height = 0;  // the draw region [0, width) x [0, height)
  TextureView texture;
  DepthSettings depth;
  BlendSettings blend;
  const DrawState* state = nullptr;
  bool drawable = false;
};

// A buffer of `rows` rows of `rowBytes` at `pitch` from `offset`, if it lies
// inside memory; null otherwise.
uint8_t* bufferAt(MemoryView memory, uint64_t offset, uint64_t pitch, uint64_t rowBytes, uint64_t rows) {
  if (memory.base == nullptr || rows == 0 || rowBytes == 0 || pitch < rowBytes) return nullptr;
  if (offset + (rows - 1) * pitch + rowBytes > memory.size) return nullptr;
  return memory.base + offset;
}

bool isPowerOfTwo(uint32_t value) { return value != 0 && (value & (value - 1)) == 0; }

// Texture unit 0, when it can be sampled: bound, enabled, and inside memory.
TextureView textureOf(const TextureState& unit, MemoryView memory) {
  const realityTexture& record = unit.record;
  if (!unit.bound || (record.enable & GPU_TEXTURE_ENABLE) == 0 || record.width == 0 || record.height == 0) return {};
  const uint64_t rowBytes = uint64_t(record.width) * 4;
  const uint8_t* texels = bufferAt(memory, record.offset, record.stride, rowBytes, record.height);
  const uint64_t bytes = uint64_t(record.height - 1) * record.stride + rowBytes;
  if (texels == nullptr || bytes > uint64_t(std::numeric_limits<int32_t>::max())) return {};
  TextureView view;
  view.texels = texels;
  view.width = record.width;
  view.height = record.height;
  view.stride = record.stride;
  view.linear = ((record.filter >> 24) & 0x7) == 2;  // magnification: 2 is linear
  view.powerOfTwo = isPowerOfTwo(view.width) && isPowerOfTwo(view.height) && isPowerOfTwo(view.stride);
  return view;
}

// Depth: the test with its comparison (unknown ones never pass), writes
// only with the test, and [0, 1] unless depth is clamped.
DepthSettings depthOf(const DepthState& state) {
  DepthSettings depth;
  depth.test = state.testEnable;
  depth.write = state.testEnable && state.writeEnable;
  if (state.clamp) {
    depth.low = -std::numeric_limits<float>::infinity();
    depth.high = std::numeric_limits<float>::infinity();
  }
  const uint32_t f = state.function;
  depth.passLess = f == GPU_LESS || f == GPU_LEQUAL || f == GPU_NOTEQUAL || f == GPU_ALWAYS;
  depth.passEqual = f == GPU_EQUAL || f == GPU_LEQUAL || f == GPU_GEQUAL || f == GPU_ALWAYS;
  depth.passGreater = f == GPU_GREATER || f == GPU_GEQUAL || f == GPU_NOTEQUAL || f == GPU_ALWAYS;
  return depth;
}

ReferenceState stateOf(const DrawState& state, MemoryView memory) {
  ReferenceState out;
  out.state = &state;
  out.width = std::min({int(state.viewport.width), int(state.target.width), kMaxRegion});
  out.height = std::min({int(state.viewport.height), int(state.target.height), kMaxRegion});
  if (out.width <= 0 || out.height <= 0) return out;
  const TargetState& target = state.target;
  out.color = bufferAt(memory, target.colorOffset, target.colorPitch, uint64_t(out.width) * 4, out.height);
  out.depthBuffer = bufferAt(memory, target.depthOffset, target.depthPitch, uint64_t(out.width) * 2, out.height);
  out.colorPitch = target.colorPitch;
  out.depthPitch = target.depthPitch;
  out.texture = textureOf(state.texture, memory);
  out.depth = depthOf(state.depth);
  out.blend = resolveBlend(state.blend);
  out.drawable = out.color != nullptr && (!out.depth.test || out.depthBuffer != nullptr) &&
                 state.program.fragmentTexture && out.texture.texels != nullptr;
  return out;
}

uint32_t* colorAt(const ReferenceState& s, int x, int y) {
  return reinterpret_cast<uint32_t*>(s.color + uint64_t(y) * s.colorPitch) + x;
}

uint16_t* depthAt(const ReferenceState& s, int x, int y) {
  return reinterpret_cast<uint16_t*>(s.depthBuffer + uint64_t(y) * s.depthPitch) + x;
}

// A clear of the whole draw region: the colour channels and the depth the
// mask names, when every buffer it names is there.
void clear(const ReferenceState& s, uint32_t mask) {
  const bool wantsColor = (mask & 0xf0) != 0, wantsDepth = (mask & REALITY_CLEAR_BUFFERS_DEPTH) != 0;
  if (s.width <= 0 || s.height <= 0 || (!wantsColor && !wantsDepth)) return;
  if ((wantsColor && s.color == nullptr) || (wantsDepth && s.depthBuffer == nullptr)) return;
  uint32_t bits = 0;
  if (mask & REALITY_CLEAR_BUFFERS_COLOR_B) bits |= 0x000000ffu;
  if (mask & REALITY_CLEAR_BUFFERS_COLOR_G) bits |= 0x0000ff00u;
  if (mask & REALITY_CLEAR_BUFFERS_COLOR_R) bits |= 0x00ff0000u;
  if (mask & REALITY_CLEAR_BUFFERS_COLOR_A) bits |= 0xff000000u;
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      if (bits != 0) {
        uint32_t word;
        std::memcpy(&word, colorAt(s, x, y), 4);
        word = (word & ~bits) | (s.state->clearColor & bits);
        std::memcpy(colorAt(s, x, y), &word, 4);
      }
      if (wantsDepth) {
        const uint16_t depth = static_cast<uint16_t>(s.state->clearDepth);
        std::memcpy(depthAt(s, x, y), &depth, 2);
      }
    }
  }
}

// One vertex in window space: the viewport transform in float, texture
// coordinates in 1/256 texels less the primitive's whole repeats (the first
// vertex's), clamped to +-2^30. False if a value is not finite.
bool windowVertex(const Vertex& in, const ReferenceState& s, double uRepeats, double vRepeats, WindowVertex* out) {
  const ViewportState& viewport = s.state->viewport;
  const float x = in.x * viewport.scale[0] + viewport.offset[0];
  const float y = in.y * viewport.scale[1] + viewport.offset[1];
  const float z = in.z * viewport.scale[2] + viewport.offset[2];
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) || !std::isfinite(in.u) || !std::isfinite(in.v)) {
    return false;
  }
  auto texel = [](double coordinate, double repeats, int size) {
    const double value = (coordinate - repeats) * size * kSubpixelScale - 128.0;
    return std::clamp(value, -double(kTexelCoordLimit), double(kTexelCoordLimit));
  };
  *out = {x, y, z, texel(in.u, uRepeats, s.texture.width), texel(in.v, vRepeats, s.texture.height)};
  return true;
}

// The triangles of one primitive: a triangle, or a quad's (0, 1, 2) and
// (0, 2, 3); a corner outside the guard band clips the triangle to it.
std::vector<WindowTriangle> trianglesOf(const CommandList& list, const Command& command, uint32_t index,
                                        const ReferenceState& s) {
  const int corners = command.primitive == REALITY_TRIANGLES ? 3 : command.primitive == REALITY_QUADS ? 4 : 0;
  std::vector<WindowTriangle> triangles;
  if (corners == 0) return triangles;
  const Vertex* in = list.vertices.data() + command.firstVertex + size_t(index) * corners;
  if (!std::isfinite(in[0].u) || !std::isfinite(in[0].v)) return triangles;
  const double uRepeats = std::floor(double(in[0].u)), vRepeats = std::floor(double(in[0].v));
  WindowVertex v[4];
  for (int i = 0; i < corners; ++i) {
    if (!windowVertex(in[i], s, uRepeats, vRepeats, &v[i])) return triangles;
  }
  auto add = [&triangles](const WindowVertex& a, const WindowVertex& b, const WindowVertex& c) {
    WindowVertex polygon[kMaxClippedVertices] = {a, b, c};
    const bool inside = insideGuardBand(a) && insideGuardBand(b) && insideGuardBand(c);
    const int count = inside ? 3 : clipToGuardBand(polygon, 3);
    for (int i = 2; i < count; ++i) triangles.push_back({{polygon[0], polygon[i - 1], polygon[i]}});
  };
  add(v[0], v[1], v[2]);
  if (corners == 4) add(v[0], v[2], v[3]);
  return triangles;
}

// A position snapped to 1/256 pixel, rounding halves up.
struct Snapped {
  int64_t x, y;
};

Snapped snapped(const WindowVertex& v) {
  return {int64_t(std::floor(v.x * kSubpixelScale + 0.5)), int64_t(std::floor(v.y * kSubpixelScale + 0.5))};
}

// Whether the centre (cx, cy), in 1/256 pixel, is covered by the edge from p
// to q of a triangle of positive area (x right, y down): strictly inside it,
// or on it when it is a top edge (horizontal, the inside below it) or a
// left edge (going up, the inside to its right).
bool insideEdge(const Snapped& p, const Snapped& q, int64_t cx, int64_t cy) {
  const int64_t dx = q.x - p.x, dy = q.y - p.y;
  const int64_t side = dx * (cy - p.y) - dy * (cx - p.x);
  if (side != 0) return side > 0;
  return dy < 0 || (dy == 0 && dx > 0);
}

// Value of an attribute over the snapped triangle at the centre of (x, y):
// a plane through the corners' values, taken relative to the centre of the
// pixel (rx, ry) in double and evaluated there in float.
struct Plane {
  float dx, dy, c;

  float at(int x, int y, int rx, int ry) const {
    return (c + dy * static_cast<float>(y - ry)) + dx * static_cast<float>(x - rx);
  }
};

Plane planeOf(const Snapped* p, const double* q, int64_t area2, int rx, int ry) {
  double px[3], py[3];
  for (int i = 0; i < 3; ++i) {
    px[i] = double(p[i].x) / kSubpixelScale;
    py[i] = double(p[i].y) / kSubpixelScale;
  }
  const double inverseArea = double(kSubpixelScale) * kSubpixelScale / double(area2);
  const double ex1 = px[1] - px[0], ey1 = py[1] - py[0], ex2 = px[2] - px[0], ey2 = py[2] - py[0];
  const double dq1 = q[1] - q[0], dq2 = q[2] - q[0];
  const double dx = (dq1 * ey2 - dq2 * ey1) * inverseArea;
  const double dy = (ex1 * dq2 - ex2 * dq1) * inverseArea;
  const double c = q[0] + dx * (rx + 0.5 - px[0]) + dy * (ry + 0.5 - py[0]);
  // A sliver too thin for its values keeps the first corner's value.
  constexpr double kLimit = 1e30;
  if (!(std::fabs(dx) <= kLimit && std::fabs(dy) <= kLimit && std::fabs(c) <= kLimit)) {
    return {0.0f, 0.0f, static_cast<float>(q[0])};
  }
  return {static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(c)};
}

// Depth, texture and blending of one covered pixel, by the per-pixel rules.
void shade(const ReferenceState& s, int x, int y, float z, float u, float v) {
  const DepthMode mode = depthMode(s.depth);
  if (mode != DepthMode::kNone && !depthInRange(s.depth, z)) return;
  if (mode == DepthMode::kTest) {
    uint16_t stored;
    std::memcpy(&stored, depthAt(s, x, y), 2);
    const uint16_t fragment = static_cast<uint16_t>(quantiseDepth(z));
    if (!depthPasses(s.depth, fragment, stored)) return;
    if (s.depth.write) std::memcpy(depthAt(s, x, y), &fragment, 2);
  }
  uint32_t destination;
  std::memcpy(&destination, colorAt(s, x, y), 4);
  const uint32_t out = blendPixel(s.blend, sampleTexture(s.texture, u, v), destination);
  std::memcpy(colorAt(s, x, y), &out, 4);
}

// Every pixel of the draw region whose centre the triangle covers, row by
// row, left to right.
void drawTriangle(const WindowTriangle& triangle, const ReferenceState& s) {
  const WindowVertex* v[3] = {&triangle.v[0], &triangle.v[1], &triangle.v[2]};
  Snapped p[3] = {snapped(*v[0]), snapped(*v[1]), snapped(*v[2])};
  int64_t area2 = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
  if (area2 == 0) return;
  if (area2 < 0) {  // both windings draw: turn this one round
    std::swap(v[1], v[2]);
    std::swap(p[1], p[2]);
    area2 = -area2;
  }
  // The pixels whose centres lie within the snapped extent, in the region.
  const int64_t minX = std::min({p[0].x, p[1].x, p[2].x}), maxX = std::max({p[0].x, p[1].x, p[2].x});
  const int64_t minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
  auto firstCentreFrom = [](int64_t from) { return int(std::ceil((double(from) - 128.0) / kSubpixelScale)); };
  auto lastCentreTo = [](int64_t to) { return int(std::floor((double(to) - 128.0) / kSubpixelScale)); };
  const int x0 = std::max(firstCentreFrom(minX), 0), x1 = std::min(lastCentreTo(maxX) + 1, s.width);
  const int y0 = std::max(firstCentreFrom(minY), 0), y1 = std::min(lastCentreTo(maxY) + 1, s.height);
  if (x0 >= x1 || y0 >= y1) return;
  const double z[3] = {v[0]->z, v[1]->z, v[2]->z};
  const double u[3] = {v[0]->s, v[1]->s, v[2]->s};
  const double w[3] = {v[0]->t, v[1]->t, v[2]->t};
  const Plane zPlane = planeOf(p, z, area2, x0, y0), uPlane = planeOf(p, u, area2, x0, y0),
              vPlane = planeOf(p, w, area2, x0, y0);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const int64_t cx = int64_t(x) * kSubpixelScale + kSubpixelScale / 2;
      const int64_t cy = int64_t(y) * kSubpixelScale + kSubpixelScale / 2;
      if (!insideEdge(p[0], p[1], cx, cy) || !insideEdge(p[1], p[2], cx, cy) || !insideEdge(p[2], p[0], cx, cy)) {
        continue;
      }
      shade(s, x, y, zPlane.at(x, y, x0, y0), uPlane.at(x, y, x0, y0), vPlane.at(x, y, x0, y0));
    }
  }
}

}  // namespace

void referenceRender(const CommandList& list, MemoryView memory) {
  std::vector<ReferenceState> states;
  for (const DrawState& state : list.states) states.push_back(stateOf(state, memory));
  for (const Command& command : list.commands) {
    if (command.state >= states.size()) continue;
    const ReferenceState& s = states[command.state];
    if (command.kind == Command::Kind::Clear) {
      clear(s, command.primitive);
      continue;
    }
    if (!s.drawable) continue;
    const int corners = command.primitive == REALITY_TRIANGLES ? 3 : command.primitive == REALITY_QUADS ? 4 : 0;
    if (corners == 0 || uint64_t(command.firstVertex) + command.vertexCount > list.vertices.size()) continue;
    for (uint32_t index = 0; index < command.vertexCount / corners; ++index) {
      for (const WindowTriangle& triangle : trianglesOf(list, command, index, s)) drawTriangle(triangle, s);
    }
  }
}

}  // namespace gpu
