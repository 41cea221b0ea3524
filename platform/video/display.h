// The seam between the GPU's flips and whatever shows the picture. The GPU
// calls present() when a flip executes; the presenter installed by the host
// (an SDL window, or headless) shows the frame and returns when it is shown.
// Observers (screenshots, record and replay checksums, frame limits) see
// every presented frame, in order, after the presenter.
#pragma once

#include <cstdint>
#include <functional>

namespace video {

// A finished colour buffer: X8R8G8B8 words, rows top to bottom.
struct Frame {
  const uint32_t* pixels;
  int width;
  int height;
  int pitchWords;
};

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Shows the frame; returns once it is on screen (paced by the presenter).
  virtual void present(const Frame& frame) = 0;
};

// Installs the presenter; null restores the headless one, which shows
// nothing and completes at once.
void setPresenter(Presenter* presenter);

// Called for every presented frame with its number, counting from 1.
using FrameObserver = std::function<void(const Frame& frame, uint64_t number)>;
void addFrameObserver(FrameObserver observer);
void clearFrameObservers();

// Number of frames presented so far.
uint64_t presentedFrames();

// Called by the GPU when a flip executes.
void present(const Frame& frame);

}  // namespace video
