// Lets a test decide what rand() returns: the game's code calls the C
// library's rand(), which this test program replaces with its own that
// draws from the C library's generator (random(), which glibc's rand() is)
// unless a forced sequence is set.
#pragma once

#include <vector>

namespace maskopoltest {

// From now on rand() returns the values in order, then `after` for ever.
void forceRand(std::vector<int> values, int after);
// rand() draws from the generator again.
void releaseRand();
// rand() calls since the last forceRand.
long randCalls();

// Forces rand() for the lifetime of the object.
class ForcedRand {
 public:
  ForcedRand(std::vector<int> values, int after) { forceRand(std::move(values), after); }
  ~ForcedRand() { releaseRand(); }
  ForcedRand(const ForcedRand&) = delete;
  ForcedRand& operator=(const ForcedRand&) = delete;
};

}  // namespace maskopoltest
