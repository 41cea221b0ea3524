// Trigonometry for the games' float rules: the argument widened to double,
// the standard library's double function, the result rounded once to float.
// The float overloads (sinf and the like) round differently now and then, and
// a step that differs by one float grows through the game's state.
#pragma once

#include <cmath>

inline float fsin(float a) { return static_cast<float>(std::sin(static_cast<double>(a))); }
inline float fcos(float a) { return static_cast<float>(std::cos(static_cast<double>(a))); }
inline float fatan2(float y, float x) {
  return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
