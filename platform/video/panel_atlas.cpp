/*
 * Decodes the embedded PNG and keeps just its alpha channel, the fourth byte of each BGRA pixel,
 * as the glyphs' coverage.
 */
#include "video/panel_atlas.h"

#include <png.h>

#include "hostpaneltexture.h"
#include "video/panel_glyphs.h"

namespace video {

std::vector<uint8_t> decodePanelAtlas() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, hostpaneltexture_bin, hostpaneltexture_bin_size)) return {};
  if (image.width != unsigned(kPanelAtlasWidth) || image.height != unsigned(kPanelAtlasHeight)) {
    // Needed on this path only: png_image_finish_read() frees the image's state itself, even when
    // it fails.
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

}  // namespace video
