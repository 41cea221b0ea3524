#include "generic/nearclip.h"

#include "generic/glhProjectf.h"

// Single precision throughout, as glhProjectf: the corners' clip
// coordinates are glhProjectf's own values and a cut corner is a float
// interpolation along its edge, each step one float operation in a fixed
// order, so the same input always gives the same bits. Double would place
// the cut a little more exactly, but nothing here needs it: the cut only
// has to lie on the plane to within what the 16-bit depth buffer resolves.

namespace {

// The near plane is z = -w in clip coordinates; positive in front of it.
float neardistance(const ClipVertex& v) { return v.clip[2] + v.clip[3]; }

// Where the edge from `ahead` (in front of the near plane) to `behind` meets
// the plane: clip and texture coordinates interpolated alike.
ClipVertex nearcrossing(const ClipVertex& ahead, const ClipVertex& behind) {
  const float da = neardistance(ahead), db = neardistance(behind);
  float t = da / (da - db);
  // For a corner on the plane the depth test and the distance may disagree
  // by a rounding: the cut stays on the edge.
  if (!(t > 0.0f)) t = 0.0f;
  if (t > 1.0f) t = 1.0f;
  ClipVertex out;
  for (int k = 0; k < 4; ++k) out.clip[k] = ahead.clip[k] + (behind.clip[k] - ahead.clip[k]) * t;
  out.u = ahead.u + (behind.u - ahead.u) * t;
  out.v = ahead.v + (behind.v - ahead.v) * t;
  return out;
}

}  // namespace

bool crossesnearplane(const float* points, const float* texturecoords, const float (*window)[3],
                      const uint8_t* valid, int32_t count, const float* modelview, const float* projection,
                      ClipVertex* corner, bool* front) {
  bool anyfront = false;
  for (int32_t i = 0; i < count; ++i) {
    const float* p = points + 3 * i;
    glhClipf(p[0], p[1], p[2], modelview, projection, corner[i].clip);
    corner[i].u = texturecoords[2 * i];
    corner[i].v = texturecoords[2 * i + 1];
    // Only a corner in front of the camera has a meaningful window depth.
    const bool ahead = valid[i] && corner[i].clip[3] > 0.0f;
    if (ahead && window[i][2] >= 1.0f) return false;
    front[i] = ahead && window[i][2] > 0.0f;
    anyfront = anyfront || front[i];
  }
  return anyfront;
}

int32_t cliptriangleatnearplane(const ClipVertex& a, bool fronta, const ClipVertex& b, bool frontb,
                                const ClipVertex& c, bool frontc, ClipVertex* out) {
  const ClipVertex* corner[3] = {&a, &b, &c};
  const bool front[3] = {fronta, frontb, frontc};
  int32_t count = 0;
  for (int i = 0; i < 3; ++i) {
    const int next = (i + 1) % 3;
    if (front[i]) out[count++] = *corner[i];
    if (front[i] && !front[next]) out[count++] = nearcrossing(*corner[i], *corner[next]);
    if (!front[i] && front[next]) out[count++] = nearcrossing(*corner[next], *corner[i]);
  }
  return count;
}

void nearclippedwindow(const ClipVertex* polygon, int32_t count, const int32_t* viewport, float (*window)[3]) {
  for (int32_t i = 0; i < count; ++i) {
    glhClipToWindowf(polygon[i].clip, viewport, window[i]);
    if (!(window[i][2] > 0.0f)) window[i][2] = 0.0f;
  }
}

int32_t nearclippedvisible(const float (*window)[3], int32_t count) {
  float cross = 0.0f;
  for (int32_t i = 2; i < count; ++i) {
    const float *p1 = window[0], *p2 = window[i - 1], *p3 = window[i];
    cross += (p1[0] - p2[0]) * (p3[1] - p2[1]) - (p1[1] - p2[1]) * (p3[0] - p2[0]);
  }
  return cross < 0.0f ? 1 : 0;
}
