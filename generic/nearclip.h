// Primitives that cross the camera's near plane, cut there: the mesh drawers
// send the part in front of it instead of dropping the whole primitive.
#pragma once

#include <cstdint>

// A corner on its way to the screen: clip coordinates (x, y, z, w; w is minus
// the eye depth) and texture coordinate.
struct ClipVertex {
  float clip[4];
  float u, v;
};

// Corners of a triangle cut by one plane: at most one more than it had.
constexpr int32_t kMaxNearClipped = 4;

// What the drawers do with a primitive whose window depths were not all
// inside (0, 1) (`window` and `valid` as glhProjectPointsf gives them, for
// `count` corners at `points`): false if it is to be dropped (wholly behind
// the near plane, or with a corner at or beyond the far plane); true if it
// crosses the near plane, with its corners' clip coordinates in `corner`
// (texture coordinates from `texturecoords`) and in `front` whether each is
// in front of the near plane by the drawers' depth test.
bool crossesnearplane(const float* points, const float* texturecoords, const float (*window)[3],
                      const uint8_t* valid, int32_t count, const float* modelview, const float* projection,
                      ClipVertex* corner, bool* front);

// The part of triangle (a, b, c) in front of the near plane, in the same
// winding, into `out`; returns its corner count (0, 3 or 4). A new corner
// lies where an edge meets the plane, found from the edge's front end, so
// that two triangles sharing an edge cut it at the same point.
int32_t cliptriangleatnearplane(const ClipVertex& a, bool fronta, const ClipVertex& b, bool frontb,
                                const ClipVertex& c, bool frontc, ClipVertex* out);

// Window coordinates of a clipped polygon's corners, projected as
// glhProjectf does; a depth that rounds below 0 on the near plane is 0.
void nearclippedwindow(const ClipVertex* polygon, int32_t count, const int32_t* viewport, float (*window)[3]);

// 1 if the convex polygon (window coordinates, y up) is counter-clockwise on
// screen: the sum of polygonvisible's cross products over its fan is below 0.
int32_t nearclippedvisible(const float (*window)[3], int32_t count);
