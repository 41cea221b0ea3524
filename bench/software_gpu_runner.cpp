/*
 * Renders benchmark workloads through the console GPU interface. The constructor creates the
 * context, reserves colour, depth and texture memory, fills the texture and installs the fragment
 * program, so none of that is repeated per frame. drawFrame then uses the stored offsets to set
 * the full render state, clear, and send the vertices one by one. Since each frame sets its own
 * state, workloads can be drawn in any order.
 */
#include "software_gpu_runner.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/gpu.h"
#include "console/gpu_debug.h"

namespace bench {

namespace {

// Position and texture coordinate pass through unchanged, so the workload's vertices must already
// be in window coordinates.
const uint32_t kVertexWords[] = {gpuInstruction(GPU_OP_MOV, GPU_REG_POSITION, GPU_REG_POSITION),
                                 gpuInstruction(GPU_OP_MOV, GPU_REG_TEXCOORD0, GPU_REG_TEXCOORD0),
                                 gpuInstruction(GPU_OP_END, 0, 0)};
const uint32_t kFragmentWords[] = {gpuInstruction(GPU_OP_TEX, GPU_REG_COLOR, GPU_REG_TEXCOORD0, 0),
                                   gpuInstruction(GPU_OP_END, 0, 0)};
const realityVertexProgram kVertexProgram = {3, 0x309, 0xc001, kVertexWords};
const realityFragmentProgram kFragmentProgram = {2, 2, kFragmentWords};

// Turns a GPU memory address into the offset the surface and texture calls take. A null address,
// as from a failed allocation, or a failed conversion ends the program with status 1, so callers
// need no check.
uint32_t offsetOf(const void* address) {
  uint32_t offset = 0;
  if (address == nullptr || realityAddressToOffset(address, &offset) != 0) {
    std::fprintf(stderr, "gpu_bench: GPU memory allocation failed\n");
    std::exit(1);
  }
  return offset;
}

}  // namespace

SoftwareGpuRunner::SoftwareGpuRunner() {
  // Static, so the buffer outlives the constructor; all runners share this one array.
  static uint8_t host[0x100000];
  context_ = realityInit(0x10000, sizeof host, host);
  uint32_t pitch = 4 * kScreenWidth;
  colorOffset_ = offsetOf(rsxMemAlign(64, pitch * kScreenHeight));
  depthOffset_ = offsetOf(rsxMemAlign(64, 2 * pitch * kScreenHeight));
  void* texels = rsxMemAlign(64, 4 * kTextureSize * kTextureSize);
  textureOffset_ = offsetOf(texels);
  auto* words = static_cast<uint32_t*>(texels);
  for (int y = 0; y < kTextureSize; ++y) {
    // Rows are packed without padding, matching the pitch of 4 * kTextureSize bytes that drawFrame
    // gives the texture.
    for (int x = 0; x < kTextureSize; ++x) words[y * kTextureSize + x] = benchTexel(x, y);
  }
  void* programMemory = rsxMemAlign(256, 256);
  realityInstallFragmentProgram_old(context_, &kFragmentProgram, static_cast<uint32_t*>(programMemory));
}

// The call takes no context, so the thread count isn't tied to this runner's own.
void SoftwareGpuRunner::setThreads(int threads) { gpuSetThreads(threads); }

void SoftwareGpuRunner::drawFrame(const Workload& workload) {
  gcmContextData* c = context_;
  uint32_t pitch = 4 * kScreenWidth;
  // Frame state and clear, as the framework's clearscreen sets them.
  realityZControl(c, 0, 1, 1);
  realityBlendFunc(c, 0x03020302, 0x00000303);
  realityBlendEquation(c, 0x80068006);
  realityBlendEnable(c, 1);
  realityViewport(c, kScreenWidth, kScreenHeight);
  realitySetRenderSurface(c, REALITY_SURFACE_COLOR0, REALITY_RSX_MEMORY, colorOffset_, pitch);
  realitySetRenderSurface(c, REALITY_SURFACE_ZETA, REALITY_RSX_MEMORY, depthOffset_, pitch);
  realitySelectRenderTarget(c, REALITY_TARGET_0,
                            REALITY_TARGET_FORMAT_COLOR_X8R8G8B8 | REALITY_TARGET_FORMAT_ZETA_Z16 |
                                REALITY_TARGET_FORMAT_TYPE_LINEAR,
                            kScreenWidth, kScreenHeight, 0, 0);
  realitySetClearColor(c, 0);
  // The largest 16-bit depth: with the less-or-equal test below, the first fragment at a pixel
  // passes, and a later one at equal depth replaces it.
  realitySetClearDepthValue(c, 0xffff);
  realityClearBuffers(c, 0xf3);
  realityLoadVertexProgram_old(c, &kVertexProgram);
  realityLoadFragmentProgram_old(c, &kFragmentProgram);
  // Camera and texture: window coordinates straight to pixels.
  realityViewportScale(c, 1, 1, 1, 0);
  realityViewportTranslate(c, 0, 0, 0, 0);
  realityDepthTestFunc(c, GPU_LEQUAL);
  realityDepthWriteEnable(c, 1);
  realityDepthTestEnable(c, 1);
  realityTexture texture{textureOffset_, GPU_TEXTURE_A8R8G8B8 | GPU_TEXTURE_LINEAR_2D_LOCAL, GPU_TEXTURE_WRAP_REPEAT,
                         GPU_TEXTURE_ENABLE, GPU_TEXTURE_SWIZZLE_IDENTITY, GPU_TEXTURE_FILTER_LINEAR,
                         uint16_t(kTextureSize), uint16_t(kTextureSize), uint32_t(4 * kTextureSize)};
  realitySetTexture(c, 0, &texture);
  // The primitives, vertex by vertex.
  realityVertexBegin(c, workload.quads ? REALITY_QUADS : REALITY_TRIANGLES);
  for (const BenchVertex& v : workload.vertices) {
    // Texture coordinates go first because the position call completes the vertex; w = 1 leaves x,
    // y and z undivided.
    realityTexCoord2f(c, v.u, v.v);
    realityVertex4f(c, v.x, v.y, v.z, 1.0f);
  }
  realityVertexEnd(c);
  realityFlushBuffer(c);
}

}  // namespace bench
