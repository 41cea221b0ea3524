#include "host/rand_sequence.h"

#include <cstddef>

namespace host {

namespace {

constexpr int kWords = 34;
constexpr int kFar = 31;   // word n adds word n - 31 ...
constexpr int kNear = 3;   // ... and word n - 3
constexpr int kWarmUp = 310;

}  // namespace

void RandSequence::reseed(uint32_t seed) {
  // Words 0-30 from the seed by 16807 * w mod (2^31 - 1), in 32 bits;
  // words 31-33 repeat the first three; the first 310 draws are dropped.
  int32_t word = static_cast<int32_t>(seed == 0 ? 1 : seed);
  words_[0] = static_cast<uint32_t>(word);
  for (int i = 1; i < kFar; ++i) {
    int32_t high = word / 127773;
    int32_t low = word % 127773;
    word = 16807 * low - 2836 * high;
    if (word < 0) word += 2147483647;
    words_[std::size_t(i)] = static_cast<uint32_t>(word);
  }
  for (int i = kFar; i < kWords; ++i) words_[std::size_t(i)] = words_[std::size_t(i - kFar)];
  at_ = 0;
  for (int i = 0; i < kWarmUp; ++i) next();
}

int RandSequence::next() {
  // The ring holds words n-34 .. n-1 with n-34 at at_.
  uint32_t far = words_[std::size_t((at_ + kWords - kFar) % kWords)];
  uint32_t near = words_[std::size_t((at_ + kWords - kNear) % kWords)];
  uint32_t word = far + near;
  words_[std::size_t(at_)] = word;
  at_ = (at_ + 1) % kWords;
  return static_cast<int>(word >> 1);
}

}  // namespace host
