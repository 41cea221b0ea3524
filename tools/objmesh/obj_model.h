// A Wavefront OBJ model flattened into the games' mesh asset form: vertices
// listed primitive by primitive (no index buffer), each with a position, a
// texture coordinate and a unit normal.
#pragma once

#include <array>
#include <istream>
#include <string>
#include <vector>

namespace mesh {

struct MeshVertex {
  std::array<float, 3> position;
  std::array<float, 2> texcoord;  // u from the left, v from the image's top row
  std::array<float, 3> normal;
};

enum class Primitive { Triangles, Quads };

// What becomes of OBJ's v: counted from the top row (flipped, the default),
// or stored as the file has it, for models whose loader flips v itself.
enum class TextureRows { FromTop, AsAuthored };

// Reads OBJ text (v, vt, vn and f lines; others are ignored). Triangles:
// polygons are split into fans, in their own (counter-clockwise) order.
// Quads: every face must have four corners. OBJ's v counts from the
// bottom row, so v is flipped unless rows is AsAuthored; a corner without a
// texture coordinate gets (0, 0), one without a normal the face's normal. On
// failure returns false with a one-line reason ("line N: ...") in error.
bool readObj(std::istream& in, Primitive primitive, std::vector<MeshVertex>& vertices, std::string& error,
             TextureRows rows = TextureRows::FromTop);

}  // namespace mesh
