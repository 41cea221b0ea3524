#include "video/sdl_presenter.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <thread>
#include <utility>

#include "video/letterbox.h"
#include "video/window_manager.h"
#include "video/window_placement.h"
#include "video/window_renderer.h"
#include "video/window_restore.h"

namespace video {

namespace {

// How often a wait for a hidden window looks whether to end.
constexpr int kHiddenWaitSliceMs = 100;

// Wayland neither tells nor takes where a window is.
bool desktopTellsPositions() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return !driver || std::string_view(driver) != "wayland";
}

}  // namespace

std::unique_ptr<SdlPresenter> SdlPresenter::open(const WindowSettings& settings, std::string* error) {
  // Made hidden at the mode's size, placed, then shown: the frame's size is
  // known only once the window manager has framed the shown window.
  WindowRenderer made;
  if (!openWindowRenderer(settings.title, settings.width, settings.height, &made, error)) return nullptr;
  SDL_SetWindowMinimumSize(made.window, kMinimumWindowWidth, kMinimumWindowHeight);
  std::unique_ptr<SdlPresenter> presenter(new SdlPresenter(made, settings));
  if (settings.restore) {
    // The size and place it was left with are the player's: no fitting
    // to the mode once its frame is known.
    restoreWindowPlace(made.window, *settings.restore);
    presenter->placedInFrame_ = true;
  } else {
    placeWindow(made.window, settings.width, settings.height, {});
  }
  presenter->lastWindowed_ = presenter->currentPlace();
  bool fullscreen = settings.fullscreen || (settings.restore && settings.restore->fullscreen);
  if (fullscreen) presenter->toggleFullscreen();
  SDL_ShowWindow(made.window);
  if (!fullscreen) presenter->placeInFrame();
  return presenter;
}

SdlPresenter::SdlPresenter(const WindowRenderer& made, const WindowSettings& settings)
    : window_(made.window),
      renderer_(made.renderer),
      path_(made.path),
      integerScale_(settings.integerScale),
      modeWidth_(settings.width),
      modeHeight_(settings.height),
      managed_(hasWindowManager(made.window)),
      positionKnown_(desktopTellsPositions()),
      panel_(std::make_unique<HostPanel>(made.renderer)) {
  SDL_AddEventWatch(watchWindowEvents, this);
}

SdlPresenter::~SdlPresenter() {
  SDL_DelEventWatch(watchWindowEvents, this);
  panel_.reset();
  if (texture_) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void SdlPresenter::setIcon(const uint32_t* pixels, int width, int height) {
  // SDL copies the pixels; the surface only borrows them for the call.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), width, height, 32,
                                                         width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

// Anything that happens to the window (shown, exposed, resized) calls for
// drawing it again.
int SdlPresenter::watchWindowEvents(void* self, SDL_Event* event) {
  auto* presenter = static_cast<SdlPresenter*>(self);
  if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(presenter->window_)) {
    presenter->stale_ = true;
    Uint8 what = event->window.event;
    bool placeChanged = what == SDL_WINDOWEVENT_MOVED || what == SDL_WINDOWEVENT_SIZE_CHANGED;
    if (placeChanged && !presenter->isFullscreen()) presenter->lastWindowed_ = presenter->currentPlace();
  }
  return 0;
}

void SdlPresenter::setMenuShown(bool shown) {
  if (shown == menuShown_) return;
  menuShown_ = shown;
  stale_ = true;
  if (!shown) std::vector<uint32_t>().swap(onScreen_);
}

void SdlPresenter::setPanelRows(PanelContent content) {
  panel_->setContent(std::move(content));
  stale_ = true;
}

void SdlPresenter::present(const Frame& frame) {
  if (pump_) pump_();
  if (isHidden() && ++hiddenFrames_ > kHiddenFramesBeforeWaiting) waitWhileHidden();
  bool drawn = false;
  if (!isHidden()) {
    hiddenFrames_ = 0;
    if (stale_ || !menuShown_ || !isOnScreen(frame)) drawn = draw(frame);
  }
  // sleep_until sleeps to the deadline itself (nanosecond clock), not a
  // number of whole milliseconds.
  std::this_thread::sleep_until(pacer_.schedule(FramePacer::Clock::now()));
  if (drawn) SDL_RenderPresent(renderer_);
}

bool SdlPresenter::isHidden() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

void SdlPresenter::waitWhileHidden() {
  while (isHidden() && !(stop_ && stop_())) {
    SDL_WaitEventTimeout(nullptr, kHiddenWaitSliceMs);
    // Events nobody takes would end every wait at once.
    if (pump_) pump_();
    else SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
}

bool SdlPresenter::isOnScreen(const Frame& frame) const {
  if (frame.width != textureWidth_ || frame.height != textureHeight_) return false;
  if (onScreen_.size() != size_t(frame.width) * frame.height) return false;
  for (int y = 0; y < frame.height; ++y) {
    const uint32_t* row = frame.pixels + size_t(y) * frame.pitchWords;
    if (std::memcmp(row, &onScreen_[size_t(y) * frame.width], size_t(frame.width) * 4) != 0) return false;
  }
  return true;
}

bool SdlPresenter::draw(const Frame& frame) {
  if (!ensureTexture(frame.width, frame.height)) return false;
  // The frame's X8R8G8B8 words are SDL's RGB888 pixels.
  SDL_UpdateTexture(texture_, nullptr, frame.pixels, frame.pitchWords * 4);
  if (menuShown_) {
    onScreen_.resize(size_t(frame.width) * frame.height);
    for (int y = 0; y < frame.height; ++y) {
      std::memcpy(&onScreen_[size_t(y) * frame.width], frame.pixels + size_t(y) * frame.pitchWords,
                  size_t(frame.width) * 4);
    }
  }
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  PictureRect rect = fitPicture(frame.width, frame.height, outputWidth, outputHeight, integerScale_);
  SDL_Rect target{rect.x, rect.y, rect.width, rect.height};
  clearAround(rect, outputWidth, outputHeight);
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  if (menuShown_) panel_->draw(outputWidth, outputHeight);
  stale_ = false;
  return true;
}

// Black where the picture does not go. A software renderer keeps what it
// drew last, so there only the bars need it, which at the mode's size are
// none; a GPU's buffer is cleared whole.
void SdlPresenter::clearAround(const PictureRect& picture, int outputWidth, int outputHeight) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (path_ == PresentPath::kAccelerated) {
    SDL_RenderClear(renderer_);
    return;
  }
  LetterboxBars bars = letterboxBars(picture, outputWidth, outputHeight);
  for (int i = 0; i < bars.count; ++i) {
    const PictureRect& bar = bars.rects[i];
    SDL_Rect rect{bar.x, bar.y, bar.width, bar.height};
    SDL_RenderFillRect(renderer_, &rect);
  }
}

void SdlPresenter::toggleFullscreen() {
  if (!managed_) {
    setPlainFullscreen(!plainFullscreen_);
    return;
  }
  bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  // A window that started fullscreen gets its frame only now.
  if (fullscreen) placeInFrame();
}

bool SdlPresenter::isFullscreen() const {
  return plainFullscreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

ScreenRect SdlPresenter::currentPlace() const {
  ScreenRect place;
  SDL_GetWindowPosition(window_, &place.x, &place.y);
  SDL_GetWindowSize(window_, &place.width, &place.height);
  return place;
}

WindowState SdlPresenter::windowState() const {
  bool fullscreen = isFullscreen();
  ScreenRect place = plainFullscreen_ ? ScreenRect{windowed_.x, windowed_.y, windowed_.w, windowed_.h}
                     : fullscreen     ? lastWindowed_
                                      : currentPlace();
  return {place.width, place.height, positionKnown_, place.x, place.y, fullscreen};
}

// Once, when the window is first shown in a window manager's frame: the
// window with its frame must fit the usable area.
void SdlPresenter::placeInFrame() {
  if (!managed_ || placedInFrame_) return;
  placeWindow(window_, modeWidth_, modeHeight_, awaitFrameBorders(window_));
  placedInFrame_ = true;
}

// With no window manager a fullscreen request goes unanswered while SDL
// takes the window for display-sized; so the window covers the display
// itself, and goes back to where it was.
void SdlPresenter::setPlainFullscreen(bool on) {
  if (on == plainFullscreen_) return;
  if (on) {
    SDL_Rect display;
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) != 0) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
  } else {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
  plainFullscreen_ = on;
  stale_ = true;
}

bool SdlPresenter::ensureTexture(int width, int height) {
  if (texture_ && width == textureWidth_ && height == textureHeight_) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
  textureWidth_ = texture_ ? width : 0;
  textureHeight_ = texture_ ? height : 0;
  if (!texture_) return false;
  SDL_SetTextureScaleMode(texture_, integerScale_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return true;
}

}  // namespace video
