#include "generic/generic.h"

#include <cstdlib>

#include "console/clock.h"
#include "generic/initvideo.h"
#include "generic/input.h"

int32_t shutdownprogram = 0;
int32_t xmbup = 0;
int32_t currentBuffer = 0;
int64_t frame = 0;

void genericsetup() {
  // The console clock, so a recording can fix the seed.
  srand(static_cast<uint32_t>(sysGetCurrentTime(NULL)));
  initvideo();
  setupinput();
}
