#include "drawhud.h"

#include <cstdint>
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

void drawhud() {
  set2dcamera(0, kHudHeight, 0, kHudHeight * screena);
  usetexture(fonttexture_image);
  const int32_t x = trackcell(playerposx);
  const int32_t z = trackcell(playerposz);
  char temptext[256];
  std::snprintf(temptext, sizeof temptext, "%s%i%s%i", "track position: ", trackprogressat(x, z), "/", tracklength);
  drawtext(kLeft, kFirstLine, temptext, 1.0f);
  std::snprintf(temptext, sizeof temptext, "%s%i", "laps completed: ", lapcount);
  drawtext(kLeft, kFirstLine + kLineStep, temptext, 1.0f);
  std::snprintf(temptext, sizeof temptext, "%s%f%s", "time:      ", laptime, " seconds");
  drawtext(kLeft, kFirstLine + 2 * kLineStep, temptext, 1.0f);
  std::snprintf(temptext, sizeof temptext, "%s%f%s", "best time: ", bestlaptime, " seconds");
  drawtext(kLeft, kFirstLine + 3 * kLineStep, temptext, 1.0f);
}
