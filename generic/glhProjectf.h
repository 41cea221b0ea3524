// Projection of one point to window coordinates on the CPU.
#pragma once

#include <cstdint>

// Takes (objx, objy, objz) through modelview and a perspective projection
// (last row 0, 0, -1, 0) to window coordinates: x and y in pixels of the
// viewport (x, y, width, height) from its bottom-left, depth 0 at the near
// plane to 1 at the far plane. Returns 0 and writes nothing for a point at
// eye depth 0.
int32_t glhProjectf(float objx, float objy, float objz, float* modelview, float* projection, int32_t* viewport,
                    float* windowCoordinate);

// glhProjectf in its two steps, with the same float operations: the clip
// coordinates (x, y, z, w) of an object point, w being minus the eye depth,
// and their window coordinates (clip[3] must not be 0).
void glhClipf(float objx, float objy, float objz, const float* modelview, const float* projection, float* clip);
void glhClipToWindowf(const float* clip, const int32_t* viewport, float* windowCoordinate);

// Projects `count` points (x, y, z one after the other) as glhProjectf
// does, with the same float operations, four at a time where the CPU has
// SSE2: window[i] gets point i's coordinates and valid[i] whether it could
// be projected (window[i] is undefined where not).
void glhProjectPointsf(const float* points, int32_t count, const float* modelview, const float* projection,
                       const int32_t* viewport, float (*window)[3], uint8_t* valid);
