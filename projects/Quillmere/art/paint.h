// Painting helpers for Quillmere's sprite sheet: signed distances for the
// shapes the pictures are made of, shaded fills, text in a font, and the
// finishing steps every region of the sheet gets (squeezed to its region,
// edge texels cleared, colours bled under transparent texels).
#pragma once

#include <cstdint>
#include <string>

#include "tools/artkit/font_face.h"
#include "tools/artkit/image.h"
#include "tools/artkit/shapes.h"

namespace sheet {

// The fixed 4:3 projection is stretched over a 16:9 screen, so sprites that
// never turn are painted at their on-screen proportions on a canvas this
// much wider than their region, then squeezed into it.
constexpr double kScreenStretch = 4.0 / 3.0;

// Signed distances, negative inside, in pixels.
double ellipseDistance(double x, double y, double cx, double cy, double rx, double ry);
double segmentDistance(double x, double y, double ax, double ay, double bx, double by, double radius);
// A band of the given half width along a circle arc from angle a0 to a1
// (radians, a0 < a1), with round ends.
double arcDistance(double x, double y, double cx, double cy, double r, double a0, double a1, double halfWidth);

// Paints a shape over the whole canvas in one colour or a colour field.
void fill(art::Image& image, const art::DistanceField& shape, uint32_t color);
void fill(art::Image& image, const art::DistanceField& shape, const art::ColorField& color);

// Colour with its red, green and blue scaled by f (clamped), alpha kept.
uint32_t shade(uint32_t color, double f);

// Width of a line of text in pixels at the face's current size.
double textWidth(const art::FontFace& face, const std::string& text, double tracking);
// A line of text with its pen starting at (x, baseline): an outline band of
// outlineWidth in outlineColor under it (none for 0), letters coloured by fill.
void drawText(art::Image& image, const art::FontFace& face, const std::string& text, double x, int baseline,
              double tracking, double outlineWidth, uint32_t outlineColor, const art::ColorField& fill);

// Resamples the canvas into the sheet's region (area average in premultiplied
// colour), replacing the region's texels.
void placeSqueezed(art::Image& sheet, const art::Image& canvas, int x, int y, int width, int height);
// Copies a canvas of the region's own size into the region.
void place(art::Image& sheet, const art::Image& canvas, int x, int y);

// Makes the outermost ring of texels of the region transparent, so that
// bilinear filtering at a region's edge never pulls in a neighbour.
void clearEdge(art::Image& sheet, int x, int y, int width, int height);
// Gives transparent texels of the region the colour of their visible
// neighbours, so filtering at a shape's edge fades to nothing rather than
// to black.
void bleedColors(art::Image& sheet, int x, int y, int width, int height);

}  // namespace sheet
