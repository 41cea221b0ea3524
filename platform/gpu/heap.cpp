#include "gpu/heap.h"

#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace gpu {

Heap& Heap::instance() {
  static Heap heap;
  return heap;
}

#ifdef __EMSCRIPTEN__
// A web page's memory is one fixed block and never given back: the arena is
// taken from it aligned, and zeroed as mapped pages would be.
Heap::Heap() {
  void* memory = std::aligned_alloc(kBaseAlignment, kSize);
  if (!memory) {
    std::fprintf(stderr, "GPU memory: cannot take %zu bytes\n", kSize);
    std::abort();
  }
  std::memset(memory, 0, kSize);
  base_ = static_cast<uint8_t*>(memory);
}
#else
Heap::Heap() {
  // Anonymous pages: zero-filled and only backed once touched. mmap aligns
  // to a page only, so the arena is cut out of a mapping larger by its
  // alignment, and the rest given back.
  const size_t reserved = kSize + kBaseAlignment;
  void* memory = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) {
    std::fprintf(stderr, "GPU memory: cannot map %zu bytes\n", reserved);
    std::abort();
  }
  const uintptr_t start = reinterpret_cast<uintptr_t>(memory);
  const uintptr_t aligned = (start + kBaseAlignment - 1) & ~uintptr_t(kBaseAlignment - 1);
  if (aligned > start) munmap(memory, aligned - start);
  const size_t after = start + reserved - (aligned + kSize);
  if (after > 0) munmap(reinterpret_cast<void*>(aligned + kSize), after);
  base_ = reinterpret_cast<uint8_t*>(aligned);
}
#endif

void* Heap::allocate(uint32_t alignment, uint32_t size) {
  if (alignment == 0 || (alignment & (alignment - 1)) != 0 || alignment > kBaseAlignment) return nullptr;
  size_t start = (used_ + alignment - 1) & ~static_cast<size_t>(alignment - 1);
  if (start > kSize || size > kSize - start) return nullptr;
  used_ = start + size;
  return base_ + start;
}

bool Heap::offsetOf(const void* address, uint32_t* offset) const {
  auto* byte = static_cast<const uint8_t*>(address);
  if (byte < base_ || byte >= base_ + kSize) return false;
  *offset = static_cast<uint32_t>(byte - base_);
  return true;
}

void Heap::reset() {
  std::memset(base_, 0, used_);
  used_ = 0;
}

}  // namespace gpu
