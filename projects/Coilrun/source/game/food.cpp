#include "food.h"

#include <array>
#include <cstdlib>

#include "generic/genericmath.h"
#include "projectsetup.h"

namespace {

constexpr float kFoodClearance = 25.0f;  // minimum distance from every counted segment

// Placement area: x from -380 to 379, second coordinate from -340 to 139.
constexpr int32_t kFoodRangeX = 760;
constexpr int32_t kFoodLowX = -380;
constexpr int32_t kFoodRangeZ = 480;
constexpr int32_t kFoodLowZ = -340;

// Fallback scan spacing in units, from the area's top-left corner.
constexpr int32_t kScanStep = 4;

// One flag per place the draws can produce, row by row from the top-left
// corner: 1 where the place is acceptable for the length last marked.
std::array<uint8_t, kFoodRangeX * kFoodRangeZ> acceptableplaces;

// Squared distance to the nearest counted segment, giving up (returning a
// value at or below `enough`) as soon as one segment is that close.
float nearestsquared(float x, float z, float enough) {
  float nearest = 1.0e30f;
  for (int32_t a = 0; a < length; a++) {
    const float dx = posx[a] - x;
    const float dz = posz[a] - z;
    const float d = dx * dx + dz * dz;
    if (d < nearest) nearest = d;
    if (nearest <= enough) break;
  }
  return nearest;
}

// One random place: x first, then the second coordinate.
void drawfoodplace() {
  foodx = static_cast<float>(std::rand() % kFoodRangeX + kFoodLowX);
  foodz = static_cast<float>(std::rand() % kFoodRangeZ + kFoodLowZ);
}

int32_t clampint(int32_t value, int32_t low, int32_t high) {
  return value < low ? low : (value > high ? high : value);
}

// Clears the flags of the places closer than the clearance to one segment.
// Only places within the clearance on both axes can be that close (rounding
// never takes a difference of more than 25 below 25), so the test runs on
// that box, widened by one unit, with the same distance as the rule.
void markexcludedby(float x, float z) {
  const int32_t reach = static_cast<int32_t>(kFoodClearance) + 1;
  const int32_t lowx = clampint(static_cast<int32_t>(x) - reach, kFoodLowX, kFoodLowX + kFoodRangeX - 1);
  const int32_t highx = clampint(static_cast<int32_t>(x) + reach, kFoodLowX, kFoodLowX + kFoodRangeX - 1);
  const int32_t lowz = clampint(static_cast<int32_t>(z) - reach, kFoodLowZ, kFoodLowZ + kFoodRangeZ - 1);
  const int32_t highz = clampint(static_cast<int32_t>(z) + reach, kFoodLowZ, kFoodLowZ + kFoodRangeZ - 1);
  for (int32_t pz = lowz; pz <= highz; pz++) {
    uint8_t* row = &acceptableplaces[static_cast<size_t>(pz - kFoodLowZ) * kFoodRangeX];
    for (int32_t px = lowx; px <= highx; px++) {
      uint8_t& flag = row[px - kFoodLowX];
      if (flag && dist2d(x, z, static_cast<float>(px), static_cast<float>(pz)) < kFoodClearance) flag = 0;
    }
  }
}

bool placeflagged(float x, float z) {
  const size_t index = static_cast<size_t>(static_cast<int32_t>(z) - kFoodLowZ) * kFoodRangeX +
                       static_cast<size_t>(static_cast<int32_t>(x) - kFoodLowX);
  return acceptableplaces[index] != 0;
}

}  // namespace

bool foodplaceacceptable(float x, float z) {
  for (int32_t a = 0; a < length; a++) {
    if (dist2d(posx[a], posz[a], x, z) < kFoodClearance) return false;
  }
  return true;
}

bool foodplaceexists() {
  acceptableplaces.fill(1);
  for (int32_t a = 0; a < length; a++) {
    const bool repeated = a > 0 && posx[a] == posx[a - 1] && posz[a] == posz[a - 1];
    if (!repeated) markexcludedby(posx[a], posz[a]);
  }
  for (uint8_t flag : acceptableplaces) {
    if (flag) return true;
  }
  return false;
}

void placefoodbyscan() {
  float best = -1.0f;
  float bestx = static_cast<float>(kFoodLowX);
  float bestz = static_cast<float>(kFoodLowZ);
  for (int32_t z = kFoodLowZ; z < kFoodLowZ + kFoodRangeZ; z += kScanStep) {
    for (int32_t x = kFoodLowX; x < kFoodLowX + kFoodRangeX; x += kScanStep) {
      const float clearance = nearestsquared(static_cast<float>(x), static_cast<float>(z), best);
      if (clearance > best) {
        best = clearance;
        bestx = static_cast<float>(x);
        bestz = static_cast<float>(z);
      }
    }
  }
  foodx = bestx;
  foodz = bestz;
}

void placefood() {
  for (int32_t attempt = 0; attempt < foodattempts; attempt++) {
    drawfoodplace();
    if (foodplaceacceptable(foodx, foodz)) return;
  }
  // A long snake: find out once whether any place is left. If one is, keep
  // drawing as before, testing each draw against the marked places.
  if (!foodplaceexists()) {
    placefoodbyscan();
    return;
  }
  do {
    drawfoodplace();
  } while (!placeflagged(foodx, foodz));
}
