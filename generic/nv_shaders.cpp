#include "generic/nv_shaders.h"

namespace {

// Position and texture coordinate sets 0 and 1 copied through; no matrix.
const uint32_t vertexProgramWords[12] = {
    gpuInstruction(GPU_OP_MOV, GPU_REG_POSITION, GPU_REG_POSITION),
    gpuInstruction(GPU_OP_MOV, GPU_REG_TEXCOORD0, GPU_REG_TEXCOORD0),
    gpuInstruction(GPU_OP_MOV, GPU_REG_TEXCOORD1, GPU_REG_TEXCOORD1),
    gpuInstruction(GPU_OP_END, 0, 0), gpuInstruction(GPU_OP_END, 0, 0), gpuInstruction(GPU_OP_END, 0, 0),
    gpuInstruction(GPU_OP_END, 0, 0), gpuInstruction(GPU_OP_END, 0, 0), gpuInstruction(GPU_OP_END, 0, 0),
    gpuInstruction(GPU_OP_END, 0, 0), gpuInstruction(GPU_OP_END, 0, 0), gpuInstruction(GPU_OP_END, 0, 0),
};

// The texel of unit 0 at coordinate set 0, all four channels, is the colour.
const uint32_t fragmentProgramWords[8] = {
    gpuInstruction(GPU_OP_TEX, GPU_REG_TEMP0, GPU_REG_TEXCOORD0, 0),
    gpuInstruction(GPU_OP_MOV, GPU_REG_COLOR, GPU_REG_TEMP0),
    gpuInstruction(GPU_OP_END, 0, 0), gpuInstruction(GPU_OP_END, 0, 0), gpuInstruction(GPU_OP_END, 0, 0),
    gpuInstruction(GPU_OP_END, 0, 0), gpuInstruction(GPU_OP_END, 0, 0), gpuInstruction(GPU_OP_END, 0, 0),
};

}  // namespace

const realityVertexProgram nv40_vp = {12, 0x309, 0xc001, vertexProgramWords};
const realityFragmentProgram nv30_fp = {8, 2, fragmentProgramWords};
