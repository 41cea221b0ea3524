#include "play.h"

#include <cmath>
#include <cstdint>

#include "bumpintoworld.h"
#include "generic/genericmath.h"
#include "generic/input.h"
#include "projectsetup.h"
#include "track.h"

namespace {

constexpr float kLapClockStep = 0.016666668f;  // 1/60 s per frame
constexpr float kStickScale = 0.0078125f;      // summed stick deflection to unit deflection
constexpr float kDeadZone = 0.2f;
constexpr float kTurnAcceleration = 0.00475f;
constexpr float kYawDamping = 0.9f;
constexpr float kBankFactor = 15.0f;
constexpr float kDrive = 0.00125f;  // widened inside the double drive product
constexpr float kVelocityRetention = 0.965f;
constexpr float kRadius = 0.05f;
constexpr float kHoverHeight = 0.1f;
constexpr float kCameraDistance = 0.15f;
constexpr float kCameraHeight = 0.04f;
constexpr float kCameraSmoothing = 0.1f;
constexpr float kCameraRollShare = 0.85f;
constexpr double kPi = 3.14159265;
constexpr double kHalfPi = 1.570796325;

struct Stick {
  float turn;         // sideways share: positive turns right
  float accellerate;  // forward share: negative drives forward
};

// Both sticks of pad 0 summed, with the dead zone.
Stick readstick() {
  const int32_t v = paddata[0].ANA_L_V + paddata[0].ANA_R_V - 256;
  const int32_t h = paddata[0].ANA_L_H + paddata[0].ANA_R_H - 256;
  float inputspeed = dist2d(0, 0, static_cast<float>(v), static_cast<float>(h)) * kStickScale;
  float inputangle = 0.0f;
  if (inputspeed <= kDeadZone) {
    inputspeed = 0.0f;
  } else {
    if (inputspeed > 1.0f) inputspeed = 1.0f;
    inputangle = static_cast<float>(kPi - std::atan2(static_cast<double>(v), static_cast<double>(-h)));
  }
  return {static_cast<float>(inputspeed * std::cos(static_cast<double>(inputangle))),
          static_cast<float>(inputspeed * std::sin(static_cast<double>(inputangle)))};
}

// The heading takes the undamped rate; the damping acts from the next frame.
void turnufo(float turn) {
  const float a = playerangmovy + turn * kTurnAcceleration;
  playerangy += a;
  playerangmovy = a * kYawDamping;
  playerangz = playerangmovy * kBankFactor;
}

// Drives along the new heading, moves, pushes out of the walls, and keeps
// as velocity only the displacement that happened.
void flyufo(float accellerate) {
  const float oldx = playerposx, oldy = playerposy, oldz = playerposz;
  playerposmovx += accellerate * std::cos(static_cast<double>(playerangy)) * kDrive;
  playerposmovz += accellerate * std::sin(static_cast<double>(playerangy)) * kDrive;
  playerposx += playerposmovx;
  playerposz += playerposmovz;
  playerposy += playerposmovy;
  bumpintoworld(&playerposx, &playerposz, kRadius);
  playerposmovx = (playerposx - oldx) * kVelocityRetention;
  playerposmovz = (playerposz - oldz) * kVelocityRetention;
  playerposmovy = (playerposy - oldy) * kVelocityRetention;
  playerposy = kHoverHeight;
}

int32_t routeposition() { return trackprogressat(trackcell(playerposx), trackcell(playerposz)); }

void countlaps(int32_t oldtrackposition, int32_t newtrackposition) {
  if (oldtrackposition == tracklength && newtrackposition == 0) {
    lapcount += 1;
    if (laptime < bestlaptime) bestlaptime = laptime;
    laptime = 0.0f;
  }
  // Backwards over the line: the lap clock shows the best time, so that the
  // next forward crossing cannot set a record.
  if (oldtrackposition == 0 && newtrackposition == tracklength) {
    lapcount -= 1;
    laptime = bestlaptime;
  }
}

// The camera's yaw trails playerangy - pi/2; it sits behind the UFO.
void followcamera() {
  camangz += (playerangz * kCameraRollShare - camangz) * kCameraSmoothing;
  camangy += (playerangy - (camangy + kHalfPi)) * kCameraSmoothing;
  const double c = camangy - kHalfPi;
  camposx = playerposx - std::cos(c) * kCameraDistance;
  camposz = playerposz - std::sin(c) * kCameraDistance;
  camposy = playerposy + kCameraHeight;
}

}  // namespace

void play() {
  laptime += kLapClockStep;
  const Stick stick = readstick();
  turnufo(stick.turn);
  const int32_t oldtrackposition = routeposition();
  flyufo(stick.accellerate);
  const int32_t newtrackposition = routeposition();
  countlaps(oldtrackposition, newtrackposition);
  followcamera();
}
