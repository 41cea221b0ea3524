#include "video/sdl_presenter.h"

#include <algorithm>
#include <thread>

#include "video/letterbox.h"

namespace video {

namespace {

// The window starts at the mode's size, shrunk (aspect kept) if the
// display's usable area is smaller.
SDL_Rect initialWindowSize(int width, int height) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    return {0, 0, width, height};
  }
  PictureRect fit = fitPicture(width, height, std::min(width, usable.w), std::min(height, usable.h),
                               false);
  return {0, 0, fit.width, fit.height};
}

}  // namespace

std::unique_ptr<SdlPresenter> SdlPresenter::open(const WindowSettings& settings,
                                                 std::string* error) {
  SDL_Rect size = initialWindowSize(settings.width, settings.height);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, size.w, size.h, flags);
  if (!window) {
    *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  // No vsync: the pacer sets the rate, not the monitor.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) {
    *error = std::string("cannot draw into the window: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<SdlPresenter>(new SdlPresenter(window, renderer, settings));
}

SdlPresenter::SdlPresenter(SDL_Window* window, SDL_Renderer* renderer,
                           const WindowSettings& settings)
    : window_(window), renderer_(renderer), integerScale_(settings.integerScale) {}

SdlPresenter::~SdlPresenter() {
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

void SdlPresenter::present(const Frame& frame) {
  if (pump_) pump_();
  if (!ensureTexture(frame.width, frame.height)) return;
  // The frame's X8R8G8B8 words are SDL's RGB888 pixels.
  SDL_UpdateTexture(texture_, nullptr, frame.pixels, frame.pitchWords * 4);

  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  PictureRect rect = fitPicture(frame.width, frame.height, outputWidth, outputHeight, integerScale_);
  SDL_Rect target{rect.x, rect.y, rect.width, rect.height};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);

  waitUntil(pacer_.schedule(FramePacer::Clock::now()));
  SDL_RenderPresent(renderer_);
}

void SdlPresenter::toggleFullscreen() {
  bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlPresenter::ensureTexture(int width, int height) {
  if (texture_ && width == textureWidth_ && height == textureHeight_) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                               width, height);
  if (!texture_) return false;
  SDL_SetTextureScaleMode(texture_, integerScale_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  textureWidth_ = width;
  textureHeight_ = height;
  return true;
}

void SdlPresenter::waitUntil(FramePacer::Clock::time_point deadline) {
  // sleep_until sleeps to the deadline itself (nanosecond clock), not a
  // number of whole milliseconds.
  std::this_thread::sleep_until(deadline);
}

}  // namespace video
