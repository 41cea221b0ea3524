// Where the pictures lie in Maskopol's world image (1024 x 1024), shared by
// the picture generator and the mesh generator so that every face samples
// its own picture.
//
// Tile pictures are cells of 128 x 128 texels in the top half; the four
// characters take the quarters x 512-1024, y 512-1024 (hero top-left,
// robot top-right, zombie bottom-left, big monster bottom-right). Each
// character picture is a grid of 4 x 4 patches of 64 x 64.
#pragma once

namespace maskopol_art {

constexpr int kWorldSize = 1024;
constexpr int kTileCell = 128;

// Picture cells (column, row) of 128 texels.
struct Cell {
  int column, row;
};
constexpr Cell kStreet{0, 0};
constexpr Cell kStreetLine{1, 0};
constexpr Cell kWater{2, 0};
constexpr Cell kSidewalk{3, 0};
constexpr Cell kSidewalkCurb{4, 0};        // curb along the left (-x) edge
constexpr Cell kSidewalkCurbCorner{5, 0};  // curbs along the left and bottom (+z) edges
constexpr Cell kSidewalkCurbBoth{6, 0};    // curbs along the left and right edges
constexpr Cell kCurbFace{7, 0};            // the curb's side, from the walk down
constexpr Cell kRoof{0, 1};
constexpr Cell kTopCorner{1, 1};
constexpr Cell kTopBlank{2, 1};
constexpr Cell kTopWindow{3, 1};
constexpr Cell kMiddleCorner{4, 1};
constexpr Cell kMiddleBlank{5, 1};
constexpr Cell kMiddleWindow{6, 1};
constexpr Cell kBottomCorner{7, 1};
constexpr Cell kBottomBlank{0, 2};
constexpr Cell kDoor{1, 2};
constexpr Cell kBottomWindow{2, 2};

constexpr int kPatch = 64;  // character patches
constexpr int kPatchColumns = 4;

}  // namespace maskopol_art
