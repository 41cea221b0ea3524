/*
 * Scans a program's instruction words without running them, tracking which registers hold the
 * wanted value, up to END or instructionCount; a null instruction pointer yields false.
 */
#include "gpu/program_decoder.h"

#include <array>

namespace gpu {
namespace {

struct Instruction {
  uint32_t op, destination, source, unit;
};

// One byte per field from the top: 0x01020304 gives op 1, destination 2, source 3, unit 4.
Instruction decode(uint32_t word) {
  return {word >> 24, (word >> 16) & 0xff, (word >> 8) & 0xff, word & 0xff};
}

}  // namespace

bool passesThrough(const realityVertexProgram& program) {
  bool position = false, texcoord = false;
  for (uint32_t i = 0; i < program.instructionCount && program.instructions; ++i) {
    Instruction in = decode(program.instructions[i]);
    if (in.op == GPU_OP_END) break;
    if (in.op != GPU_OP_MOV) return false;
    // The last write decides, and a copy routed through another register counts as a mismatch.
    if (in.destination == GPU_REG_POSITION) position = in.source == GPU_REG_POSITION;
    if (in.destination == GPU_REG_TEXCOORD0) texcoord = in.source == GPU_REG_TEXCOORD0;
  }
  return position && texcoord;
}

bool samplesTexture(const realityFragmentProgram& program) {
  // Registers holding the texel of unit 0 at set 0.
  std::array<bool, 256> holdsTexel{};
  for (uint32_t i = 0; i < program.instructionCount && program.instructions; ++i) {
    Instruction in = decode(program.instructions[i]);
    if (in.op == GPU_OP_END) break;
    if (in.op == GPU_OP_TEX) {
      holdsTexel[in.destination] = in.source == GPU_REG_TEXCOORD0 && in.unit == 0;
    } else if (in.op == GPU_OP_MOV) {
      // Moves carry the mark along, so copying a non-texel register over a texel clears it.
      holdsTexel[in.destination] = holdsTexel[in.source];
    } else {
      return false;
    }
  }
  return holdsTexel[GPU_REG_COLOR];
}

}  // namespace gpu
