#include "play.h"

#include <cmath>
#include <cstdlib>

#include "generic/genericmath.h"
#include "generic/input.h"
#include "projectsetup.h"

namespace {

constexpr float kDeadZone = 0.2f;      // stick deflection at or below: centred
constexpr double kAcceleration = 0.002;  // per step squared, at full deflection
constexpr float kKeptVelocity = 0.9f;  // horizontal velocity kept per step
constexpr float kGravity = 0.002f;
constexpr float kJumpVelocity = 0.045f;
constexpr float kJumpBelow = 0.1105f;  // the jump works only this close to the floor
constexpr float kFloor = 0.11f;
constexpr float kLeftBound = 3.75f;
constexpr float kZebraHeight = 0.15f;
constexpr float kZebraSpeed = 0.009f;
constexpr float kTouch = 0.26f;          // zebra to ball, centre to centre
constexpr float kZebraSolidAbove = 4.27f;  // at or left of this x the zebra passes through
constexpr float kZebraRecycle = 2.5f;    // distance from the camera's x
constexpr float kCameraLead = 0.25f;
constexpr float kCameraDistance = 1.4f;
constexpr float kCameraEasing = 0.1f;
constexpr float kCameraPitch = 0.2617994f;  // 15 degrees, looking down

// The push of pad 0's left stick, in units per step squared: only the
// horizontal share of the stick's direction counts. Double, as the
// trigonometry and the products that use it.
double stickpush() {
  const float dh = static_cast<float>(paddata[0].ANA_L_H) - 128.0f;
  const float dv = static_cast<float>(paddata[0].ANA_L_V) - 128.0f;
  float inputspeed = dist2d(0, 0, dv, dh) * 0.0078125f;
  if (inputspeed <= kDeadZone) return 0.0;
  if (inputspeed > 1.0f) inputspeed = 1.0f;
  const double inputangle = std::atan2(static_cast<double>(dv), static_cast<double>(dh));
  return std::cos(inputangle) * inputspeed * kAcceleration;
}

// Moves the ball out of the zebra along the line between their centres, to
// exactly touching distance. The zebra stays where it is.
void pushbyzebra() {
  const float d = dist2d(zebraposx, zebraposy, playerposx, playerposy);
  if (!(zebraposx > kZebraSolidAbove && d < kTouch)) return;
  const double a = std::atan2(static_cast<double>(playerposy - zebraposy), static_cast<double>(playerposx - zebraposx));
  const float overlap = kTouch - d;
  playerposx = static_cast<float>(playerposx + overlap * std::cos(a));
  playerposy = static_cast<float>(playerposy + overlap * std::sin(a));
}

// Rolls the zebra left; once it is left of the view (the camera's x before
// this step's easing), it comes again 2.5 to 4.49 units right of the camera.
void rollzebra(float gamespeed) {
  zebraposx -= gamespeed * kZebraSpeed;
  if (zebraposx < camposx - kZebraRecycle) {
    zebraposx = camposx + kZebraRecycle + (std::rand() % 200) * 0.01f;
  }
}

void easecamera(float gamespeed) {
  camangx = kCameraPitch;
  camangy = 0.0f;
  camangz = 0.0f;
  camposx += ((playerposx + kCameraLead) - camposx) * kCameraEasing * gamespeed;
  camposy += ((playerposy * 0.5f + 0.9f) - camposy) * kCameraEasing * gamespeed;
  camposz += (kCameraDistance - camposz) * kCameraEasing * gamespeed;
}

}  // namespace

void play(float gamespeed) {
  const float x0 = playerposx, h0 = playerposy;
  // Inertia and gravity.
  // The slow-down is a float product; the push joins it in double, rounded once.
  const float kept = playermovx * kKeptVelocity;
  playermovx = static_cast<float>(gamespeed * stickpush() + kept);
  playermovy = playermovy - gamespeed * kGravity;
  // Cross, pressed or held, near the floor: a fresh jump.
  if (BTN_CROSS[0] != 0 && playerposy < kJumpBelow) playermovy = kJumpVelocity;
  playerposx += gamespeed * playermovx;
  playerposy += gamespeed * playermovy;
  pushbyzebra();
  if (playerposx < kLeftBound) playerposx = kLeftBound;
  if (playerposy < kFloor) playerposy = kFloor;
  zebraposy = kZebraHeight;
  // The velocity is what really happened: a landing, the left bound or a
  // zebra push changes it too.
  playermovx = (playerposx - x0) / gamespeed;
  playermovy = (playerposy - h0) / gamespeed;
  rollzebra(gamespeed);
  easecamera(gamespeed);
}
