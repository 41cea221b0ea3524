// The panel the host draws over the picture while the system menu is open:
// "Paused", and the keys that resume and quit. It belongs to the window,
// not to the console: it is drawn after the frame, into the window only,
// so frames, recordings and screenshots never contain it.
#pragma once

#include <SDL.h>

namespace video {

class HostPanel {
 public:
  // Makes the panel's texture for the renderer; if that fails, the panel
  // is not drawn and the game goes on.
  explicit HostPanel(SDL_Renderer* renderer);
  ~HostPanel();
  HostPanel(const HostPanel&) = delete;
  HostPanel& operator=(const HostPanel&) = delete;

  // Draws the panel centred over what the renderer holds, whose output is
  // this many pixels.
  void draw(int outputWidth, int outputHeight);

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
};

}  // namespace video
