// What the GPU programs do, read from their instruction words. The software
// GPU runs one fixed pipeline; these tell whether a program is the one it
// implements.
#pragma once

#include "console/gpu.h"

namespace gpu {

// True if the vertex program copies the position and texture coordinate set 0.
bool passesThrough(const realityVertexProgram& program);

// True if the fragment program outputs the texel of unit 0 at coordinate set 0.
bool samplesTexture(const realityFragmentProgram& program);

}  // namespace gpu
