// A vertex after the viewport transform: pixel position (x right, y down),
// window depth, and its texture coordinate in 1/256 texel units.
#pragma once

namespace gpu {

struct WindowVertex {
  double x, y, z, s, t;
};

struct WindowTriangle {
  WindowVertex v[3];
};

}  // namespace gpu
