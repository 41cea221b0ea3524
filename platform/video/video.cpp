/*
 * Keeps the current video mode and the output switch in file-level variables. The host setters
 * overwrite them, videoGetState reports the switch, and videoGetResolution and videoConfigure work
 * from the mode.
 */
#include "console/video.h"

#include "console/host.h"

namespace {

VideoResolution mode{1280, 720};
bool outputEnabled = true;

}  // namespace

void hostSetVideoMode(uint16_t width, uint16_t height) { mode = {width, height}; }

void hostSetVideoOutputEnabled(bool enabled) { outputEnabled = enabled; }

// On failure -1 comes back before *state is touched; on success fields not set below keep their
// VideoState defaults.
int32_t videoGetState(int32_t videoOut, int32_t deviceIndex, VideoState* state) {
  if (videoOut != 0 || !state) return -1;
  *state = VideoState{};
  state->state = outputEnabled ? 0 : 1;
  state->displayMode.resolution = VIDEO_RESOLUTION_HOST;
  state->displayMode.refreshRates = 60;
  return 0;
}

int32_t videoGetResolution(int32_t resolutionId, VideoResolution* resolution) {
  if (resolutionId != VIDEO_RESOLUTION_HOST || !resolution) return -1;
  *resolution = mode;
  return 0;
}

// Only checks the configuration and stores nothing. At the initial width of 1280 the pitch must be
// at least 5120.
int32_t videoConfigure(int32_t videoOut, VideoConfiguration* config, void* option, int32_t blocking) {
  if (videoOut != 0 || !config) return -1;
  if (config->resolution != VIDEO_RESOLUTION_HOST) return -1;
  // The output shows 32-bit XRGB rows of at least the mode's width.
  if (config->format != 0 || config->pitch < 4u * mode.width) return -1;
  return 0;
}
