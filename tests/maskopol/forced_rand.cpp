#include "forced_rand.h"

#include <cstddef>
#include <cstdlib>
#include <utility>

namespace maskopoltest {
namespace {

bool forced = false;
std::vector<int> sequence;
size_t next = 0;
int afterSequence = 0;
long calls = 0;

}  // namespace

void forceRand(std::vector<int> values, int after) {
  sequence = std::move(values);
  next = 0;
  afterSequence = after;
  calls = 0;
  forced = true;
}

void releaseRand() { forced = false; }

long randCalls() { return calls; }

}  // namespace maskopoltest

// Replaces the C library's rand() in this program (the game library calls it).
extern "C" int rand() noexcept {
  using namespace maskopoltest;
  if (!forced) return static_cast<int>(random());
  calls++;
  if (next < sequence.size()) return sequence[next++];
  return afterSequence;
}
