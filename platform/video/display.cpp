#include "video/display.h"

#include <vector>

namespace video {
namespace {

class HeadlessPresenter : public Presenter {
 public:
  void present(const Frame&) override {}
};

HeadlessPresenter headless;
Presenter* current = &headless;
std::vector<FrameObserver> observers;
uint64_t frameCount = 0;

}  // namespace

void setPresenter(Presenter* presenter) { current = presenter ? presenter : &headless; }

void addFrameObserver(FrameObserver observer) { observers.push_back(std::move(observer)); }

void clearFrameObservers() { observers.clear(); }

uint64_t presentedFrames() { return frameCount; }

void present(const Frame& frame) {
  current->present(frame);
  ++frameCount;
  for (const FrameObserver& observer : observers) observer(frame, frameCount);
}

}  // namespace video
