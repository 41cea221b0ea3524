/*
 * Brings up the GPU context, the video mode, two colour buffers and one depth buffer, and supplies
 * the frame's steps: choosing the render target, queueing a flip and waiting for it. init_screen
 * has to run first, as it fills the context, resolution, pitches and offsets that the others read.
 */
#include "generic/rsxutil.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "generic/check.h"

gcmContextData* context = NULL;
void* host_addr = NULL;
VideoResolution res;
uint32_t* buffer[2];
uint32_t offset[2];
uint32_t* depth_buffer;
uint32_t depth_offset;
int32_t pitch;
int32_t depth_pitch;

void init_screen() {
  // Host area for the command context: 1 MiB aligned to 1 MiB, taken once
  // and kept (a device brought up again, as tests do, reuses it).
  if (host_addr == NULL) host_addr = aligned_alloc(1024 * 1024, 1024 * 1024);
  GENERIC_ASSERT(host_addr != NULL);
  context = realityInit(0x10000, 1024 * 1024, host_addr);
  GENERIC_ASSERT(context != NULL);

  VideoState state;
  // The call sits inside the assertion, so GENERIC_ASSERT has to evaluate its argument in every
  // build, or state would stay unset.
  GENERIC_ASSERT(videoGetState(0, 0, &state) == 0);
  GENERIC_ASSERT(state.state == 0);
  GENERIC_ASSERT(videoGetResolution(state.displayMode.resolution, &res) == 0);

  pitch = 4 * res.width;
  depth_pitch = 4 * res.width;

  VideoConfiguration vconfig = {};
  vconfig.resolution = state.displayMode.resolution;
  vconfig.pitch = pitch;
  GENERIC_ASSERT(videoConfigure(0, &vconfig, NULL, 0) == 0);
  GENERIC_ASSERT(videoGetState(0, 0, &state) == 0);

  // For a 1280 x 720 mode the pitch is 5120 bytes and each colour buffer 5120 x 720 = 3686400
  // bytes.
  int32_t buffer_size = pitch * res.height;
  printf("buffers will be 0x%x bytes\n", buffer_size);
  gcmSetFlipMode(2);

  buffer[0] = static_cast<uint32_t*>(rsxMemAlign(16, buffer_size));
  buffer[1] = static_cast<uint32_t*>(rsxMemAlign(16, buffer_size));
  GENERIC_ASSERT(buffer[0] != NULL && buffer[1] != NULL);
  depth_buffer = static_cast<uint32_t*>(rsxMemAlign(16, depth_pitch * 2 * res.height));

  GENERIC_ASSERT(realityAddressToOffset(buffer[0], &offset[0]) == 0);
  GENERIC_ASSERT(realityAddressToOffset(buffer[1], &offset[1]) == 0);
  GENERIC_ASSERT(gcmSetDisplayBuffer(0, offset[0], pitch, res.width, res.height) == 0);
  GENERIC_ASSERT(gcmSetDisplayBuffer(1, offset[1], pitch, res.width, res.height) == 0);
  GENERIC_ASSERT(realityAddressToOffset(depth_buffer, &depth_offset) == 0);

  // Buffer 1 goes on screen, so the first frame draws into buffer 0.
  gcmResetFlipStatus();
  // Follows the status reset, so that the first waitFlip waits for this flip.
  flip(1);
}

void setupRenderTarget(uint32_t currentBuffer) {
  realitySetRenderSurface(context, REALITY_SURFACE_COLOR0, REALITY_RSX_MEMORY, offset[currentBuffer], pitch);
  realitySetRenderSurface(context, REALITY_SURFACE_ZETA, REALITY_RSX_MEMORY, depth_offset, depth_pitch);
  realitySelectRenderTarget(context, REALITY_TARGET_0,
                            REALITY_TARGET_FORMAT_COLOR_X8R8G8B8 | REALITY_TARGET_FORMAT_ZETA_Z16 |
                                REALITY_TARGET_FORMAT_TYPE_LINEAR,
                            res.width, res.height, 0, 0);
}

// The parameter is a buffer index, 0 or 1, and hides the global array of the same name.
void flip(int32_t buffer) {
  GENERIC_ASSERT(gcmSetFlip(context, buffer) == 0);
  realityFlushBuffer(context);
  // Queued behind the flip, so the GPU holds back the next frame's commands until the flip is
  // done.
  gcmSetWaitFlip(context);
}

void waitFlip() {
  while (gcmGetFlipStatus() != 0) usleep(200);
  // Sets the status back to pending for the flip queued next; without this the following waitFlip
  // would return at once.
  gcmResetFlipStatus();
}
