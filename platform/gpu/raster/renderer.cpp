// PLACEHOLDER so the tree builds while the pixel engine is written: runs
// clears only. The raster engineer replaces this file.
#include "gpu/raster/renderer.h"

namespace gpu {

struct Renderer::Impl {
  int threads;
};

Renderer::Renderer(int threads) : impl_(std::make_unique<Impl>(Impl{threads})) {}
Renderer::~Renderer() = default;
int Renderer::threads() const { return impl_->threads; }

void Renderer::run(const CommandList& list, MemoryView memory) {
  for (const Command& command : list.commands) {
    if (command.kind != Command::Kind::Clear) continue;
    const DrawState& state = list.states[command.state];
    const TargetState& t = state.target;
    if (command.primitive & 0xf0) {
      for (uint32_t y = 0; y < t.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(memory.base + t.colorOffset + size_t(y) * t.colorPitch);
        for (uint32_t x = 0; x < t.width; ++x) row[x] = state.clearColor;
      }
    }
    if (command.primitive & 0x01) {
      for (uint32_t y = 0; y < t.height; ++y) {
        auto* row = reinterpret_cast<uint16_t*>(memory.base + t.depthOffset + size_t(y) * t.depthPitch);
        for (uint32_t x = 0; x < t.width; ++x) row[x] = uint16_t(state.clearDepth);
      }
    }
  }
}

}  // namespace gpu
