// One scalable font, opened with FreeType, rendering single glyphs as
// anti-aliased coverage: the glyph itself and the glyph grown by an outline.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tools/artkit/coverage.h"

namespace art {

struct RenderedGlyph {
  Coverage fill;     // the glyph
  Coverage outline;  // the glyph and a band of the outline width around it
  double advance = 0;  // pen step in pixels, horizontal scale applied
};

class FontFace {
 public:
  // Opens the font file; returns null with a one-line reason on failure.
  static std::unique_ptr<FontFace> open(const std::string& path, std::string& error);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // Em size in pixels, and a horizontal squeeze (1 keeps the font's shapes).
  void setSize(double pixelSize, double xScale);

  bool hasGlyph(uint32_t code) const;
  // Ascender and descender of the font in em units (descender negative).
  double ascender() const;
  double descender() const;
  // Pen step of the glyph in pixels at the current size and scale.
  double advanceOf(uint32_t code) const;
  // Kerning between two glyphs, in pixels at the current size and scale.
  double kerning(uint32_t left, uint32_t right) const;

  // Renders the glyph with its pen at penFraction (0 to 1) of a pixel right
  // of the origin; an outlineWidth of 0 leaves the outline equal to the fill.
  RenderedGlyph render(uint32_t code, double outlineWidth, double penFraction = 0.0) const;

 private:
  struct Impl;
  explicit FontFace(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace art
