/*
 * Keeps the flip count and passes finished pictures to the current presenter, then to the frame
 * observers. countFlip() and show() are separate steps: show() takes its number from the caller
 * and leaves the count alone.
 */
#include "video/display.h"

#include <vector>

namespace video {
namespace {

class HeadlessPresenter : public Presenter {
 public:
  void present(const Frame&) override {}
};

HeadlessPresenter headless;
// Never null: setPresenter() swaps null for headless, so show() calls through it unchecked.
Presenter* current = &headless;
std::vector<FrameObserver> observers;
std::vector<FlipObserver> flipObservers;
uint64_t frameCount = 0;

}  // namespace

void setPresenter(Presenter* presenter) { current = presenter ? presenter : &headless; }

void addFrameObserver(FrameObserver observer) { observers.push_back(std::move(observer)); }

void addFlipObserver(FlipObserver observer) { flipObservers.push_back(std::move(observer)); }

void clearFrameObservers() {
  observers.clear();
  flipObservers.clear();
}

uint64_t presentedFrames() { return frameCount; }

uint64_t countFlip() {
  ++frameCount;
  for (const FlipObserver& observer : flipObservers) observer(frameCount);
  return frameCount;
}

void show(const Frame& frame, uint64_t number) {
  current->present(frame);
  for (const FrameObserver& observer : observers) observer(frame, number);
}

}  // namespace video
