// Collects triangles for a Wavefront OBJ model and writes them out, one
// vertex and texture coordinate per corner (the game's meshes are not
// indexed either). Faces are put in counter-clockwise order as seen from
// the side a given outward hint points to, so generators need not mind
// the winding, mirrored pieces included.
#pragma once

#include <string>
#include <vector>

namespace meshart {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

Vec3 operator+(Vec3 a, Vec3 b);
Vec3 operator-(Vec3 a, Vec3 b);
Vec3 operator*(Vec3 a, double s);
Vec3 cross(Vec3 a, Vec3 b);
double dot(Vec3 a, Vec3 b);

// A corner: a position in model units and a texture point in texels of a
// texture of the builder's size, counted from the image's top-left.
struct Corner {
  Vec3 position;
  double u = 0, v = 0;
};

class ObjBuilder {
 public:
  // scale: model units per authored unit written to the file (the game
  // divides it out again); textureWidth / textureHeight in texels.
  ObjBuilder(double scale, double textureWidth, double textureHeight);

  void triangle(Corner a, Corner b, Corner c, Vec3 outward);
  // Corners in order round the quad; split along a-c.
  void quad(Corner a, Corner b, Corner c, Corner d, Vec3 outward);

  int triangleCount() const { return static_cast<int>(corners_.size() / 3); }

  // The OBJ text: v and vt per corner (vt's v counted from the image's
  // bottom row, as OBJ has it), one f line per triangle.
  std::string text(const std::string& comment) const;

 private:
  double scale_, width_, height_;
  std::vector<Corner> corners_;
};

}  // namespace meshart
