// Procedural shapes for art made by code: signed distances (negative
// inside, in pixels) and painting them anti-aliased into an image.
#pragma once

#include <cstdint>
#include <functional>

#include "tools/artkit/coverage.h"
#include "tools/artkit/image.h"

namespace art {

// Distance from (x, y) to a box of the given centre and half size with
// corners rounded by radius.
double roundedBoxDistance(double x, double y, double centerX, double centerY, double halfWidth,
                          double halfHeight, double radius);

double circleDistance(double x, double y, double centerX, double centerY, double radius);

// Coverage of a pixel whose centre lies at the signed distance d from an
// edge: 1 inside, 0 outside, a one-pixel ramp across the edge.
double coverageFromDistance(double d);

using DistanceField = std::function<double(double x, double y)>;
using ColorField = std::function<uint32_t(int x, int y)>;

// Paints colour over the pixels of the rectangle (x, y, width, height) that
// the shape covers, composited over what is there.
void paintShape(Image& image, int x, int y, int width, int height, const DistanceField& shape,
                const ColorField& color);

// Paints a coverage bitmap whose origin lies at pixel (originX, originY).
void paintCoverage(Image& image, const Coverage& coverage, int originX, int originY, const ColorField& color);

}  // namespace art
