// Build-time generator of Zephloop's meshes as Wavefront OBJ models:
//
//   zephloop_meshes OUTDIR
//
// writes track.obj (the straight), trackturnl.obj, trackturnr.obj and
// ufo.obj. They are authored as the game expects to convert them: track
// pieces 8 times larger than a cell, the UFO 150 times larger, texture v
// counted from the image's bottom row (OBJ's own convention, kept by the
// mesh tool). The output is a pure function of this code.

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "obj_builder.h"
#include "track_layout.h"
#include "track_pieces.h"
#include "ufo_layout.h"
#include "ufo_model.h"

namespace {

constexpr double kTrackAuthoredScale = 8.0;
constexpr double kUfoAuthoredScale = 150.0;

struct Model {
  const char* name;
  double scale, textureWidth, textureHeight;
  int triangles;  // what the game's workload expects
  std::function<void(meshart::ObjBuilder&)> build;
};

bool writeModel(const std::string& folder, const Model& model) {
  meshart::ObjBuilder builder(model.scale, model.textureWidth, model.textureHeight);
  model.build(builder);
  if (builder.triangleCount() != model.triangles) {
    std::fprintf(stderr, "zephloop_meshes: %s has %d triangles, not %d\n", model.name, builder.triangleCount(),
                 model.triangles);
    return false;
  }
  const std::string path = folder + "/" + model.name + ".obj";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << builder.text(std::string("Zephloop mesh ") + model.name + ", made by zephloop_meshes");
  if (!out) {
    std::fprintf(stderr, "zephloop_meshes: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zephloop_meshes OUTDIR\n");
    return 2;
  }
  const double trackTexture = trackart::kTextureSize;
  const Model models[] = {
      {"track", kTrackAuthoredScale, trackTexture, trackTexture, 140, trackart::buildStraight},
      {"trackturnl", kTrackAuthoredScale, trackTexture, trackTexture, 158,
       [](meshart::ObjBuilder& out) { trackart::buildTurn(out, true); }},
      {"trackturnr", kTrackAuthoredScale, trackTexture, trackTexture, 158,
       [](meshart::ObjBuilder& out) { trackart::buildTurn(out, false); }},
      {"ufo", kUfoAuthoredScale * ufoart::kModelSize, ufoart::kTextureWidth, ufoart::kTextureHeight, 1657, ufoart::buildUfo},
  };
  for (const Model& model : models) {
    if (!writeModel(argv[1], model)) return 1;
  }
  return 0;
}
