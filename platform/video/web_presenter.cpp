#include "video/web_presenter.h"

#include <array>
#include <cstdio>
#include <thread>
#include <utility>

#include "video/panel_atlas.h"

extern "C" {
// web_host.js: draws width x height X8R8G8B8 words, pitch words a row, on
// the page's canvas; returns once drawn.
void webShowFrame(const uint32_t* pixels, int width, int height, int pitchWords);
// web_host.js: the canvas takes the video mode's size.
void webSetModeSize(int width, int height);
}

namespace video {

namespace {

// The panel's A8R8G8B8 word over a picture's X8R8G8B8 word, in integers.
uint32_t over(uint32_t panel, uint32_t picture) {
  uint32_t alpha = panel >> 24;
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    uint32_t p = (panel >> shift) & 0xff;
    uint32_t q = (picture >> shift) & 0xff;
    out |= ((p * alpha + q * (255 - alpha) + 127) / 255) << shift;
  }
  return out;
}

}  // namespace

WebPresenter::WebPresenter(int width, int height)
    : width_(width), height_(height), atlas_(decodePanelAtlas()) {
  if (atlas_.empty()) std::fprintf(stderr, "the paused panel's glyphs do not decode; the page shows no panel\n");
  webSetModeSize(width, height);
  setPanelRows({});
}

void WebPresenter::setPanelRows(PanelContent content) {
  if (atlas_.empty()) return;
  std::array<PanelSize, kPanelRenderingCount> sizes;
  for (int i = 0; i < kPanelRenderingCount; ++i) sizes[size_t(i)] = measurePanel(content, i);
  // Drawn at its size, not scaled as a window's is: the largest rendering
  // that fits where the window's panel would go, centred.
  PanelPlacement place = placePanel(width_, height_, sizes);
  if (place.width <= 0) {
    panel_ = {};
    return;
  }
  int rendering = 0;
  for (int i = 0; i < kPanelRenderingCount; ++i) {
    if (sizes[size_t(i)].width <= place.width && sizes[size_t(i)].height <= place.height) rendering = i;
  }
  panel_ = paintPanel(content, rendering, atlas_);
  panelX_ = (width_ - panel_.width) / 2;
  panelY_ = (height_ - panel_.height) / 2;
}

const Frame& WebPresenter::withPanel(const Frame& frame) {
  composed_.resize(size_t(frame.width) * size_t(frame.height));
  for (int y = 0; y < frame.height; ++y) {
    const uint32_t* row = frame.pixels + size_t(y) * size_t(frame.pitchWords);
    std::copy(row, row + frame.width, composed_.begin() + size_t(y) * size_t(frame.width));
  }
  for (int y = 0; y < panel_.height; ++y) {
    int to = panelY_ + y;
    if (to < 0 || to >= frame.height) continue;
    for (int x = 0; x < panel_.width; ++x) {
      int across = panelX_ + x;
      if (across < 0 || across >= frame.width) continue;
      uint32_t& pixel = composed_[size_t(to) * size_t(frame.width) + size_t(across)];
      pixel = over(panel_.pixels[size_t(y) * size_t(panel_.width) + size_t(x)], pixel);
    }
  }
  composedFrame_ = {composed_.data(), frame.width, frame.height, frame.width};
  return composedFrame_;
}

void WebPresenter::present(const Frame& frame) {
  const Frame& shown = menuShown_ && !panel_.pixels.empty() ? withPanel(frame) : frame;
  webShowFrame(shown.pixels, shown.width, shown.height, shown.pitchWords);
  std::this_thread::sleep_until(pacer_.schedule(FramePacer::Clock::now()));
}

}  // namespace video
