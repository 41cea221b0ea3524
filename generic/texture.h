// Textures: PNG images compiled into the executable, decoded into GPU memory.
#pragma once

#include <cstdint>

struct Image {
  uint32_t* data;
  uint32_t width;
  uint32_t height;
};
