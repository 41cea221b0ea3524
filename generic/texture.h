// Textures: PNG images compiled into the executable, decoded once into GPU
// memory as A8R8G8B8 texels and bound to texture unit 0 before drawing.
#pragma once

#include <cstddef>
#include <cstdint>

struct Image {
  uint32_t* data;   // width x height words in GPU memory, rows from the top
  uint32_t width;
  uint32_t height;
};

// libpng's read and info structures (png.h), named here without it.
struct png_struct_def;
struct png_info_def;

// Decoder state: the next unread byte of the PNG being decoded (null: the
// next read starts at its first byte) and the end of its bytes.
extern const uint8_t* seek;
extern const uint8_t* seekend;

// Decodes a whole PNG file of size bytes (non-interlaced, 8 bits per
// channel, RGB or RGBA) into new GPU memory. Called from the set-up code;
// stops the program on anything it cannot decode.
Image loadPng(const uint8_t* png, size_t size);

// The usual call, on an embedded array: loadPng(worldtexture_bin).
template <size_t N>
Image loadPng(const uint8_t (&png)[N]) {
  return loadPng(png, N);
}

// Binds the image to texture unit 0, linearly filtered, for all following draws.
void usetexture(Image image);

// Describes a texture to the GPU's unit (fmt as in console/gpu.h; smooth
// non-zero for linear filtering, zero for nearest).
void load_tex(uint32_t unit, uint32_t offset, uint32_t width, uint32_t height, uint32_t stride, uint32_t fmt,
              int32_t smooth);

// Row converters: decode all rows of the image into dest, one word per pixel.
void parseRGB(uint32_t* dest, uint32_t width, uint32_t height, png_struct_def* png_ptr, png_info_def* info_ptr);
void parseRGBA(uint32_t* dest, uint32_t width, uint32_t height, png_struct_def* png_ptr, png_info_def* info_ptr);

// libpng's read callback: copies the next bytes of the PNG from memory.
void ReadDataFromMemory(png_struct_def* png_ptr, uint8_t* outBytes, size_t byteCountToRead);
