// The GPU benchmark's workloads at 1280 x 720, shared by both renderers:
// textured (1024 x 1024, bilinear), blended by source alpha, depth tested
// (less-or-equal, writes on), drawn back to front after a clear.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr int kTextureSize = 1024;

// A vertex in window coordinates: pixels from the top-left corner, depth in
// [0, 1], texture coordinate with (0, 0) the top-left of the image.
struct BenchVertex {
  float x, y, z, u, v;
};

struct Workload {
  std::string name;
  bool quads;                        // quads (4 vertices each), else triangles
  std::vector<BenchVertex> vertices;
  double pixelsPerFrame;             // area drawn, in pixels
  double trianglesPerFrame;
};

// (a) 50,000 triangles of about 100 pixels, (b) four screen-sized quads,
// (c) 50,000 triangles of about 2 pixels. The same every time.
std::vector<Workload> makeWorkloads();

// The texture: smooth colours, alpha from 96 to 255, as A8R8G8B8.
uint32_t benchTexel(int x, int y);

}  // namespace bench
