/*
 * Gathers triangles as a flat list of corners, three per face, and prints them as OBJ text. quad
 * goes through triangle, which settles each face's winding; scaling waits until text, so the
 * stored corners stay in authored units and texels.
 */
#include "obj_builder.h"

#include <cstdio>
#include <utility>

namespace meshart {

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

ObjBuilder::ObjBuilder(double scale, double textureWidth, double textureHeight)
    : scale_(scale), width_(textureWidth), height_(textureHeight) {}

void ObjBuilder::triangle(Corner a, Corner b, Corner c, Vec3 outward) {
  const Vec3 normal = cross(b.position - a.position, c.position - a.position);
  // A normal pointing against the hint means the wrong winding. Swapping whole corners turns the
  // face and keeps each texture point with its position; a product of 0 leaves the order as given.
  if (dot(normal, outward) < 0) std::swap(b, c);
  corners_.push_back(a);
  corners_.push_back(b);
  corners_.push_back(c);
}

void ObjBuilder::quad(Corner a, Corner b, Corner c, Corner d, Vec3 outward) {
  triangle(a, b, c, outward);
  triangle(a, c, d, outward);
}

std::string ObjBuilder::text(const std::string& comment) const {
  std::string out = "# " + comment + "\n";
  char line[128];
  for (const Corner& corner : corners_) {
    const Vec3 p = corner.position * scale_;
    std::snprintf(line, sizeof line, "v %.6f %.6f %.6f\nvt %.6f %.6f\n", p.x, p.y, p.z, corner.u / width_,
                  1.0 - corner.v / height_);
    out += line;
  }
  // OBJ counts from 1: six corners give faces 1 2 3 and 4 5 6, and an empty list gives none.
  for (size_t i = 1; i + 2 <= corners_.size(); i += 3) {
    std::snprintf(line, sizeof line, "f %zu/%zu %zu/%zu %zu/%zu\n", i, i, i + 1, i + 1, i + 2, i + 2);
    out += line;
  }
  return out;
}

}  // namespace meshart
