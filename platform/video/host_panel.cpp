/*
 * Keeps one texture of the panel and repaints it only when the content or the chosen rendering
 * changes. setContent() measures the panel at each rendering, draw() gives those sizes to
 * placePanel() to choose one, and prepare() paints it unless the texture holds it already. The
 * renderer is borrowed and has to outlive the panel, whose destructor destroys a texture made from
 * it.
 */
#include "video/host_panel.h"

#include <cstdio>
#include <utility>

#include "video/panel_atlas.h"
#include "video/panel_picture.h"

namespace video {

HostPanel::HostPanel(SDL_Renderer* renderer) : renderer_(renderer), atlas_(decodePanelAtlas()) {
  if (atlas_.empty()) std::fprintf(stderr, "the paused panel's glyphs do not decode; the window shows no panel\n");
  setContent({});
}

HostPanel::~HostPanel() {
  if (texture_) SDL_DestroyTexture(texture_);
}

void HostPanel::setContent(PanelContent content) {
  content_ = std::move(content);
  for (int i = 0; i < kPanelRenderingCount; ++i) sizes_[i] = measurePanel(content_, i);
  // The texture still shows the old rows; -1 matches no rendering, so the next draw repaints even
  // at an unchanged scale.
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
