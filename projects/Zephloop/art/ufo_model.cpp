/*
 * Adds the whole UFO to one ObjBuilder: buildUfo first revolves the profile into the body, then
 * places engines, lights and antenna as separate open shells that reach into it. Each corner pairs
 * a position with a place in the texture, in texels, and each face is handed over with a vector
 * pointing out of its part. The total, 1440 + 96 + 112 + 9 = 1657 triangles, must equal the number
 * in zephloop_meshes.cpp, which otherwise refuses to write the model.
 */
#include "ufo_model.h"

#include <cmath>
#include <vector>

#include "ufo_layout.h"

namespace ufoart {
namespace {

using meshart::Corner;
using meshart::ObjBuilder;
using meshart::Vec3;

constexpr double kTau = 6.283185307179586;
// One segment covers 256 / 48 = 5.33 texels of u; another value also changes the triangle total.
constexpr int kSegments = 48;   // round the saucer
constexpr double kLift = -0.01; // the body sits a little below the hover point

// One ring of the body: distance from the y axis, height before kLift is added, texture row. A
// radius of exactly 0 marks a pole, which lathe tests for.
struct ProfilePoint {
  double radius, y, row;
};

// From the top of the dome down to the middle of the belly.
const std::vector<ProfilePoint> kProfile = {
    {0.0, 0.034, kDomeTopRow + 1},   {0.008, 0.0328, 6},     {0.0145, 0.0295, 12},
    {0.019, 0.0245, 18},             {0.0215, 0.019, 24},    {0.022, 0.0155, kDomeBaseRow},
    {0.027, 0.0135, kHullRow},       {0.035, 0.0105, 42},    {0.043, 0.0072, 50},
    {0.0485, 0.004, kRimRow},        {0.05, 0.001, 62},      {0.05, -0.002, 67},
    {0.0475, -0.0045, kBellyRow + 2}, {0.04, -0.008, 78},    {0.03, -0.0105, kEngineRingRow},
    {0.021, -0.012, 91},             {0.0, -0.0125, kBottomRow - 1},
};

// Segment 0 points to +z, the back, and segment 12 to +x.
Vec3 lathePoint(const ProfilePoint& p, int segment) {
  const double a = kTau * segment / kSegments;
  return {p.radius * std::sin(a), p.y + kLift, p.radius * std::cos(a)};
}

// Segment 48 lies where segment 0 does but gets u = 256 instead of 0, so the last segment does not
// run backwards across the whole texture.
Corner latheCorner(const ProfilePoint& p, int segment) {
  return {lathePoint(p, segment), kTextureWidth * segment / kSegments, p.row};
}

// The saucer is star-shaped about its centre: outward is away from it.
Vec3 awayFromCentre(Vec3 p) { return p - Vec3{0, kLift, 0}; }

// The 17 profile points give 16 bands: the two at the poles take one triangle per segment, the
// other 14 take two, so 48 x (2 + 28) = 1440.
void lathe(ObjBuilder& out) {
  for (size_t k = 0; k + 1 < kProfile.size(); k++) {
    const ProfilePoint& upper = kProfile[k];
    const ProfilePoint& lower = kProfile[k + 1];
    for (int s = 0; s < kSegments; s++) {
      const Corner a = latheCorner(upper, s), b = latheCorner(upper, s + 1);
      const Corner c = latheCorner(lower, s + 1), d = latheCorner(lower, s);
      const Vec3 outward = awayFromCentre((a.position + c.position) * 0.5);
      // At a pole a and b are the same point, and a quad would contain an empty triangle. The
      // single corner takes the middle u of its segment, 2.67 for segment 0.
      if (upper.radius == 0) {
        out.triangle({a.position, (a.u + b.u) / 2, a.v}, c, d, outward);
      } else if (lower.radius == 0) {
        out.triangle(a, b, {c.position, (c.u + d.u) / 2, c.v}, outward);
      } else {
        out.quad(a, b, c, d, outward);
      }
    }
  }
}

// A cylinder along +z from z0 to z1 with a glowing disc closing its back.
void engine(ObjBuilder& out, double x, double y, double z0, double z1, double radius, int sides) {
  // Only this end is closed; with the sizes buildUfo passes, the open end at z0 is hidden inside
  // the body.
  const Vec3 back = {x, y, z1};
  auto rim = [&](int s, double z) {
    const double a = kTau * s / sides;
    return Vec3{x + radius * std::cos(a), y + radius * std::sin(a), z};
  };
  for (int s = 0; s < sides; s++) {
    // The casing wraps once over u 2 to 62 of its 64-texel patch, keeping clear of the
    // neighbouring patch.
    const double u0 = kThrusterPatchX + 2 + 60.0 * s / sides, u1 = kThrusterPatchX + 2 + 60.0 * (s + 1) / sides;
    const Vec3 outward = (rim(s, z0) + rim(s + 1, z0)) * 0.5 - Vec3{x, y, z0};
    out.quad({rim(s, z0), u0, kPatchY + 4}, {rim(s + 1, z0), u1, kPatchY + 4}, {rim(s + 1, z1), u1, kPatchY + 28},
             {rim(s, z1), u0, kPatchY + 28}, outward);
    const double a0 = kTau * s / sides, a1 = kTau * (s + 1) / sides;
    // The radius of 14 texels matches the one patchTexel in ufo_texture.cpp scales its glow by, so
    // the red rim ends at the disc's edge.
    const double cu = kNozzlePatchX + 32, cv = kPatchY + 16, r = 14;
    out.triangle({back, cu, cv}, {rim(s, z1), cu + r * std::cos(a0), cv + r * std::sin(a0)},
                 {rim(s + 1, z1), cu + r * std::cos(a1), cv + r * std::sin(a1)}, {0, 0, 1});
  }
}

// A small four-sided pyramid standing out of the rim.
void runningLight(ObjBuilder& out, double angle) {
  // The base sits just inside the rim's radius of 0.05, at the middle height of its upright band
  // (0.001 to -0.002), so no gap shows behind the open pyramid.
  const double r = 0.0499, y = -0.0005 + kLift, half = 0.0016, height = 0.0018;
  const Vec3 centre = {r * std::sin(angle), y, r * std::cos(angle)};
  const Vec3 outward = {std::sin(angle), 0, std::cos(angle)};
  const Vec3 side = {std::cos(angle), 0, -std::sin(angle)};
  const Vec3 up = {0, 1, 0};
  const Vec3 tip = centre + outward * height;
  const Vec3 base[4] = {centre + side * half + up * half, centre - side * half + up * half,
                        centre - side * half - up * half, centre + side * half - up * half};
  for (int i = 0; i < 4; i++) {
    const Vec3 a = base[i], b = base[(i + 1) % 4];
    out.triangle({tip, kLightPatchX + 32, kPatchY + 16}, {a, kLightPatchX + 24, kPatchY + 8},
                 {b, kLightPatchX + 40, kPatchY + 8}, (a + b + tip) * (1.0 / 3) - centre);
  }
}

// A thin cone on top of the dome, grey with a red tip.
void antenna(ObjBuilder& out, int sides) {
  const Vec3 tip = {0, 0.047 + kLift, 0.004};
  // The foot is slightly below the dome's top at 0.034, which hides the open base.
  const double baseY = 0.0335 + kLift, radius = 0.0012;
  for (int s = 0; s < sides; s++) {
    const double a0 = kTau * s / sides, a1 = kTau * (s + 1) / sides;
    const Vec3 p0 = {radius * std::sin(a0), baseY, radius * std::cos(a0)};
    const Vec3 p1 = {radius * std::sin(a1), baseY, radius * std::cos(a1)};
    // u runs from 196 at the foot to 252 at the tip and the patch turns red at 240, so about the
    // top fifth is red.
    out.triangle({tip, kAntennaPatchX + 60, kPatchY + 16}, {p0, kAntennaPatchX + 4, kPatchY + 8},
                 {p1, kAntennaPatchX + 4, kPatchY + 24}, (p0 + p1) * 0.5 - Vec3{0, baseY, 0});
  }
}

}  // namespace

void buildUfo(ObjBuilder& out) {
  lathe(out);                                               // 2 x 48 x 15 = 1440
  engine(out, -0.019, -0.001 + kLift, 0.03, 0.057, 0.0075, 16);  // 48
  engine(out, 0.019, -0.001 + kLift, 0.03, 0.057, 0.0075, 16);   // 48
  constexpr int kLights = 28;                               // 4 each: 112
  // The half step puts the first light 6.4 degrees off the +z line, so two lights straddle it.
  for (int i = 0; i < kLights; i++) runningLight(out, kTau * (i + 0.5) / kLights);
  antenna(out, 9);                                          // 9
}

}  // namespace ufoart
