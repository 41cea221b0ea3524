// The demo's hooks into the framework.
#include <cstring>

#include "generic/dashboard/dashps3.h"
#include "generic/generic.h"
#include "source/demo_scene.h"

void projectsetup() {
  std::strcpy(dash_bars_gamename, "Demo");
  dash_bars_gameversion = 1.0f;
  demosetup();
}

void projectloop() { demodraw(frame); }
