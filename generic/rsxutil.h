// The render utility: video mode, command context and the three buffers.
#pragma once

#include <cstdint>

#include "console/gpu.h"
#include "console/video.h"

extern gcmContextData* context;
// The command context's host area, kept for the whole run.
extern void* host_addr;
extern VideoResolution res;
extern uint32_t* buffer[2];
extern uint32_t offset[2];
extern uint32_t* depth_buffer;
extern uint32_t depth_offset;
extern int32_t pitch;
extern int32_t depth_pitch;

void init_screen();
void setupRenderTarget(uint32_t currentBuffer);
void flip(int32_t buffer);
void waitFlip();
