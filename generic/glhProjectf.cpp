/*
 * Takes object points through a modelview and a perspective projection to window coordinates,
 * singly or in batches. The single-point path is glhClipf, a test for zero w, then
 * glhClipToWindowf. The batch path does the same arithmetic in SSE2 lanes, four points per pass,
 * and gives the leftover points to glhProjectf, so a change to the order of operations in one path
 * has to be made in the other too.
 */
#include "generic/glhProjectf.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The matrices are column-major: row r uses elements r, 4 + r, 8 + r and 12 + r. The object
// point's own w is taken as 1.
void glhClipf(float objx, float objy, float objz, const float* modelview, const float* projection, float* clip) {
  // Eye coordinates.
  float ex = modelview[0] * objx + modelview[4] * objy + modelview[8] * objz + modelview[12];
  float ey = modelview[1] * objx + modelview[5] * objy + modelview[9] * objz + modelview[13];
  float ez = modelview[2] * objx + modelview[6] * objy + modelview[10] * objz + modelview[14];
  float ew = modelview[3] * objx + modelview[7] * objy + modelview[11] * objz + modelview[15];
  clip[0] = projection[0] * ex + projection[4] * ey + projection[8] * ez + projection[12] * ew;
  clip[1] = projection[1] * ex + projection[5] * ey + projection[9] * ez + projection[13] * ew;
  clip[2] = projection[2] * ex + projection[6] * ey + projection[10] * ez + projection[14] * ew;
  // The projection's last row is (0, 0, -1, 0): clip w is -ez.
  clip[3] = -ez;
}

void glhClipToWindowf(const float* clip, const int32_t* viewport, float* windowCoordinate) {
  float inverse = 1.0f / clip[3];
  float x = clip[0] * inverse;
  float y = clip[1] * inverse;
  float z = clip[2] * inverse;
  // Maps -1..1 onto the viewport: x = 0.5 with a width of 640 and origin 0 gives 0.75 x 640 = 480.
  windowCoordinate[0] = (x * 0.5f + 0.5f) * viewport[2] + viewport[0];
  windowCoordinate[1] = (y * 0.5f + 0.5f) * viewport[3] + viewport[1];
  windowCoordinate[2] = (1.0f + z) * 0.5f;
}

int32_t glhProjectf(float objx, float objy, float objz, float* modelview, float* projection, int32_t* viewport,
                    float* windowCoordinate) {
  float clip[4];
  glhClipf(objx, objy, objz, modelview, projection, clip);
  // A point behind the camera has a negative w and still passes, so a return of 1 does not mean
  // that the point is in front.
  if (clip[3] == 0.0f) return 0;
  glhClipToWindowf(clip, viewport, windowCoordinate);
  return 1;
}

#if defined(__SSE2__)
namespace {

// Row r of a column-major 4x4 matrix times (a, b, c, d) for four points,
// summed left to right as glhProjectf sums.
__m128 matrixRow(const float* m, int r, __m128 a, __m128 b, __m128 c, __m128 d) {
  __m128 sum = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(m[r]), a), _mm_mul_ps(_mm_set1_ps(m[4 + r]), b));
  return _mm_add_ps(_mm_add_ps(sum, _mm_mul_ps(_mm_set1_ps(m[8 + r]), c)), _mm_mul_ps(_mm_set1_ps(m[12 + r]), d));
}

// Four points from `points` (x, y, z each) to window coordinates; returns
// the bits of those with a non-zero eye depth.
int projectFour(const float* points, const float* modelview, const float* projection, const int32_t* viewport,
                float (*window)[3]) {
  const float* p = points;
  // Transposes four x, y, z triples into one register per coordinate, so that lane i belongs to
  // point i from here on.
  __m128 x = _mm_setr_ps(p[0], p[3], p[6], p[9]), y = _mm_setr_ps(p[1], p[4], p[7], p[10]);
  __m128 z = _mm_setr_ps(p[2], p[5], p[8], p[11]), one = _mm_set1_ps(1.0f), half = _mm_set1_ps(0.5f);
  // Eye coordinates: the modelview's w column is added as 1 * m[12 + r].
  __m128 ex = matrixRow(modelview, 0, x, y, z, one), ey = matrixRow(modelview, 1, x, y, z, one);
  __m128 ez = matrixRow(modelview, 2, x, y, z, one), ew = matrixRow(modelview, 3, x, y, z, one);
  // Flipping the sign bit negates ez, the counterpart of clip[3] = -ez.
  __m128 w = _mm_xor_ps(ez, _mm_set1_ps(-0.0f));
  // A lane whose w is 0 is divided all the same; the mask returned at the end marks its result as
  // unusable.
  __m128 inverse = _mm_div_ps(one, w);
  __m128 cx = _mm_mul_ps(matrixRow(projection, 0, ex, ey, ez, ew), inverse);
  __m128 cy = _mm_mul_ps(matrixRow(projection, 1, ex, ey, ez, ew), inverse);
  __m128 cz = _mm_mul_ps(matrixRow(projection, 2, ex, ey, ez, ew), inverse);
  auto toWindow = [&](__m128 c, int32_t origin, int32_t size) {
    return _mm_add_ps(_mm_mul_ps(_mm_add_ps(_mm_mul_ps(c, half), half), _mm_set1_ps(float(size))),
                      _mm_set1_ps(float(origin)));
  };
  alignas(16) float wx[4], wy[4], wz[4];
  _mm_store_ps(wx, toWindow(cx, viewport[0], viewport[2]));
  _mm_store_ps(wy, toWindow(cy, viewport[1], viewport[3]));
  // Written as (1 + z) * 0.5, unlike x and y, because glhClipToWindowf does so and the other form
  // can round differently.
  _mm_store_ps(wz, _mm_mul_ps(_mm_add_ps(one, cz), half));
  for (int i = 0; i < 4; ++i) window[i][0] = wx[i], window[i][1] = wy[i], window[i][2] = wz[i];
  // Not-equal also holds for NaN, matching glhProjectf, which rejects only a w equal to 0.
  return _mm_movemask_ps(_mm_cmpneq_ps(w, _mm_setzero_ps()));
}

}  // namespace
#endif

void glhProjectPointsf(const float* points, int32_t count, const float* modelview, const float* projection,
                       const int32_t* viewport, float (*window)[3], uint8_t* valid) {
  int32_t i = 0;
#if defined(__SSE2__)
  // With a count of 10 this loop takes points 0 to 7 and the scalar loop 8 and 9; without SSE2 the
  // scalar loop takes all ten.
  for (; i + 4 <= count; i += 4) {
    int projected = projectFour(points + 3 * i, modelview, projection, viewport, window + i);
    for (int k = 0; k < 4; ++k) valid[i + k] = (projected >> k) & 1;
  }
#endif
  for (; i < count; ++i) {
    const float* p = points + 3 * i;
    valid[i] = glhProjectf(p[0], p[1], p[2], const_cast<float*>(modelview), const_cast<float*>(projection),
                           const_cast<int32_t*>(viewport), window[i]) != 0;
  }
}
