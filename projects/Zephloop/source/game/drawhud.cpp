/*
 * Prints the race state as text in a 2-D view; formathudline makes the wording and drawhud sets
 * the view and font, then places each line.
 */
#include "drawhud.h"

#include <cstdio>

#include "generic/3dfunctions.h"
#include "generic/genericsettings.h"
#include "generic/texture.h"
#include "projectsetup.h"
#include "text.h"
#include "textures.h"
#include "track.h"

namespace {

constexpr float kHudHeight = 500.0f;
constexpr float kLeft = 25.0f;
constexpr float kFirstLine = 25.0f;
constexpr float kLineStep = 20.0f;

}  // namespace

// Text longer than size is cut but still terminated. A line number other than 0 to 2 gives the
// best time.
void formathudline(int line, char* temptext, size_t size) {
  switch (line) {
    case 0:
      std::snprintf(temptext, size, "%s%i%s%i", "track position: ",
                    trackprogressat(trackcell(playerposx), trackcell(playerposz)), "/", tracklength);
      break;
    case 1:
      std::snprintf(temptext, size, "%s%i", "laps completed: ", lapcount);
      break;
    case 2:
      // %f prints six decimals, so 12.5 appears as 12.500000.
      std::snprintf(temptext, size, "%s%f%s", "time:      ", laptime, " seconds");
      break;
    default:
      std::snprintf(temptext, size, "%s%f%s", "best time: ", bestlaptime, " seconds");
      break;
  }
}

// The lines land at y = 25, 45, 65 and 85, whatever the window's pixel height.
void drawhud() {
  set2dcamera(0, kHudHeight, 0, kHudHeight * screena);
  usetexture(fonttexture_image);
  char temptext[256];
  for (int line = 0; line < hudlines; line++) {
    formathudline(line, temptext, sizeof temptext);
    drawtext(kLeft, kFirstLine + line * kLineStep, temptext, 1.0f);
  }
}
