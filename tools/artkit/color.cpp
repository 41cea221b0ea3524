/*
 * Reads hex colours into A8R8G8B8 words and blends such words. Both blends work on each channel in
 * floating point and round back to 8 bits, and no state is kept between calls.
 */
#include "tools/artkit/color.h"

#include <cmath>

namespace art {

std::optional<uint32_t> parseColor(const std::string& text) {
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint32_t value = 0;
  for (char c : text) {
    uint32_t digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return std::nullopt;
    value = value << 4 | digit;
  }
  if (text.size() == 6) return withAlpha(value, 0xff);
  // The alpha digits come last in the text but belong in the top byte: 11223344 becomes
  // 0x44112233.
  return (value >> 8) | ((value & 0xff) << 24);  // RRGGBBAA -> AARRGGBB
}

uint32_t mixColor(uint32_t from, uint32_t to, double t) {
  auto channel = [t](uint32_t a, uint32_t b) {
    // The difference is taken in double because unsigned subtraction would wrap when b is below a:
    // 200 to 100 at t = 0.25 gives 175.
    return static_cast<uint32_t>(std::lround(a + (static_cast<double>(b) - a) * t));
  };
  return argb(channel(alphaOf(from), alphaOf(to)), channel(redOf(from), redOf(to)),
              channel(greenOf(from), greenOf(to)), channel(blueOf(from), blueOf(to)));
}

uint32_t over(uint32_t source, uint32_t destination) {
  const double sa = alphaOf(source) / 255.0, da = alphaOf(destination) / 255.0;
  const double a = sa + da * (1.0 - sa);
  // Two fully transparent colours would mean dividing by zero below.
  if (a <= 0.0) return withAlpha(destination, 0);
  auto channel = [&](uint32_t s, uint32_t d) {
    return static_cast<uint32_t>(std::lround((s * sa + d * da * (1.0 - sa)) / a));
  };
  return argb(static_cast<uint32_t>(std::lround(a * 255.0)), channel(redOf(source), redOf(destination)),
              channel(greenOf(source), greenOf(destination)), channel(blueOf(source), blueOf(destination)));
}

}  // namespace art
