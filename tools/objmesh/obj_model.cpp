/*
 * Reads OBJ text line by line into a flat vertex list. Position, texture and normal lines fill the
 * lists; a face line parses its corners into indices, checks them against the lists and copies the
 * values out as triangles or quads. Because a face is resolved as soon as it is read, it can refer
 * only to elements on earlier lines. The first bad line stops the reading, and its number goes in
 * front of the reason.
 */
#include "tools/objmesh/obj_model.h"

#include <cmath>
#include <sstream>

namespace mesh {
namespace {

struct Corner {
  long position = 0, texcoord = 0, normal = 0;  // 1-based after resolving; 0: none
};

struct Lists {
  std::vector<std::array<float, 3>> positions;
  std::vector<std::array<float, 2>> texcoords;
  std::vector<std::array<float, 3>> normals;
};

// Turns an OBJ index (1-based, or negative from the end) into 1-based; 0 if bad.
long resolve(long index, size_t count) {
  if (index > 0 && static_cast<size_t>(index) <= count) return index;
  // Counts back from the newest element so far: with 8 in the list, -1 gives 8, -8 gives 1 and -9
  // is refused.
  if (index < 0 && static_cast<size_t>(-index) <= count) return static_cast<long>(count) + index + 1;
  return 0;
}

// An absent index passes and leaves value as it was. A written 0 is refused, since OBJ counts from
// 1 and 0 means none here.
bool parseIndex(const std::string& text, long& value) {
  if (text.empty()) return true;  // absent
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  return *end == '\0' && value != 0;
}

// Splits a word such as "7//3" into "7", "" and "3": position 7, no texture coordinate, normal 3.
// Only the position is required.
bool parseCorner(const std::string& word, const Lists& lists, Corner& corner, std::string& error) {
  std::string parts[3];
  int part = 0;
  for (char c : word) {
    if (c == '/') {
      // A third slash leaves part at 3, which the check below rejects.
      if (++part > 2) break;
    } else {
      parts[part] += c;
    }
  }
  long raw[3] = {0, 0, 0};
  if (part > 2 || parts[0].empty() || !parseIndex(parts[0], raw[0]) || !parseIndex(parts[1], raw[1]) ||
      !parseIndex(parts[2], raw[2])) {
    error = "bad face corner '" + word + "'";
    return false;
  }
  corner.position = resolve(raw[0], lists.positions.size());
  corner.texcoord = parts[1].empty() ? 0 : resolve(raw[1], lists.texcoords.size());
  corner.normal = parts[2].empty() ? 0 : resolve(raw[2], lists.normals.size());
  // A 0 from resolve is an error only if the index was written; for an empty part it just means
  // absent.
  if (!corner.position || (!parts[1].empty() && !corner.texcoord) || (!parts[2].empty() && !corner.normal)) {
    error = "index out of range in '" + word + "'";
    return false;
  }
  return true;
}

std::array<float, 3> faceNormal(const Lists& lists, const std::vector<Corner>& corners) {
  // Newell's method: robust for any planar polygon.
  double n[3] = {0, 0, 0};
  // Sums over every edge, the last corner back to the first included. The counter-clockwise
  // triangle (0,0,0), (1,0,0), (0,1,0) sums to (0,0,1), so the normal points to the side from
  // which the corners run counter-clockwise.
  for (size_t i = 0; i < corners.size(); ++i) {
    const auto& a = lists.positions[corners[i].position - 1];
    const auto& b = lists.positions[corners[(i + 1) % corners.size()].position - 1];
    n[0] += (double(a[1]) - b[1]) * (double(a[2]) + b[2]);
    n[1] += (double(a[2]) - b[2]) * (double(a[0]) + b[0]);
    n[2] += (double(a[0]) - b[0]) * (double(a[1]) + b[1]);
  }
  const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  // A face without area has no direction; the zero vector avoids dividing by zero.
  if (length == 0) return {0, 0, 0};
  return {float(n[0] / length), float(n[1] / length), float(n[2] / length)};
}

MeshVertex vertexOf(const Lists& lists, const Corner& corner, const std::array<float, 3>& fallbackNormal,
                    TextureRows rows) {
  MeshVertex v;
  v.position = lists.positions[corner.position - 1];
  v.texcoord = corner.texcoord ? lists.texcoords[corner.texcoord - 1] : std::array<float, 2>{0, 0};
  // Flips only a coordinate the file gave, 0.25 becoming 0.75, so that a corner without one keeps
  // (0, 0).
  if (corner.texcoord && rows == TextureRows::FromTop) v.texcoord[1] = 1.0f - v.texcoord[1];
  v.normal = corner.normal ? lists.normals[corner.normal - 1] : fallbackNormal;
  return v;
}

// Parses and checks all corners before adding any vertex, so a rejected face leaves out unchanged.
bool addFace(std::istringstream& words, const Lists& lists, Primitive primitive, TextureRows rows,
             std::vector<MeshVertex>& out, std::string& error) {
  std::vector<Corner> corners;
  for (std::string word; words >> word;) {
    Corner corner;
    if (!parseCorner(word, lists, corner, error)) return false;
    corners.push_back(corner);
  }
  if (primitive == Primitive::Quads && corners.size() != 4) {
    error = "a quad mesh face needs 4 corners, not " + std::to_string(corners.size());
    return false;
  }
  if (corners.size() < 3) {
    error = "a face needs at least 3 corners";
    return false;
  }
  const std::array<float, 3> normal = faceNormal(lists, corners);
  if (primitive == Primitive::Quads) {
    for (const Corner& corner : corners) out.push_back(vertexOf(lists, corner, normal, rows));
    return true;
  }
  // Every triangle shares corner 0: five corners give 0 1 2, 0 2 3 and 0 3 4, nine vertices in the
  // same winding as the polygon.
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    for (size_t k : {size_t(0), i, i + 1}) out.push_back(vertexOf(lists, corners[k], normal, rows));
  }
  return true;
}

// Reads exactly N numbers and ignores what follows them on the line, such as a fourth position
// value.
template <size_t N>
bool readFloats(std::istringstream& words, std::array<float, N>& values) {
  for (float& value : values)
    if (!(words >> value) || !std::isfinite(value)) return false;
  return true;
}

}  // namespace

// Appends to vertices without clearing it; after a failure the faces of earlier lines are still
// there.
bool readObj(std::istream& in, Primitive primitive, std::vector<MeshVertex>& vertices, std::string& error,
             TextureRows rows) {
  Lists lists;
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    bool ok = true;
    std::string reason;
    if (kind == "v") {
      // The element is added before its numbers are read; a failed read ends the function, so no
      // face sees a half-filled one.
      ok = readFloats(words, lists.positions.emplace_back());
      reason = "a vertex needs x, y and z (finite)";
    } else if (kind == "vt") {
      ok = readFloats(words, lists.texcoords.emplace_back());
      reason = "a texture coordinate needs u and v (finite)";
    } else if (kind == "vn") {
      ok = readFloats(words, lists.normals.emplace_back());
      reason = "a normal needs x, y and z (finite)";
    } else if (kind == "f") {
      ok = addFace(words, lists, primitive, rows, vertices, reason);
    }
    if (!ok) {
      error = "line " + std::to_string(lineNumber) + ": " + reason;
      return false;
    }
  }
  return true;
}

}  // namespace mesh
