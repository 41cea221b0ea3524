// The console's video output: its state and mode. The mode is the host's,
// chosen at start and fixed for the run.
#pragma once

#include <cstdint>

struct VideoResolution {
  uint16_t width;
  uint16_t height;
};

struct VideoDisplayMode {
  uint8_t resolution;  // resolution id, for videoGetResolution
  uint8_t scanMode;
  uint8_t conversion;
  uint8_t aspect;
  uint8_t padding[2];
  uint16_t refreshRates;
};

struct VideoState {
  uint8_t state;  // 0: output on
  uint8_t colorSpace;
  uint8_t padding[6];
  VideoDisplayMode displayMode;
};

struct VideoConfiguration {
  uint8_t resolution;
  uint8_t format;  // 0: 32-bit XRGB
  uint8_t aspect;  // 0: automatic
  uint8_t padding[9];
  uint32_t pitch;
};

// The one resolution id the host offers: its video mode.
enum : uint8_t { VIDEO_RESOLUTION_HOST = 1 };

int32_t videoGetState(int32_t videoOut, int32_t deviceIndex, VideoState* state);
int32_t videoGetResolution(int32_t resolutionId, VideoResolution* resolution);
int32_t videoConfigure(int32_t videoOut, VideoConfiguration* config, void* option, int32_t blocking);
