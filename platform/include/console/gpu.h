// The console's GPU: memory, command context, render state, immediate-mode
// drawing and display flips. Called by the framework's render device,
// texture loader and primitive drawers; executed by the software GPU.
#pragma once

#include <cstdint>

// The command context. Commands recorded into it run on the GPU, in call
// order, when the context is flushed.
struct gcmContextData;

// Programs, as compiled into every game: a record of instruction words.
struct realityVertexProgram {
  uint32_t instructionCount;
  uint32_t inputMask;
  uint32_t outputMask;
  const uint32_t* instructions;
};

struct realityFragmentProgram {
  uint32_t instructionCount;
  uint32_t registerCount;
  const uint32_t* instructions;
};

// Instruction words of our GPU's program language: opcode << 24 |
// destination << 16 | source << 8 | texture unit.
enum : uint32_t {
  GPU_OP_MOV = 1,  // destination = source
  GPU_OP_TEX = 2,  // destination = texel of the unit at source coordinate
  GPU_OP_END = 0xff,
};
enum : uint32_t {
  GPU_REG_POSITION = 0,   // vertex input / output position
  GPU_REG_TEXCOORD0 = 8,  // texture coordinate sets 0 and 1
  GPU_REG_TEXCOORD1 = 9,
  GPU_REG_COLOR = 16,     // fragment output colour
  GPU_REG_TEMP0 = 32,     // fragment temporaries
};
constexpr uint32_t gpuInstruction(uint32_t op, uint32_t dst, uint32_t src, uint32_t unit = 0) {
  return op << 24 | dst << 16 | src << 8 | unit;
}

// A texture as the GPU samples it.
struct realityTexture {
  uint32_t offset;
  uint32_t format;   // texel format | 0x1a029 (linear rows, 2-D, local, one level)
  uint32_t wrap;     // 0x00010101: repeat in s, t and r
  uint32_t enable;   // 0x80000000: unit on
  uint32_t swizzle;  // 0xaae4: each channel from itself
  uint32_t filter;   // 0x02023fd6 linear, 0x01013fd6 nearest
  uint16_t width;
  uint16_t height;
  uint32_t stride;   // bytes per row
};

enum : uint32_t {
  GPU_TEXTURE_A8R8G8B8 = 0x500,
  GPU_TEXTURE_LINEAR_2D_LOCAL = 0x1a029,
  GPU_TEXTURE_FILTER_LINEAR = 0x02023fd6,
  GPU_TEXTURE_FILTER_NEAREST = 0x01013fd6,
  GPU_TEXTURE_WRAP_REPEAT = 0x00010101,
  GPU_TEXTURE_ENABLE = 0x80000000,
  GPU_TEXTURE_SWIZZLE_IDENTITY = 0xaae4,
};

// Primitive types for realityVertexBegin.
enum : uint32_t { REALITY_TRIANGLES = 5, REALITY_QUADS = 8 };

// Render target: surfaces, formats and the target selector.
enum : uint8_t { REALITY_SURFACE_COLOR0 = 0, REALITY_SURFACE_ZETA = 4 };
enum : uint8_t { REALITY_RSX_MEMORY = 0 };
enum : uint32_t {
  REALITY_TARGET_0 = 1,
  REALITY_TARGET_FORMAT_COLOR_X8R8G8B8 = 0x05,
  REALITY_TARGET_FORMAT_ZETA_Z16 = 0x20,
  REALITY_TARGET_FORMAT_TYPE_LINEAR = 0x100,
};

// Clear mask bits.
enum : uint32_t {
  REALITY_CLEAR_BUFFERS_DEPTH = 0x01,
  REALITY_CLEAR_BUFFERS_STENCIL = 0x02,
  REALITY_CLEAR_BUFFERS_COLOR_R = 0x10,
  REALITY_CLEAR_BUFFERS_COLOR_G = 0x20,
  REALITY_CLEAR_BUFFERS_COLOR_B = 0x40,
  REALITY_CLEAR_BUFFERS_COLOR_A = 0x80,
};

// GL enumerants for depth comparison, blend factors and equations.
enum : uint32_t {
  GPU_NEVER = 0x200, GPU_LESS = 0x201, GPU_EQUAL = 0x202, GPU_LEQUAL = 0x203,
  GPU_GREATER = 0x204, GPU_NOTEQUAL = 0x205, GPU_GEQUAL = 0x206, GPU_ALWAYS = 0x207,
};
enum : uint32_t {
  GPU_ZERO = 0x0000, GPU_ONE = 0x0001,
  GPU_SRC_COLOR = 0x0300, GPU_ONE_MINUS_SRC_COLOR = 0x0301,
  GPU_SRC_ALPHA = 0x0302, GPU_ONE_MINUS_SRC_ALPHA = 0x0303,
  GPU_DST_ALPHA = 0x0304, GPU_ONE_MINUS_DST_ALPHA = 0x0305,
  GPU_DST_COLOR = 0x0306, GPU_ONE_MINUS_DST_COLOR = 0x0307,
};
enum : uint32_t {
  GPU_FUNC_ADD = 0x8006, GPU_MIN = 0x8007, GPU_MAX = 0x8008,
  GPU_FUNC_SUBTRACT = 0x800a, GPU_FUNC_REVERSE_SUBTRACT = 0x800b,
};

// Context and memory.
gcmContextData* realityInit(uint32_t commandBufferSize, uint32_t hostSize, void* hostAddress);
void* rsxMemAlign(uint32_t alignment, uint32_t size);
int32_t realityAddressToOffset(const void* address, uint32_t* offset);

// Display buffers and flips.
int32_t gcmSetFlipMode(uint32_t mode);
int32_t gcmSetDisplayBuffer(uint32_t id, uint32_t offset, uint32_t pitch, uint32_t width, uint32_t height);
int32_t gcmSetFlip(gcmContextData* context, uint32_t id);
void gcmSetWaitFlip(gcmContextData* context);
void realityFlushBuffer(gcmContextData* context);
uint32_t gcmGetFlipStatus(void);
void gcmResetFlipStatus(void);

// Render target and viewport.
void realitySetRenderSurface(gcmContextData* context, uint8_t surface, uint8_t location,
                             uint32_t offset, uint32_t pitch);
void realitySelectRenderTarget(gcmContextData* context, uint8_t target, uint32_t format,
                               uint16_t width, uint16_t height, uint16_t x, uint16_t y);
void realityViewport(gcmContextData* context, uint16_t width, uint16_t height);
void realityViewportScale(gcmContextData* context, float x, float y, float z, float w);
void realityViewportTranslate(gcmContextData* context, float x, float y, float z, float w);

// Depth, blending and clears.
void realityZControl(gcmContextData* context, uint8_t cullNearFar, uint8_t zclampEnable, uint8_t cullIgnoreW);
void realityDepthTestEnable(gcmContextData* context, uint32_t enable);
void realityDepthTestFunc(gcmContextData* context, uint32_t function);
void realityDepthWriteEnable(gcmContextData* context, uint32_t enable);
void realityBlendEnable(gcmContextData* context, uint32_t enable);
void realityBlendEquation(gcmContextData* context, uint32_t equation);
void realityBlendFunc(gcmContextData* context, uint32_t source, uint32_t destination);
void realitySetClearColor(gcmContextData* context, uint32_t color);
void realitySetClearDepthValue(gcmContextData* context, uint32_t value);
void realityClearBuffers(gcmContextData* context, uint32_t mask);

// Programs and texture.
void realityInstallFragmentProgram_old(gcmContextData* context, const realityFragmentProgram* program,
                                       uint32_t* memory);
void realityLoadFragmentProgram_old(gcmContextData* context, const realityFragmentProgram* program);
void realityLoadVertexProgram_old(gcmContextData* context, const realityVertexProgram* program);
void realitySetTexture(gcmContextData* context, uint32_t unit, const realityTexture* texture);

// Immediate-mode primitives: per vertex its texture coordinate, then its position.
void realityVertexBegin(gcmContextData* context, uint32_t type);
void realityTexCoord2f(gcmContextData* context, float s, float t);
void realityVertex4f(gcmContextData* context, float x, float y, float z, float w);
void realityVertexEnd(gcmContextData* context);
