#include "food.h"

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

}  // namespace

bool foodplaceacceptable(float x, float z) {
  for (int32_t a = 0; a < length; a++) {
    if (dist2d(posx[a], posz[a], x, z) < kFoodClearance) return false;
  }
  return true;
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
    foodx = static_cast<float>(std::rand() % kFoodRangeX + kFoodLowX);
    foodz = static_cast<float>(std::rand() % kFoodRangeZ + kFoodLowZ);
    if (foodplaceacceptable(foodx, foodz)) return;
  }
  placefoodbyscan();
}
