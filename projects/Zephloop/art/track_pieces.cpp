#include "track_pieces.h"

#include <array>
#include <vector>

#include "track_layout.h"

namespace trackart {
namespace {

using meshart::Corner;
using meshart::ObjBuilder;
using meshart::Vec3;

constexpr Vec3 kUp = {0, 1, 0};

// Grid lines across the corridor (kColumns cells from -0.4 to 0.4).
double across(int i) { return -kCorridorHalf + i * (2 * kCorridorHalf) / kColumns; }

// A vertical wall quad from (x0, z0) to (x1, z1), its texture running from
// `along0` to `along1` cells along the wall.
void wall(ObjBuilder& out, double x0, double z0, double x1, double z1, double along0, double along1, Vec3 outward) {
  const Corner a{{x0, kWallFootY, z0}, wallU(along0), wallV(kWallFootY)};
  const Corner b{{x1, kWallFootY, z1}, wallU(along1), wallV(kWallFootY)};
  const Corner c{{x1, kWallTopY, z1}, wallU(along1), wallV(kWallTopY)};
  const Corner d{{x0, kWallTopY, z0}, wallU(along0), wallV(kWallTopY)};
  out.quad(a, b, c, d, outward);
}

// A wall top between an inner edge (at the corridor) and an outer one.
void ledge(ObjBuilder& out, Vec3 inner0, Vec3 inner1, Vec3 outer1, Vec3 outer0) {
  out.quad({inner0, kLedgeU, ledgeV(0)}, {inner1, kLedgeU, ledgeV(0)}, {outer1, kLedgeU, ledgeV(1)},
           {outer0, kLedgeU, ledgeV(1)}, kUp);
}

Vec3 top(double x, double z) { return {x, kWallTopY, z}; }

// Collects quads, and mirrors them in x for the left turn.
class PieceBuilder {
 public:
  PieceBuilder(ObjBuilder& out, bool mirror) : out_(out), mirror_(mirror) {}

  void quad(Corner a, Corner b, Corner c, Corner d, Vec3 outward) {
    if (mirror_) {
      for (Corner* corner : {&a, &b, &c, &d}) corner->position.x = -corner->position.x;
      outward.x = -outward.x;
    }
    out_.quad(a, b, c, d, outward);
  }
  void wall(double x0, double z0, double x1, double z1, double along0, double along1, Vec3 outward) {
    const double m = mirror_ ? -1 : 1;
    trackart::wall(out_, m * x0, z0, m * x1, z1, along0, along1, {m * outward.x, outward.y, outward.z});
  }
  void ledge(Vec3 inner0, Vec3 inner1, Vec3 outer1, Vec3 outer0) {
    if (mirror_) {
      for (Vec3* p : {&inner0, &inner1, &outer1, &outer0}) p->x = -p->x;
    }
    trackart::ledge(out_, inner0, inner1, outer1, outer0);
  }

 private:
  ObjBuilder& out_;
  bool mirror_;
};

// The right turn's grid lines on both axes: the cell's edge, the corridor's
// edge, then kColumns cells across the corridor.
std::array<double, kColumns + 2> turnGrid() {
  std::array<double, kColumns + 2> g{};
  g[0] = -kCellHalf;
  for (int i = 0; i <= kColumns; i++) g[i + 1] = across(i);
  return g;
}

void turnFloor(PieceBuilder& piece, const std::array<double, kColumns + 2>& g) {
  auto corner = [](double x, double z) { return Corner{{x, kFloorY, z}, turnFloorU(x), turnFloorV(z)}; };
  for (size_t i = 0; i + 1 < g.size(); i++) {
    for (size_t j = 0; j + 1 < g.size(); j++) {
      if (i == 0 && j == 0) continue;  // the corner post
      piece.quad(corner(g[i], g[j]), corner(g[i + 1], g[j]), corner(g[i + 1], g[j + 1]), corner(g[i], g[j + 1]),
                 kUp);
    }
  }
}

// The walls at +x and +z, and their tops as one strip mitred at the corner.
void turnOuterWalls(PieceBuilder& piece, const std::array<double, kColumns + 2>& g) {
  const double w = kCorridorHalf;
  for (size_t j = 0; j + 1 < g.size(); j++) piece.wall(w, g[j], w, g[j + 1], g[j] + kCellHalf, g[j + 1] + kCellHalf, {-1, 0, 0});
  for (size_t i = g.size() - 1; i > 0; i--) piece.wall(g[i], w, g[i - 1], w, w - g[i], w - g[i - 1], {0, 0, -1});

  std::vector<Vec3> inner, outer;
  for (size_t j = 0; j < g.size(); j++) {
    inner.push_back(top(w, g[j]));
    outer.push_back(top(kCellHalf, j + 1 == g.size() ? kCellHalf : g[j]));
  }
  for (size_t i = g.size() - 1; i > 0; i--) {
    inner.push_back(top(g[i - 1], w));
    outer.push_back(top(g[i - 1], kCellHalf));
  }
  for (size_t k = 0; k + 1 < inner.size(); k++) piece.ledge(inner[k], inner[k + 1], outer[k + 1], outer[k]);
}

// The diagonal block's corner, 0.1 x 0.1 in the cell's -x, -z corner.
void turnPost(PieceBuilder& piece) {
  const double c = kCellHalf, w = kCorridorHalf;
  piece.wall(-w, -c, -w, -w, 0, c - w, {1, 0, 0});
  piece.wall(-c, -w, -w, -w, 0, c - w, {0, 0, 1});
  piece.ledge(top(-w, -c), top(-w, -w), top(-c, -w), top(-c, -c));
}

}  // namespace

void buildStraight(ObjBuilder& out) {
  auto floor = [](double x, double z) { return Corner{{x, kFloorY, z}, straightFloorU(x), straightFloorV(z)}; };
  auto row = [](int j) { return -kCellHalf + j * (2 * kCellHalf) / kRows; };
  for (int i = 0; i < kColumns; i++) {
    for (int j = 0; j < kRows; j++) {
      out.quad(floor(across(i), row(j)), floor(across(i + 1), row(j)), floor(across(i + 1), row(j + 1)),
               floor(across(i), row(j + 1)), kUp);
    }
  }
  for (double side : {-1.0, 1.0}) {
    const double w = side * kCorridorHalf, c = side * kCellHalf;
    for (int j = 0; j < kRows; j++) {
      wall(out, w, row(j), w, row(j + 1), row(j) + kCellHalf, row(j + 1) + kCellHalf, {-side, 0, 0});
      ledge(out, top(w, row(j)), top(w, row(j + 1)), top(c, row(j + 1)), top(c, row(j)));
    }
  }
}

void buildTurn(ObjBuilder& out, bool left) {
  PieceBuilder piece(out, left);
  const std::array<double, kColumns + 2> g = turnGrid();
  turnFloor(piece, g);
  turnOuterWalls(piece, g);
  turnPost(piece);
}

}  // namespace trackart
