/*
 * Brings the mesh arrays, in place, from their authored size and v direction to the game's.
 */
#include "meshes.h"

#include <cstdint>

namespace {

constexpr float kTrackScale = 0.125f;
// The generator multiplies by 150 x 0.85, so dividing by 150 leaves the UFO at 0.85 of its
// modelled size.
constexpr float kUfoScale = 150.0f;

bool converted = false;

// Entries are u, v pairs, so only the odd ones change: 0.25 becomes 0.75.
void flipv(int32_t vertexcount, float* texturearray) {
  for (int32_t i = 0; i < vertexcount; i++) texturearray[2 * i + 1] = 1.0f - texturearray[2 * i + 1];
}

void scaletrackpiece(int32_t vertexcount, float* vertexarray, float* texturearray) {
  for (int32_t i = 0; i < 3 * vertexcount; i++) vertexarray[i] = vertexarray[i] * kTrackScale;
  flipv(vertexcount, texturearray);
}

}  // namespace

void convertmeshes() {
  // A second pass would shrink the meshes again and turn v back.
  if (converted) return;
  converted = true;
  scaletrackpiece(trackvertexcount, trackvertexarray, tracktexturearray);
  scaletrackpiece(trackturnlvertexcount, trackturnlvertexarray, trackturnltexturearray);
  scaletrackpiece(trackturnrvertexcount, trackturnrvertexarray, trackturnrtexturearray);
  for (int32_t i = 0; i < 3 * ufovertexcount; i++) ufovertexarray[i] = ufovertexarray[i] / kUfoScale;
  flipv(ufovertexcount, ufotexturearray);
}

bool meshesconverted() { return converted; }
