// The sequence of the standard library's rand() as the desktop's C library
// draws it (an additive generator over 34 seeded words), so that a game
// seeded the same draws the same numbers where the C library draws
// another sequence (the browser's). Replays depend on it: every random
// choice of the games is a rand().
#pragma once

#include <array>
#include <cstdint>

namespace host {

class RandSequence {
 public:
  explicit RandSequence(uint32_t seed = 1) { reseed(seed); }
  // As srand(seed).
  void reseed(uint32_t seed);
  // As rand(): 0 to 2^31 - 1.
  int next();

 private:
  std::array<uint32_t, 34> words_{};
  int at_ = 0;  // the oldest of the last 34 words
};

}  // namespace host
