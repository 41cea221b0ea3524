/*
 * Scalar helpers for rounding, clamping, distances and angles; apart from randangle, which
 * advances the rand() sequence, they keep no state. The clamps are composed from the low/high
 * pairs, and the box-tested distances call the plain ones. Both angle functions rest on
 * unwrapnear, which shifts the start angle by whole turns before the subtraction.
 */
#include "generic/genericmath.h"

#include <climits>
#include <cmath>
#include <cstdlib>

// Doubles up from 2, so 5 gives 8, and 0, 1 or a negative number gives 2.
int32_t rounduptopowof2(int32_t num) {
  int32_t value = 2;
  // Stops at 2^30: no larger power of two fits in an int.
  while (num > value && value < (1 << 30)) value *= 2;
  return value;
}

int32_t lowint(int32_t a, int32_t b) { return a < b ? a : b; }
int32_t highint(int32_t a, int32_t b) { return a > b ? a : b; }
float lowfloat(float a, float b) { return a < b ? a : b; }
float highfloat(float a, float b) { return a > b ? a : b; }

int32_t posint(int32_t num) {
  if (num == INT32_MIN) return num;  // has no positive counterpart
  return num < 0 ? -num : num;
}

float posfloat(float num) { return num >= 0 ? num : -num; }

int32_t negint(int32_t num) { return num > 0 ? -num : num; }

float negfloat(float num) { return num <= 0 ? num : -num; }

// The upper bound is applied first, so with crossed bounds the lower one wins: (5, 1, 3) gives 3.
int32_t inintrange(int32_t num, int32_t high, int32_t low) { return highint(lowint(num, high), low); }

// A NaN num fails the first comparison and comes out as high.
float infloatrange(float num, float high, float low) { return highfloat(lowfloat(num, high), low); }

float dist2d(float x, float y, float x2, float y2) {
  float dx = x - x2, dy = y - y2;
  return static_cast<float>(sqrt(dx * dx + dy * dy));
}

float dist3d(float x, float y, float z, float x2, float y2, float z2) {
  float dx = x - x2, dy = y - y2, dz = z - z2;
  return static_cast<float>(sqrt(dx * dx + dy * dy + dz * dz));
}

// The test is a box, not a circle, so near its corners the result can exceed minimumdistance:
// offsets of 3 and 3 with a minimum of 4 give about 4.24.
float mindist2d(float x, float y, float x2, float y2, float minimumdistance) {
  if (x2 + minimumdistance > x && y2 + minimumdistance > y && x2 - minimumdistance < x &&
      y2 - minimumdistance < y)
    return dist2d(x, y, x2, y2);
  return minimumdistance;
}

float mindist3d(float x, float y, float z, float x2, float y2, float z2, float minimumdistance) {
  if (x2 + minimumdistance > x && y2 + minimumdistance > y && z2 + minimumdistance > z &&
      x2 - minimumdistance < x && y2 - minimumdistance < y && z2 - minimumdistance < z)
    return dist3d(x, y, z, x2, y2, z2);
  return minimumdistance;
}

namespace {

const double PI = 3.14159265;
const double TWOPI = 6.2831853;

// Adds whole turns to s; stops early where a float no longer changes by
// one turn (huge angles), so that the loops below always end.
bool stepturn(float& s, double turn) {
  const float next = static_cast<float>(s + turn);
  if (next == s) return false;
  s = next;
  return true;
}

// startangle moved by whole turns to within half a turn of endangle.
float unwrapnear(float startangle, float endangle) {
  float s = startangle;
  if (!std::isfinite(s) || !std::isfinite(endangle)) return s;
  while (s < endangle - PI && stepturn(s, TWOPI)) {
  }
  while (s > endangle + PI && stepturn(s, -TWOPI)) {
  }
  return s;
}

}  // namespace

float angledifference(float startangle, float endangle) { return endangle - unwrapnear(startangle, endangle); }

// From 0.1 towards 6.2 at speed 0.5, the start unwraps to about 6.383, the turn is -0.183 and the
// result about 0.008.
float turntoangle(float startangle, float endangle, float speed) {
  return startangle + speed * (endangle - unwrapnear(startangle, endangle));
}

float randangle() {
  int n = rand() % 36000;
  return static_cast<float>(n * 0.01f * 0.0174532925);
}
