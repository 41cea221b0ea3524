// The program: start-up in a fixed order, then one frame per display
// refresh until the game asks to stop. (The host's process entry calls it.)
#include "console/entry.h"
#include "generic/dashboard/dashps3.h"
#include "generic/generic.h"
#include "generic/genericsettings.h"
#include "generic/input.h"
#include "generic/refreshscreen.h"

int main(int argc, char* argv[]) {
  loadgenericsettings();
  genericsetup();
  dashps3setup();
  projectsetup();
  while (shutdownprogram == 0) {
    clearscreen();
    updateinput();
    if (dashonpercent == 0.0f) projectloop();
    dashps3loop();
    drawscreen();
  }
  return 0;
}
