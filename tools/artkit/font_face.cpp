/*
 * Opens a scalable font and turns its characters into coverage bitmaps and pen metrics. The size
 * goes to FreeType, while the horizontal squeeze is kept in Impl and applied as a transform at
 * each glyph load. Rendering loads the outline, rasterises it, and for an outline also strokes a
 * copy and unites the two bitmaps. Set the size before asking for advances, kerning or glyphs.
 */
#include "tools/artkit/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>

namespace art {

struct FontFace::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  double xScale = 1.0;

  // The face belongs to the library, so it is closed first. The null checks let a half-opened Impl
  // be destroyed.
  ~Impl() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }

  // Loads the glyph's outline with the current size, squeeze and pen offset.
  bool load(uint32_t code, double penFraction) const {
    // The matrix is in 16.16 fixed point and the offset in 1/64 pixel, so a pen fraction of 0.25
    // becomes 16. FreeType applies the matrix to the advance as well, but the offset only to the
    // outline.
    FT_Matrix matrix{static_cast<FT_Fixed>(std::lround(xScale * 65536.0)), 0, 0, 0x10000};
    FT_Vector delta{static_cast<FT_Pos>(std::lround(penFraction * 64.0)), 0};
    FT_Set_Transform(face, &matrix, &delta);
    return FT_Load_Char(face, code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) == 0;
  }
};

namespace {

// Converts a glyph to an anti-aliased bitmap (consuming it) and copies it out.
Coverage toCoverage(FT_Glyph glyph) {
  Coverage out;
  // On success the call frees the outline glyph and puts the bitmap glyph in its place; on failure
  // the outline is still ours to free.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
    FT_Done_Glyph(glyph);
    return out;
  }
  auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
  const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = bitmapGlyph->left;
  out.top = bitmapGlyph->top;
  out.alpha.resize(static_cast<size_t>(out.width) * out.height);
  for (int row = 0; row < out.height; ++row) {
    // Rows lie pitch bytes apart, which can differ from the width, so they are copied one by one
    // into the packed array.
    const unsigned char* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    for (int col = 0; col < out.width; ++col) out.alpha[static_cast<size_t>(row) * out.width + col] = src[col];
  }
  FT_Done_Glyph(glyph);
  return out;
}

// The glyph's stroke of the given width (both sides of every contour).
Coverage strokeCoverage(FT_Library library, FT_Glyph glyph, double outlineWidth) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return {};
  // FreeType takes a radius here, so the band reaches the full outlineWidth to each side of the
  // contour: a width of 2 is passed as 128.
  FT_Stroker_Set(stroker, static_cast<FT_Fixed>(std::lround(outlineWidth * 64.0)), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  Coverage out;
  if (FT_Glyph_Stroke(&glyph, stroker, 1) == 0) out = toCoverage(glyph);
  else FT_Done_Glyph(glyph);
  FT_Stroker_Done(stroker);
  return out;
}

}  // namespace

FontFace::FontFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::open(const std::string& path, std::string& error) {
  // Each early return destroys impl, which closes whatever was opened so far.
  auto impl = std::make_unique<Impl>();
  if (FT_Init_FreeType(&impl->library) != 0) {
    error = "cannot start FreeType";
    return nullptr;
  }
  if (FT_New_Face(impl->library, path.c_str(), 0, &impl->face) != 0) {
    error = "cannot open font " + path;
    return nullptr;
  }
  if (!FT_IS_SCALABLE(impl->face)) {
    error = path + " is not a scalable font";
    return nullptr;
  }
  return std::unique_ptr<FontFace>(new FontFace(std::move(impl)));
}

void FontFace::setSize(double pixelSize, double xScale) {
  // At 72 dpi a point is a pixel, and a width of 0 means the same as the height.
  FT_Set_Char_Size(impl_->face, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64.0)), 72, 72);
  impl_->xScale = xScale;
}

bool FontFace::hasGlyph(uint32_t code) const { return FT_Get_Char_Index(impl_->face, code) != 0; }

double FontFace::ascender() const {
  return static_cast<double>(impl_->face->ascender) / impl_->face->units_per_EM;
}

double FontFace::descender() const {
  return static_cast<double>(impl_->face->descender) / impl_->face->units_per_EM;
}

double FontFace::advanceOf(uint32_t code) const {
  if (!impl_->load(code, 0.0)) return 0.0;
  return impl_->face->glyph->advance.x / 64.0;
}

double FontFace::kerning(uint32_t left, uint32_t right) const {
  FT_Vector kern{0, 0};
  // Kerning does not pass through the glyph transform, so the squeeze is multiplied in by hand.
  FT_Get_Kerning(impl_->face, FT_Get_Char_Index(impl_->face, left), FT_Get_Char_Index(impl_->face, right),
                 FT_KERNING_UNFITTED, &kern);
  return kern.x / 64.0 * impl_->xScale;
}

RenderedGlyph FontFace::render(uint32_t code, double outlineWidth, double penFraction) const {
  RenderedGlyph out;
  if (!impl_->load(code, penFraction)) return out;
  out.advance = impl_->face->glyph->advance.x / 64.0;
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(impl_->face->glyph, &glyph) != 0) return out;
  FT_Glyph copy = nullptr;
  // toCoverage consumes its glyph, so the stroker needs a copy made beforehand. If the copy or the
  // stroke fails, the outline falls back to the fill.
  const bool outlined = outlineWidth > 0.0 && FT_Glyph_Copy(glyph, &copy) == 0;
  out.fill = toCoverage(glyph);
  out.outline = outlined ? unite(out.fill, strokeCoverage(impl_->library, copy, outlineWidth)) : out.fill;
  return out;
}

}  // namespace art
