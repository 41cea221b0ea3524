// Small math helpers for the games' rules. Angles are radians. The clamps
// take the value, then the upper bound, then the lower bound.
#pragma once

#include <cstdint>

int32_t rounduptopowof2(int32_t num);  // smallest power of two >= num, at least 2
int32_t lowint(int32_t a, int32_t b);
int32_t highint(int32_t a, int32_t b);
float lowfloat(float a, float b);   // a if a < b, else b
float highfloat(float a, float b);  // a if a > b, else b
int32_t posint(int32_t num);
float posfloat(float num);
int32_t negint(int32_t num);
float negfloat(float num);
int32_t inintrange(int32_t num, int32_t high, int32_t low);
float infloatrange(float num, float high, float low);
float dist2d(float x, float y, float x2, float y2);
float dist3d(float x, float y, float z, float x2, float y2, float z2);
// The distance if (x, y) lies inside the box of half-width minimumdistance
// around (x2, y2), else minimumdistance itself (no square root).
float mindist2d(float x, float y, float x2, float y2, float minimumdistance);
float mindist3d(float x, float y, float z, float x2, float y2, float z2, float minimumdistance);
// Signed shortest turn from startangle to endangle, in [-pi, pi].
float angledifference(float startangle, float endangle);
// startangle moved by the fraction speed of the shortest turn; not wrapped.
float turntoangle(float startangle, float endangle, float speed);
// A random angle in [0, 2 pi) in steps of 0.01 degree, from rand().
float randangle();
