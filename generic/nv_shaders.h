// The two GPU programs every draw uses: the vertex program passes the
// position and texture coordinates through, the fragment program outputs
// the texel of unit 0.
#pragma once

#include "console/gpu.h"

extern const realityVertexProgram nv40_vp;
extern const realityFragmentProgram nv30_fp;
