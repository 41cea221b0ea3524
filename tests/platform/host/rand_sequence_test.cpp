// The desktop's rand() sequence, drawn by our own generator: the web
// build's rand() must draw what the desktop's C library draws for the same
// seed, or no recorded run replays in the browser.
#include "host/rand_sequence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace {

TEST(RandSequence, DrawsWhatTheDesktopsRandDraws) {
#if !defined(__GLIBC__)
  GTEST_SKIP() << "the desktop's C library is not this one";
#else
  struct Case {
    const char* name;
    uint32_t seed;
  };
  const Case cases[] = {
      {"seed 0, taken as 1", 0},  {"seed 1", 1},         {"the golden replays' seed", 2024},
      {"a clock's seed", 1767225600}, {"past 2^31", 0x80000001u}, {"the largest", 0xffffffffu},
  };
  for (const Case& c : cases) {
    host::RandSequence ours(c.seed);
    std::srand(c.seed);
    for (int draw = 0; draw < 50000; ++draw) {
      const int expected = std::rand();
      ASSERT_EQ(ours.next(), expected) << c.name << ", draw " << draw;
    }
  }
#endif
}

TEST(RandSequence, ReseedingStartsTheSequenceAgain) {
  host::RandSequence sequence(77);
  const int first = sequence.next();
  const int second = sequence.next();
  sequence.next();
  sequence.reseed(77);
  EXPECT_EQ(sequence.next(), first);
  EXPECT_EQ(sequence.next(), second);
  host::RandSequence other(78);
  EXPECT_NE(other.next(), first);
}

}  // namespace
