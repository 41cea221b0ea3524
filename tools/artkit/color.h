// Colours as A8R8G8B8 words and the few operations the art tools need.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace art {

constexpr uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}
constexpr uint32_t alphaOf(uint32_t c) { return c >> 24; }
constexpr uint32_t redOf(uint32_t c) { return (c >> 16) & 0xff; }
constexpr uint32_t greenOf(uint32_t c) { return (c >> 8) & 0xff; }
constexpr uint32_t blueOf(uint32_t c) { return c & 0xff; }

// The colour with its alpha replaced.
constexpr uint32_t withAlpha(uint32_t c, uint32_t a) { return (c & 0x00ffffffu) | (a << 24); }

// Parses "RRGGBB" or "RRGGBBAA" (hex, as written in the tools' options).
std::optional<uint32_t> parseColor(const std::string& text);

// Linear mix of two colours, t in [0, 1]; all four channels.
uint32_t mixColor(uint32_t from, uint32_t to, double t);

// Source-over compositing of straight-alpha colours, rounded to 8 bits.
uint32_t over(uint32_t source, uint32_t destination);

}  // namespace art
