// The panel the host draws over the picture while the system menu is open:
// "Paused", the game's controls as they are bound now, and the window's
// keys. It belongs to the window, not to the console: it is drawn after
// the frame, into the window only, so frames, recordings and screenshots
// never contain it.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "video/host_panel_layout.h"

namespace video {

class HostPanel {
 public:
  // Decodes the panel's glyphs for the renderer; if that fails, the panel
  // is not drawn and the game goes on.
  explicit HostPanel(SDL_Renderer* renderer);
  ~HostPanel();
  HostPanel(const HostPanel&) = delete;
  HostPanel& operator=(const HostPanel&) = delete;

  // What the panel lists from now on.
  void setContent(PanelContent content);

  // Draws the panel centred over what the renderer holds, whose output is
  // this many pixels.
  void draw(int outputWidth, int outputHeight);

 private:
  bool prepare(int rendering);

  SDL_Renderer* renderer_;
  std::vector<uint8_t> atlas_;  // the glyphs' coverage
  PanelContent content_;
  std::array<PanelSize, kPanelRenderingCount> sizes_{};
  SDL_Texture* texture_ = nullptr;
  int textureRendering_ = -1;  // the rendering the texture holds
};

}  // namespace video
