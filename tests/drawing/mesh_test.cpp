// Meshes from OBJ models: the conversion's rules, and a converted mesh
// drawn through the camera.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "device_fixture.h"
#include "emptymesh.h"
#include "generic/3dfunctions.h"
#include "generic/genericsettings.h"
#include "squaremesh.h"
#include "squarequadsmesh.h"
#include "tools/objmesh/obj_model.h"
#include "trace_filter.h"

namespace {

using mesh::MeshVertex;
using mesh::Primitive;

// A failed conversion is reported here but does not stop the test, so callers assert the vertex
// count before they index the result.
std::vector<MeshVertex> convert(const std::string& obj, Primitive primitive = Primitive::Triangles) {
  std::istringstream in(obj);
  std::vector<MeshVertex> vertices;
  std::string error;
  EXPECT_TRUE(mesh::readObj(in, primitive, vertices, error)) << error;
  return vertices;
}

// A counter-clockwise pentagon in the plane z = 0. Only its first two corners name a texture
// coordinate and none names a normal, so one model covers both given and filled-in values.
const char* kPentagon =
    "v 0 0 0\nv 1 0 0\nv 2 1 0\nv 1 2 0\nv 0 1 0\n"
    "vt 0 0\nvt 1 0.25\n"
    "f 1/1 2/2 3 4 5\n";

TEST(ObjMesh, PolygonsBecomeFansInTheirOwnOrder) {
  const std::vector<MeshVertex> vertices = convert(kPentagon);
  ASSERT_EQ(vertices.size(), 9u);
  // The fan keeps corner 1 in every triangle: 1-2-3, 1-3-4, 1-4-5. The x values of corners 1 to 5
  // are 0, 1, 2, 1, 0.
  const float expectedX[9] = {0, 1, 2, 0, 2, 1, 0, 1, 0};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(vertices[i].position[0], expectedX[i]) << i;
}

TEST(ObjMesh, TextureVCountsFromTheTopAndMissingValuesAreFilled) {
  const std::vector<MeshVertex> vertices = convert(kPentagon);
  // V is stored as 1 - v, so 0 becomes 1 and 0.25 becomes 0.75. The filler for a missing
  // coordinate is not flipped: it stays (0, 0).
  EXPECT_EQ(vertices[0].texcoord, (std::array<float, 2>{0, 1}));
  EXPECT_EQ(vertices[1].texcoord, (std::array<float, 2>{1, 0.75f}));
  EXPECT_EQ(vertices[2].texcoord, (std::array<float, 2>{0, 0})) << "no texture coordinate given";
  // No normals in the file: the face's own, towards the side it is counter-clockwise from.
  EXPECT_EQ(vertices[2].normal, (std::array<float, 3>{0, 0, 1}));
}

TEST(ObjMesh, TextureRowsAsAuthoredKeepTheFilesV) {
  std::istringstream in(kPentagon);
  std::vector<MeshVertex> vertices;
  std::string error;
  ASSERT_TRUE(mesh::readObj(in, Primitive::Triangles, vertices, error, mesh::TextureRows::AsAuthored)) << error;
  EXPECT_EQ(vertices[0].texcoord, (std::array<float, 2>{0, 0}));
  EXPECT_EQ(vertices[1].texcoord, (std::array<float, 2>{1, 0.25f}));
  EXPECT_EQ(vertices[2].texcoord, (std::array<float, 2>{0, 0})) << "no texture coordinate given";
}

TEST(ObjMesh, NegativeIndicesCountFromTheEnd) {
  // With three vertices read, -3 is the first and -1 the last. The given normal points against the
  // face's own (0, 0, 1), so the check below also shows that a normal in the file wins.
  const std::vector<MeshVertex> vertices = convert("v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 -1\nf -3//-1 -2//-1 -1//-1\n");
  ASSERT_EQ(vertices.size(), 3u);
  EXPECT_EQ(vertices[2].position, (std::array<float, 3>{0, 1, 0}));
  EXPECT_EQ(vertices[0].normal, (std::array<float, 3>{0, 0, -1}));
}

TEST(ObjMesh, QuadMeshesKeepFaces) {
  const std::vector<MeshVertex> vertices =
      convert("v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\nf 4 3 2 1\n", Primitive::Quads);
  // Four vertices per face; split into triangles, the two faces would give 12. Vertex 4 therefore
  // opens the second face, whose first corner is v 4.
  ASSERT_EQ(vertices.size(), 8u);
  EXPECT_EQ(vertices[4].position, (std::array<float, 3>{0, 1, 0}));
}

TEST(ObjMesh, RefusesWhatItCannotConvert) {
  struct Case {
    const char* name;
    const char* obj;
    Primitive primitive;
    const char* reason;
  };
  // Each reason is only a part of the message, looked up with find. Lines count from 1. Index 0 is
  // a malformed corner, since OBJ indices start at 1, whereas an index beyond the values read so
  // far is out of range.
  const Case cases[] = {
      {"index past the end", "v 0 0 0\nv 1 0 0\nf 1 2 3\n", Primitive::Triangles, "line 3: index out of range"},
      {"index zero", "v 0 0 0\nf 0 1 1\n", Primitive::Triangles, "line 2: bad face corner"},
      {"two corners", "v 0 0 0\nv 1 0 0\nf 1 2\n", Primitive::Triangles, "line 3: a face needs at least 3"},
      {"triangle in a quad mesh", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", Primitive::Quads, "needs 4 corners"},
      {"short vertex", "v 1 2\n", Primitive::Triangles, "line 1: a vertex needs x, y and z"},
      {"not a number", "v 1 2 nan\n", Primitive::Triangles, "line 1: a vertex needs"},
      {"missing texture coordinate", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/1 2/1 3/1\n", Primitive::Triangles,
       "index out of range"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.obj);
    std::vector<MeshVertex> vertices;
    std::string error;
    EXPECT_FALSE(mesh::readObj(in, c.primitive, vertices, error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

TEST(EmbeddedMesh, HoldsTheDocumentedArrays) {
  EXPECT_EQ(squarevertexcount, 6);
  EXPECT_EQ(squarequadsvertexcount, 4);
  // sizeof gives the full size because these are real arrays, not pointers: three floats per
  // position and normal, two per texture coordinate.
  EXPECT_EQ(sizeof squarevertexarray, 6 * 3 * sizeof(float));
  EXPECT_EQ(sizeof squaretexturearray, 6 * 2 * sizeof(float));
  EXPECT_EQ(sizeof squarenormalarray, 6 * 3 * sizeof(float));
  // The first triangle is the documented front face z = 5, normal (0, 0, 1).
  EXPECT_EQ(std::vector<float>(squarevertexarray, squarevertexarray + 9),
            (std::vector<float>{-5, -5, 5, 5, -5, 5, 5, 5, 5}));
  EXPECT_EQ(std::vector<float>(squarenormalarray, squarenormalarray + 3), (std::vector<float>{0, 0, 1}));
  EXPECT_EQ(emptyvertexcount, 0);
  // C++ has no zero-length arrays, so an empty mesh still holds one float; the count of 0 is what
  // says there is nothing to draw.
  EXPECT_EQ(sizeof emptyvertexarray, sizeof(float));
}

class EmbeddedMeshDrawing : public fixture::DeviceTest {};

TEST_F(EmbeddedMeshDrawing, FrontFacesAreDrawnFromTheFrontOnly) {
  struct Case {
    const char* name;
    float cameraZ, turn;  // camera on the z axis, turned about y (radians)
    size_t triangles, quads;
  };
  // The square lies at z = 5 and faces +z. From z = 20 its front is seen; from z = -10, after half
  // a turn, its back. Triangles seen from behind are dropped, while the quad is sent either way.
  const Case cases[] = {
      {"in front", 20, 0, 2, 1},
      {"behind, turned round", -10, float(3.14159265), 0, 1},
  };
  for (const Case& c : cases) {
    set3dcamera(0, 0, c.cameraZ, 0, c.turn, 0, 60, screena, 1, 100);
    // Discards the calls made by the camera setup, leaving just the three draws to be examined.
    take();
    draw3dtrianglemesh(squarevertexcount, squarevertexarray, squaretexturearray, nullptr, squarenormalarray);
    draw3dquadmesh(squarequadsvertexcount, squarequadsvertexarray, squarequadstexturearray, nullptr,
                   squarequadsnormalarray);
    draw3dtrianglemesh(emptyvertexcount, emptyvertexarray, emptytexturearray, nullptr, emptynormalarray);
    const auto sent = fixture::sentPrimitives(take());
    // Every draw leaves an entry even when all its vertices are dropped or the mesh is empty, so
    // the entries can be matched to the draws by position.
    ASSERT_EQ(sent.size(), 3u) << c.name;
    EXPECT_EQ(sent[0].vertices.size(), 3 * c.triangles) << c.name;
    EXPECT_EQ(sent[1].vertices.size(), 4 * c.quads) << c.name;
    EXPECT_TRUE(sent[2].vertices.empty()) << c.name;
  }
}

}  // namespace
