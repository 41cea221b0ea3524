// Test fixture for the pixel engine: GPU memory whose allocations are fenced
// by canary bytes, render targets and textures placed in it, and a builder
// for command lists.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <random>
#include <vector>

#include "console/gpu.h"
#include "gpu/command_list.h"
#include "gpu/draw_state.h"
#include "gpu/raster/renderer.h"

namespace gpu {

// Every blend factor and every blend equation there is.
inline constexpr uint16_t kFactors[] = {GPU_ZERO, GPU_ONE, GPU_SRC_COLOR, GPU_ONE_MINUS_SRC_COLOR, GPU_SRC_ALPHA,
                                        GPU_ONE_MINUS_SRC_ALPHA, GPU_DST_ALPHA, GPU_ONE_MINUS_DST_ALPHA,
                                        GPU_DST_COLOR, GPU_ONE_MINUS_DST_COLOR};
inline constexpr uint16_t kEquations[] = {GPU_FUNC_ADD, GPU_FUNC_SUBTRACT, GPU_FUNC_REVERSE_SUBTRACT, GPU_MIN,
                                          GPU_MAX};

// Blending on, with factors and equations drawn at random (in a fixed order,
// so a seed gives the same settings every run).
inline void randomBlend(std::mt19937& random, BlendState* blend) {
  blend->enable = true;
  blend->sourceColor = kFactors[random() % 10];
  blend->sourceAlpha = kFactors[random() % 10];
  blend->destinationColor = kFactors[random() % 10];
  blend->destinationAlpha = kFactors[random() % 10];
  blend->equationColor = kEquations[random() % 5];
  blend->equationAlpha = kEquations[random() % 5];
}

// Plain memory standing in for GPU memory. Every allocation has canary
// bytes before and after it; canariesIntact() tells whether anything wrote
// outside what was allocated.
class TestMemory {
 public:
  explicit TestMemory(size_t size = 8u << 20);

  // Offset of `bytes` new bytes, zeroed, fenced by canaries.
  uint32_t allocate(size_t bytes);
  // Turns allocated bytes into canaries too (gaps nothing may write).
  void fence(uint32_t offset, size_t bytes);
  bool canariesIntact() const;

  uint8_t* at(uint32_t offset) { return bytes_.data() + offset; }
  MemoryView view() { return {bytes_.data(), bytes_.size()}; }
  size_t size() const { return bytes_.size(); }

 private:
  static constexpr size_t kFence = 256;
  static constexpr uint8_t kCanary = 0xa5;
  std::vector<uint8_t> bytes_;
  size_t used_ = 0;
  std::vector<std::pair<size_t, size_t>> fences_;  // [begin, end) of canary bytes
};

// A colour buffer and a depth buffer laid out as the framework does: colour
// pitch 4 x width, depth pitch also 4 x width (half of each row unused).
struct TestTarget {
  uint32_t colorOffset = 0, depthOffset = 0;
  uint32_t colorPitch = 0, depthPitch = 0;
  int width = 0, height = 0;

  uint32_t color(TestMemory& memory, int x, int y) const;
  uint16_t depth(TestMemory& memory, int x, int y) const;
  void fillColor(TestMemory& memory, uint32_t value) const;
  void fillDepth(TestMemory& memory, uint16_t value) const;
};

TestTarget makeTarget(TestMemory& memory, int width, int height);

// A texture of A8R8G8B8 words from a function of the texel position.
realityTexture makeTexture(TestMemory& memory, int width, int height,
                           const std::function<uint32_t(int x, int y)>& texel, bool linear = true);

// The state the framework draws 2-D quads with, minus blending and depth:
// target and viewport of `target`, identity viewport transform, the texture
// sampling program and `texture` bound.
DrawState baseState(const TestTarget& target, const realityTexture& texture);

// Builds a command list command by command.
class ListBuilder {
 public:
  uint32_t addState(const DrawState& state);
  void clear(uint32_t state, uint32_t mask);
  void draw(uint32_t state, uint32_t primitive, std::initializer_list<Vertex> vertices);
  void draw(uint32_t state, uint32_t primitive, const std::vector<Vertex>& vertices);
  // An axis-aligned quad from (x0, y0) to (x1, y1) with texture coordinates
  // (u0, v0) to (u1, v1), at depth z.
  void quad(uint32_t state, float x0, float y0, float x1, float y1, float u0 = 0, float v0 = 0, float u1 = 1,
            float v1 = 1, float z = 0);

  CommandList list;
};

// Runs `list` with a renderer of `threads` threads.
void render(const CommandList& list, TestMemory& memory, int threads = 2);

}  // namespace gpu
