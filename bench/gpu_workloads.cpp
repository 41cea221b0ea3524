/*
 * Generates the geometry and the texture that the renderers are given. The random generators have
 * fixed seeds, and vertices are stored in drawing order, far to near, so the depth test does not
 * reject what is drawn later.
 */
#include "gpu_workloads.h"

#include <cmath>
#include <random>

namespace bench {

namespace {

// Triangles of the given area at random places and turns, each mapping a
// texture region of about its own size (one texel per pixel), nearest last.
Workload scatteredTriangles(const std::string& name, int count, double area, unsigned seed) {
  Workload workload{name, false, {}, count * area, double(count)};
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  // The triangle has a right angle between two equal legs, so its area is half the leg squared:
  // area 100 gives a leg of about 14.14 pixels, area 2 a leg of 2.
  float leg = static_cast<float>(std::sqrt(2.0 * area));
  for (int i = 0; i < count; ++i) {
    float cx = unit(random) * kScreenWidth, cy = unit(random) * kScreenHeight;
    float angle = unit(random) * 6.2831853f, c = std::cos(angle), s = std::sin(angle);
    float u = unit(random), v = unit(random), span = leg / kTextureSize;
    // Runs from 0.99 for the first triangle to just above 0.01 for the last.
    float z = 0.99f - 0.98f * float(i) / float(count);
    workload.vertices.push_back({cx, cy, z, u, v});
    workload.vertices.push_back({cx + leg * c, cy + leg * s, z, u + span, v});
    workload.vertices.push_back({cx - leg * s, cy + leg * c, z, u, v + span});
  }
  return workload;
}

Workload screenQuads() {
  // Four quads of two triangles each make 8 triangles and 3,686,400 pixels.
  Workload workload{"b_four_screen_quads", true, {}, 4.0 * kScreenWidth * kScreenHeight, 8};
  float w = kScreenWidth, h = kScreenHeight;
  for (float z : {0.8f, 0.6f, 0.4f, 0.2f}) {
    workload.vertices.insert(workload.vertices.end(),
                             {{0, 0, z, 0, 0}, {w, 0, z, 1, 0}, {w, h, z, 1, 1}, {0, h, z, 0, 1}});
  }
  return workload;
}

}  // namespace

std::vector<Workload> makeWorkloads() {
  return {scatteredTriangles("a_50k_triangles_100px", 50000, 100.0, 1), screenQuads(),
          scatteredTriangles("c_50k_triangles_2px", 50000, 2.0, 2)};
}

uint32_t benchTexel(int x, int y) {
  uint32_t r = (x * 255) / (kTextureSize - 1), g = (y * 255) / (kTextureSize - 1);
  // The remainder is 0 to 159, so alpha stays within 96 to 255; at x = y = 10 it is 96 + 105 =
  // 201.
  uint32_t b = ((x ^ y) * 7) & 0xff, a = 96 + (((x * 13 + y * 29) >> 2) % 160);
  return a << 24 | r << 16 | g << 8 | b;
}

}  // namespace bench
