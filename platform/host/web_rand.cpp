// rand() and srand() of a web build: the browser's C library draws another
// sequence than the desktop's, and a recorded run must draw the same
// numbers to come out the same (rand_sequence.h). These definitions take
// the place of the C library's.
#include <cstdlib>

#include "host/rand_sequence.h"

namespace {

host::RandSequence& sequence() {
  static host::RandSequence drawn;
  return drawn;
}

}  // namespace

extern "C" {

void srand(unsigned seed) { sequence().reseed(seed); }

int rand() { return sequence().next(); }

}
