#include "video/host_panel.h"

#include <png.h>

#include <cstdio>
#include <utility>

#include "hostpaneltexture.h"
#include "video/panel_glyphs.h"
#include "video/panel_picture.h"

namespace video {

namespace {

// The embedded glyph atlas as one coverage byte per texel; empty if it does
// not decode to the size its table gives.
std::vector<uint8_t> decodeAtlas() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, hostpaneltexture_bin, hostpaneltexture_bin_size)) return {};
  if (image.width != unsigned(kPanelAtlasWidth) || image.height != unsigned(kPanelAtlasHeight)) {
    png_image_free(&image);
    return {};
  }
  image.format = PNG_FORMAT_BGRA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  std::vector<uint8_t> coverage(pixels.size() / 4);
  for (size_t i = 0; i < coverage.size(); ++i) coverage[i] = pixels[i * 4 + 3];
  return coverage;
}

}  // namespace

HostPanel::HostPanel(SDL_Renderer* renderer) : renderer_(renderer), atlas_(decodeAtlas()) {
  if (atlas_.empty()) std::fprintf(stderr, "the paused panel's glyphs do not decode; the window shows no panel\n");
  setContent({});
}

HostPanel::~HostPanel() {
  if (texture_) SDL_DestroyTexture(texture_);
}

void HostPanel::setContent(PanelContent content) {
  content_ = std::move(content);
  for (int i = 0; i < kPanelRenderingCount; ++i) sizes_[i] = measurePanel(content_, i);
  textureRendering_ = -1;
}

// The texture holds the panel at this rendering.
bool HostPanel::prepare(int rendering) {
  if (rendering == textureRendering_ && texture_) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  PanelPicture picture = paintPanel(content_, rendering, atlas_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.width,
                               picture.height);
  textureRendering_ = texture_ ? rendering : -1;
  if (!texture_) return false;
  SDL_UpdateTexture(texture_, nullptr, picture.pixels.data(), picture.width * 4);
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  return true;
}

void HostPanel::draw(int outputWidth, int outputHeight) {
  if (atlas_.empty()) return;
  PanelPlacement place = placePanel(outputWidth, outputHeight, sizes_);
  if (place.width <= 0 || !prepare(place.rendering)) return;
  SDL_Rect target{place.x, place.y, place.width, place.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
}

}  // namespace video
