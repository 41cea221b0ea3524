// What the UFO mesh and the UFO texture agree on. The 256 x 128 texture's
// upper 96 rows are the saucer's profile unrolled: u runs once round the
// saucer, v from the top of the dome (row 0) to the middle of the belly
// (row 96). The lower 32 rows hold four 64 x 32 patches for the small
// parts. Lengths are in the game's units (a cell is 1); the saucer is 0.1
// across, its front towards -z.
#pragma once

namespace ufoart {

// The model's numbers describe a saucer 0.1 across, the size of its
// collision circle; it is written out at this share of that, so the chase
// camera sees past it.
constexpr double kModelSize = 0.85;

constexpr double kTextureWidth = 256;
constexpr double kTextureHeight = 128;

// Rows of the profile strip where each band starts.
constexpr double kDomeTopRow = 0;
constexpr double kDomeBaseRow = 28;
constexpr double kHullRow = 34;
constexpr double kRimRow = 57;
constexpr double kBellyRow = 70;
constexpr double kEngineRingRow = 86;
constexpr double kBottomRow = 96;

// Patches: (x0, y0) of 64 x 32 texels.
constexpr double kPatchY = 96;
constexpr double kThrusterPatchX = 0;
constexpr double kNozzlePatchX = 64;  // a glow disc centred in the patch
constexpr double kLightPatchX = 128;
constexpr double kAntennaPatchX = 192;  // grey at the left, the red tip at the right

}  // namespace ufoart
