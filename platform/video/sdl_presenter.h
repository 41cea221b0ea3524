// The window presenter: shows each flipped frame in an SDL2 window, scaled
// to fit with its aspect kept, paced at 60 Hz. Runs on the main thread,
// where the GPU executes flips.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "video/display.h"
#include "video/frame_pacer.h"

namespace video {

struct WindowSettings {
  std::string title;
  int width = 1280;  // the video mode
  int height = 720;
  bool fullscreen = false;
  bool integerScale = false;
};

class SdlPresenter : public Presenter {
 public:
  // Opens the window; SDL's video subsystem must be up. Null and a
  // one-line reason on failure.
  static std::unique_ptr<SdlPresenter> open(const WindowSettings& settings, std::string* error);
  ~SdlPresenter() override;

  // Called while presenting, so the window stays responsive however long
  // the game takes between flips.
  void setEventPump(std::function<void()> pump) { pump_ = std::move(pump); }

  void present(const Frame& frame) override;
  void toggleFullscreen();
  // The window's icon: width x height A8R8G8B8 words, rows top to bottom.
  void setIcon(const uint32_t* pixels, int width, int height);

 private:
  SdlPresenter(SDL_Window* window, SDL_Renderer* renderer, const WindowSettings& settings);
  bool ensureTexture(int width, int height);
  void waitUntil(FramePacer::Clock::time_point deadline);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  bool integerScale_;
  FramePacer pacer_;
  std::function<void()> pump_;
};

}  // namespace video
