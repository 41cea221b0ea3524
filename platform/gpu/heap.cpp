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

Heap::Heap() {
  // Anonymous pages: zero-filled and only backed once touched.
  void* memory = mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) {
    std::fprintf(stderr, "GPU memory: cannot map %zu bytes\n", kSize);
    std::abort();
  }
  base_ = static_cast<uint8_t*>(memory);
}

void* Heap::allocate(uint32_t alignment, uint32_t size) {
  if (alignment == 0 || (alignment & (alignment - 1)) != 0) return nullptr;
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
