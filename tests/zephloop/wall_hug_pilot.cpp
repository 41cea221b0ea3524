#include "wall_hug_pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/track.h"
#include "generic/genericmath.h"
#include "projectsetup.h"
#include "route_pilot.h"

namespace zephlooptest {
namespace {

// The UFO's centre stops 0.35 from a cell's middle (block at 0.4, radius
// 0.05); the line runs a little beyond, so the UFO keeps pressing.
constexpr float kLine = 0.38f;
constexpr float kLookAhead = 0.1f;  // how far along the line the pilot aims

struct Dir {
  int x, z;
};

// Where the route leaves a cell, by its code (see game/track.h).
Dir exitOf(int32_t code) {
  switch (code) {
    case 1: case 7: case 9: return {1, 0};
    case 2: case 8: case 10: return {0, -1};
    case 3: case 5: case 11: return {-1, 0};
    default: return {0, 1};
  }
}

// Right of a direction of travel: (1, 0) has +z on its right.
Dir rightOf(Dir d) { return {-d.z, d.x}; }

FlatPoint at(int32_t x, int32_t z, float along, Dir a, float aside, Dir b) {
  return {x + along * a.x + aside * b.x, z + along * a.z + aside * b.z};
}

// The line through one cell entered going `in` and left going `out`.
void cellLine(std::vector<FlatPoint>& line, int32_t x, int32_t z, Dir in, Dir out, int sign) {
  const Dir side = {sign * rightOf(in).x, sign * rightOf(in).z};
  if (in.x == out.x && in.z == out.z) {
    line.push_back(at(x, z, -0.5f, in, kLine, side));
    line.push_back(at(x, z, 0.5f, in, kLine, side));
  } else if (side.x == out.x && side.z == out.z) {  // the inside: round the corner post
    line.push_back(at(x, z, -0.5f, in, kLine, out));
    line.push_back(at(x, z, -kLine, in, kLine, out));
    line.push_back(at(x, z, 0.5f, out, -kLine, in));
  } else {  // the outside: into the corner, along both walls
    line.push_back(at(x, z, -0.5f, in, -kLine, out));
    line.push_back(at(x, z, kLine, in, -kLine, out));
    line.push_back(at(x, z, 0.5f, out, kLine, in));
  }
}

struct Cell {
  int32_t x, z;
};

// The route's cells in order, from the start cell.
std::vector<Cell> routeCells() {
  std::vector<Cell> cells(static_cast<size_t>(tracklength) + 1, Cell{0, 0});
  for (int32_t x = 0; x < tracksize; x++) {
    for (int32_t z = 0; z < tracksize; z++) {
      const int32_t p = trackprogress[x][z];
      if (track[x][z] != 0 && (p != 0 || (x == 0 && z == 0))) cells[p] = {x, z};
    }
  }
  return cells;
}

float length(FlatPoint a, FlatPoint b) { return std::hypot(b.x - a.x, b.z - a.z); }

// How far along segment a-b the point nearest to p lies, 0 to 1.
float alongSegment(FlatPoint p, FlatPoint a, FlatPoint b) {
  const float dx = b.x - a.x, dz = b.z - a.z;
  return std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / (dx * dx + dz * dz), 0.0f, 1.0f);
}

// Full stick towards a point, easing off (and braking) when far off its heading.
PadData towards(FlatPoint aim) {
  const float heading = std::atan2(-(aim.z - playerposz), -(aim.x - playerposx));
  const float error = angledifference(playerangy, heading);
  const float turn = std::clamp(error * 3.0f - playerangmovy * 12.0f, -1.0f, 1.0f);
  const float drive = std::clamp(1.0f - std::fabs(error) * 1.5f, -0.4f, 0.8f);
  return leftStick(static_cast<int>(std::lround(127 * turn)), static_cast<int>(std::lround(-127 * drive)));
}

}  // namespace

WallHugPilot::WallHugPilot(HugSide side) {
  const std::vector<Cell> cells = routeCells();
  const int sign = side == HugSide::right ? 1 : -1;
  const size_t n = cells.size();
  for (size_t i = 0; i <= n; i++) {  // once round, then the start cell again
    const Cell cell = cells[i % n], before = cells[(i + n - 1) % n];
    const Dir in = exitOf(track[before.x][before.z]), out = exitOf(track[cell.x][cell.z]);
    std::vector<FlatPoint> part;
    cellLine(part, cell.x, cell.z, in, out, sign);
    for (const FlatPoint& p : part) {
      if (line_.empty() || length(line_.back(), p) > 1e-4f) line_.push_back(p);
    }
  }
}

PadData WallHugPilot::steer() {
  const FlatPoint ufo = {playerposx, playerposz};
  auto distanceTo = [&](size_t s) { return distanceToSegment(ufo, {line_[s], line_[s + 1]}); };
  // On to the next segment once it is as near; never back.
  while (segment_ + 2 < line_.size() && distanceTo(segment_ + 1) <= distanceTo(segment_)) segment_++;
  const float t = alongSegment(ufo, line_[segment_], line_[segment_ + 1]);
  if (segment_ + 2 == line_.size() && t >= 0.98f) done_ = true;
  // The aim: kLookAhead along the line from the point nearest the UFO.
  size_t s = segment_;
  float ahead = kLookAhead + t * length(line_[s], line_[s + 1]);
  while (s + 2 < line_.size() && ahead > length(line_[s], line_[s + 1])) {
    ahead -= length(line_[s], line_[s + 1]);
    s++;
  }
  const FlatPoint a = line_[s], b = line_[s + 1];
  const float f = std::min(ahead / length(a, b), 1.0f);
  return towards({a.x + f * (b.x - a.x), a.z + f * (b.z - a.z)});
}

}  // namespace zephlooptest
