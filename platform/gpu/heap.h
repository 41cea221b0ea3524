// GPU memory: one arena taken from in order and never freed, as the
// console's local memory is used. Offsets are distances from its base, and
// the base is aligned to the arena's size, so that an offset and its address
// are aligned alike.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gpu {

class Heap {
 public:
  // Room for the buffers of the largest video mode the host accepts
  // (4096x4096: two colour buffers and the depth buffer, 256 MiB) with as
  // much again for textures and programs. Pages are only backed once used.
  static constexpr size_t kSize = 512u << 20;

  // The process's one GPU heap, mapped on first use.
  static Heap& instance();

  // The base's alignment: the largest alignment a request may ask for
  // (the framework asks for 256 at most). Small beside the heap, so that
  // the mapping cut to it is hardly larger than the heap: a web page's
  // memory is fixed, and the heap takes half of it.
  static constexpr size_t kBaseAlignment = size_t{2} << 20;

  // Takes size bytes aligned to alignment (a power of two, at least 1 and at
  // most kBaseAlignment), in offset and in address alike; null when the
  // request cannot be met.
  void* allocate(uint32_t alignment, uint32_t size);

  // The offset of an address inside the heap; false if it lies outside.
  bool offsetOf(const void* address, uint32_t* offset) const;

  uint8_t* base() const { return base_; }
  size_t size() const { return kSize; }
  size_t used() const { return used_; }

  // Forgets every allocation and zeroes what was used (tests only).
  void reset();

 private:
  Heap();
  uint8_t* base_;
  size_t used_ = 0;
};

}  // namespace gpu
