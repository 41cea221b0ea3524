// The page's presenter: shows each flipped frame on the page's canvas,
// which the page scales to fit with its aspect kept, paced at 60 Hz. Runs
// on the game's thread; the drawing itself is done by the page's thread
// (web_host.js), which the call waits for, so the frame may be reused
// once it returns. While the system menu is open the host's panel is drawn
// over the picture, as in the desktop's window.
#pragma once

#include <cstdint>
#include <vector>

#include "video/display.h"
#include "video/frame_pacer.h"
#include "video/host_panel_layout.h"
#include "video/panel_picture.h"

namespace video {

class WebPresenter : public Presenter {
 public:
  WebPresenter(int width, int height);

  void present(const Frame& frame) override;
  // Whether the system menu is open, as the game was told.
  void setMenuShown(bool shown) { menuShown_ = shown; }
  // What the panel lists: the controls in force.
  void setPanelRows(PanelContent content);

 private:
  // The frame with the panel over it, in composed_.
  const Frame& withPanel(const Frame& frame);

  int width_;
  int height_;
  FramePacer pacer_;
  bool menuShown_ = false;
  std::vector<uint8_t> atlas_;
  PanelPicture panel_;
  int panelX_ = 0;  // where the panel goes in the picture
  int panelY_ = 0;
  std::vector<uint32_t> composed_;
  Frame composedFrame_{};
};

}  // namespace video
