// The window presenter: shows each flipped frame in an SDL2 window, scaled
// to fit with its aspect kept, paced at 60 Hz. Runs on the main thread,
// where the GPU executes flips.
//
// It spares the machine what nobody sees: while the window is hidden or
// minimised nothing is drawn, and after the few frames that let the game
// take in the pause, presenting waits (so the game's loop waits) until the
// window is back. While the system menu is open a picture that has not
// changed is not drawn again.
//
// Where OpenGL is itself software, the window is drawn by SDL's software
// renderer instead (present_path.h): the same letterbox and panel, drawn
// by the same calls.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "video/display.h"
#include "video/frame_pacer.h"
#include "video/host_panel.h"
#include "video/letterbox.h"
#include "video/present_path.h"
#include "video/window_fit.h"
#include "video/window_settings.h"
#include "video/window_state.h"

namespace video {

struct WindowRenderer;

class SdlPresenter : public Presenter {
 public:
  // Frames still run, undrawn, once the window is hidden: enough for the
  // pause that hiding opens to reach the game and take effect.
  static constexpr int kHiddenFramesBeforeWaiting = 3;

  // Opens the window; SDL's video subsystem must be up. Null and a
  // one-line reason on failure.
  static std::unique_ptr<SdlPresenter> open(const WindowSettings& settings, std::string* error);
  ~SdlPresenter() override;

  // Called while presenting, so the window stays responsive however long
  // the game takes between flips.
  void setEventPump(std::function<void()> pump) { pump_ = std::move(pump); }
  // Asked while waiting for a hidden window: true ends the wait, so that
  // a quit gets through.
  void setWaitBreak(std::function<bool()> stop) { stop_ = std::move(stop); }
  // Whether the system menu is open, as the game was told: the host's
  // panel is then drawn over the picture.
  void setMenuShown(bool shown);
  // What the panel lists: the controls in force.
  void setPanelRows(PanelContent content);

  void present(const Frame& frame) override;
  void toggleFullscreen();
  // How the window is now, to open the next run's the same: while
  // fullscreen, with the place it had and will go back to.
  WindowState windowState() const;
  // The window's icon: width x height A8R8G8B8 words, rows top to bottom.
  void setIcon(const uint32_t* pixels, int width, int height);
  // The window itself, for tests that look at it from outside.
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  PresentPath path() const { return path_; }

 private:
  SdlPresenter(const WindowRenderer& made, const WindowSettings& settings);
  static int watchWindowEvents(void* self, SDL_Event* event);
  bool isHidden() const;
  void waitWhileHidden();
  bool isOnScreen(const Frame& frame) const;
  // Draws the frame into the window, to be shown by the next present.
  bool draw(const Frame& frame);
  bool ensureTexture(int width, int height);
  void clearAround(const PictureRect& picture, int outputWidth, int outputHeight);
  void setPlainFullscreen(bool on);
  void placeInFrame();
  bool isFullscreen() const;
  ScreenRect currentPlace() const;

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  PresentPath path_;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  bool integerScale_;
  int modeWidth_;
  int modeHeight_;
  bool managed_;  // a window manager handles fullscreen requests
  bool positionKnown_;  // the desktop tells where windows are
  bool placedInFrame_ = false;
  std::unique_ptr<HostPanel> panel_;
  bool plainFullscreen_ = false;
  SDL_Rect windowed_{};  // where the window was before covering the display itself
  ScreenRect lastWindowed_;  // where the window last was while not fullscreen
  FramePacer pacer_;
  std::function<void()> pump_;
  std::function<bool()> stop_;
  bool menuShown_ = false;
  bool stale_ = true;  // the window needs drawing whatever the frame
  int hiddenFrames_ = 0;
  std::vector<uint32_t> onScreen_;  // the frame last drawn, kept while the menu is open
};

}  // namespace video
