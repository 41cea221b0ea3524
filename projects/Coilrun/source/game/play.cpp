#include "play.h"

#include <cmath>
#include <cstdint>

#include "food.h"
#include "generic/genericmath.h"
#include "generic/input.h"
#include "projectsetup.h"

namespace {

constexpr float kDeadZone = 0.2f;        // stick deflection at or below: centred
constexpr float kTurnRate = 0.2f;        // fraction of the gap closed per frame at full deflection
constexpr double kHeadSpeed = 3.0;       // units per frame
constexpr float kSegmentSpacing = 15.0f; // head distance from the newest trail position that lays a new one
constexpr float kEatDistance = 20.0f;
constexpr int32_t kGrowth = 5;
constexpr int32_t kPoints = 5;
constexpr float kWall = 395.0f;          // the head must stay within -395..395
constexpr float kBiteDistance = 15.0f;   // head to segment 3 or later
constexpr int32_t kFirstBitable = 3;

// Both sticks of pad 0 summed; turns the heading towards them.
void steer(float gamespeed) {
  const int32_t v = paddata[0].ANA_L_V + paddata[0].ANA_R_V - 256;
  const int32_t h = paddata[0].ANA_L_H + paddata[0].ANA_R_H - 256;
  float inputspeed = dist2d(0, 0, static_cast<float>(v), static_cast<float>(h)) * 0.0078125f;
  if (inputspeed <= kDeadZone) return;
  if (inputspeed > 1.0f) inputspeed = 1.0f;
  const float target = std::atan2(static_cast<float>(v), static_cast<float>(h));
  angle = turntoangle(angle, target, gamespeed * inputspeed * kTurnRate);
}

void movehead(float gamespeed) {
  posx[0] += std::cos(static_cast<double>(angle)) * kHeadSpeed * gamespeed;
  posz[0] += std::sin(static_cast<double>(angle)) * kHeadSpeed * gamespeed;
}

// Lays a new trail position once the head is far enough from the newest one;
// the oldest of the 500 drops off the end.
void laytrail() {
  if (dist2d(posx[0], posz[0], posx[1], posz[1]) <= kSegmentSpacing) return;
  for (int32_t i = snakemaxlength - 1; i > 0; i--) {
    posx[i] = posx[i - 1];
    posz[i] = posz[i - 1];
  }
}

void eat() {
  if (!(dist2d(posx[0], posz[0], foodx, foodz) < kEatDistance)) return;
  length += kGrowth;
  if (length > snakemaxlength) length = snakemaxlength;
  score += kPoints;
  placefood();
}

bool outsidefield() {
  return posx[0] < -kWall || posx[0] > kWall || posz[0] < -kWall || posz[0] > kWall;
}

bool bitesitself() {
  for (int32_t a = kFirstBitable; a < length; a++) {
    if (dist2d(posx[0], posz[0], posx[a], posz[a]) < kBiteDistance) return true;
  }
  return false;
}

}  // namespace

void play(float gamespeed) {
  steer(gamespeed);
  movehead(gamespeed);
  laytrail();
  eat();
  if (outsidefield()) {
    resetgame();
    return;
  }
  if (bitesitself()) resetgame();
}
