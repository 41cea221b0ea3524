// The seam between the GPU's flips and whatever shows the picture. A flip
// counts as presented when the GPU takes it (countFlip(): pads, events and
// frame limits are keyed to that count); its picture follows once drawn
// (show()), which for a GPU drawing on its own thread is up to one frame
// later. The presenter installed by the host (an SDL window, or headless)
// shows the picture and returns when it is shown. Flip observers see every
// flip as it is counted, frame observers (screenshots, record and replay
// checksums) every picture, in order, after the presenter.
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
// Forgets the frame and flip observers.
void clearFrameObservers();

// Called for every flip as it is counted, with its number.
using FlipObserver = std::function<void(uint64_t number)>;
void addFlipObserver(FlipObserver observer);

// Number of frames presented so far.
uint64_t presentedFrames();

// Called by the GPU when it takes a flip: counts it and returns its number.
uint64_t countFlip();

// Called by the GPU once flip `number`'s picture is drawn.
void show(const Frame& frame, uint64_t number);

}  // namespace video
