/*
 * Decodes the embedded PNG once, in the constructor, into a single texture that holds the panel at
 * several scales. For each draw(), placePanel() chooses a rendering and a target rectangle, and
 * that part of the texture is copied over the picture. A null texture_ marks a failed setup and
 * turns draw() into a no-op.
 */
#include "video/host_panel.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "hostpaneltexture.h"
#include "video/host_panel_layout.h"

namespace video {

namespace {

// The embedded panel image as bytes B, G, R, A per pixel; empty if it
// does not decode to the size the layout expects.
std::vector<uint8_t> decodePanelImage() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, hostpaneltexture_bin, hostpaneltexture_bin_size)) return {};
  if (image.width != unsigned(kPanelImageWidth) || image.height != unsigned(kPanelImageHeight)) {
    // png_image_finish_read() would release libpng's state, but this path returns before reaching
    // it.
    png_image_free(&image);
    return {};
  }
  image.format = PNG_FORMAT_BGRA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  // Row stride 0 means tightly packed rows, which is what the constructor's pitch of
  // kPanelImageWidth * 4 relies on.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  return pixels;
}

}  // namespace

HostPanel::HostPanel(SDL_Renderer* renderer) : renderer_(renderer) {
  std::vector<uint8_t> pixels = decodePanelImage();
  if (pixels.empty()) {
    std::fprintf(stderr, "the paused panel's image does not decode; the window shows none\n");
    return;
  }
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, kPanelImageWidth,
                               kPanelImageHeight);
  if (!texture_) return;
  SDL_UpdateTexture(texture_, nullptr, pixels.data(), kPanelImageWidth * 4);
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
}

HostPanel::~HostPanel() {
  // The texture belongs to the renderer, so the panel must be destroyed before it; SdlPresenter's
  // destructor resets panel_ first for that reason.
  if (texture_) SDL_DestroyTexture(texture_);
}

void HostPanel::draw(int outputWidth, int outputHeight) {
  if (!texture_) return;
  PanelPlacement place = placePanel(outputWidth, outputHeight);
  if (place.width <= 0) return;
  const PanelRendering& rendering = kPanelRenderings[place.rendering];
  SDL_Rect source{0, rendering.top, rendering.width, rendering.height};
  SDL_Rect target{place.x, place.y, place.width, place.height};
  SDL_RenderCopy(renderer_, texture_, &source, &target);
}

}  // namespace video
