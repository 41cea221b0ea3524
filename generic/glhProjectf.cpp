#include "generic/glhProjectf.h"

int32_t glhProjectf(float objx, float objy, float objz, float* modelview, float* projection, int32_t* viewport,
                    float* windowCoordinate) {
  // Eye coordinates.
  float ex = modelview[0] * objx + modelview[4] * objy + modelview[8] * objz + modelview[12];
  float ey = modelview[1] * objx + modelview[5] * objy + modelview[9] * objz + modelview[13];
  float ez = modelview[2] * objx + modelview[6] * objy + modelview[10] * objz + modelview[14];
  float ew = modelview[3] * objx + modelview[7] * objy + modelview[11] * objz + modelview[15];
  // The projection's last row is (0, 0, -1, 0): clip w is -ez.
  float w = -ez;
  if (w == 0.0f) return 0;
  float x = projection[0] * ex + projection[4] * ey + projection[8] * ez + projection[12] * ew;
  float y = projection[1] * ex + projection[5] * ey + projection[9] * ez + projection[13] * ew;
  float z = projection[2] * ex + projection[6] * ey + projection[10] * ez + projection[14] * ew;
  float inverse = 1.0f / w;
  x *= inverse;
  y *= inverse;
  z *= inverse;
  windowCoordinate[0] = (x * 0.5f + 0.5f) * viewport[2] + viewport[0];
  windowCoordinate[1] = (y * 0.5f + 0.5f) * viewport[3] + viewport[1];
  windowCoordinate[2] = (1.0f + z) * 0.5f;
  return 1;
}
