/*
 * Steers the UFO from the race's globals, one pad record a call. A target point gives a heading
 * error, and the error gives the turn and throttle of the left stick. The target lies behind the
 * start line until a lap has been taken off, then ahead on the route.
 */
#include "route_pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "console/host.h"
#include "game/track.h"
#include "generic/genericmath.h"
#include "projectsetup.h"

namespace zephlooptest {
namespace {

struct Point {
  float x, z;
};

// The centre of the cell `ahead` places after the UFO's along the route.
Point routeCell(int32_t ahead) {
  const int32_t here = trackprogressat(trackcell(playerposx), trackcell(playerposz));
  const int32_t wanted = (here + ahead) % (tracklength + 1);
  for (int32_t x = 0; x < tracksize; x++) {
    for (int32_t z = 0; z < tracksize; z++) {
      // Position 0 is accepted at the start cell alone, as other cells may hold 0 too.
      if (trackprogress[x][z] == wanted && (wanted != 0 || (x == 0 && z == 0))) {
        return {static_cast<float>(x), static_cast<float>(z)};
      }
    }
  }
  return {playerposx, playerposz};
}

// Full stick towards the target's heading, less throttle when far off it.
PadData towards(Point target, float throttle) {
  // Forward is (-cos, -sin) of the heading, so both differences are negated.
  const float heading = std::atan2(-(target.z - playerposz), -(target.x - playerposx));
  const float error = angledifference(playerangy, heading);
  const float turn = std::clamp(error * 3.0f - playerangmovy * 12.0f, -1.0f, 1.0f);
  // The throttle is whole up to an error of about 0.22 radians and bottoms out at 0.35 of it from
  // about 0.94.
  const float drive = throttle * std::clamp(1.2f - std::fabs(error) * 0.9f, 0.35f, 1.0f);
  return leftStick(static_cast<int>(std::lround(127 * turn)), static_cast<int>(std::lround(-127 * drive)));
}

}  // namespace

PadData leftStick(int h, int v) {
  PadData data = hostPadAtRest();
  data.ANA_L_H = static_cast<uint16_t>(128 + h);
  data.ANA_L_V = static_cast<uint16_t>(128 + v);
  return data;
}

PadData RoutePilot::steer() {
  // Stays set, because the forward crossing brings the count back to 0.
  if (!racing_ && lapcount < 0) racing_ = true;
  if (!racing_) return towards({0.0f, 1.0f}, 0.6f);
  const Point next = routeCell(1), after = routeCell(2);
  return towards({(next.x + after.x) * 0.5f, (next.z + after.z) * 0.5f}, 1.0f);
}

}  // namespace zephlooptest
