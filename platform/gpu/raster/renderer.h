// The software GPU's pixel engine: runs a command list's clears and draws
// into GPU memory. Output depends only on the commands and the memory they
// read, never on the number of threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "gpu/command_list.h"

namespace gpu {

// GPU memory as the renderer sees it: offsets are distances from base.
struct MemoryView {
  uint8_t* base;
  size_t size;
};

class Renderer {
 public:
  // threads: how many threads rasterise (1 or more); the caller's thread is one of them.
  explicit Renderer(int threads);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Executes every command of the list in order; returns when all of its
  // pixels are in memory.
  void run(const CommandList& list, MemoryView memory);

  int threads() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace gpu
