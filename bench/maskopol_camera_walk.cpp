// How often Maskopol's picture shows the black behind the city: a walk
// through a generated city with random pads (walking, turning the camera,
// raising and lowering its pitch), a sampled frame every N frames, and the
// share of sampled frames in which the black region touching the bottom edge
// covers more than 5 % of the picture (a camera inside a building block or
// under the street). The hero is kept alive so that the walk stays in play.
//
//   maskopol_camera_walk [--frames N] [--every N] [--seed N] [--pictures FOLDER]
//
// Prints the counts for all sampled frames and for those with the camera
// near level (pitch within 0.2 rad of 0), and how often the rules' camera
// had something solid between it and the hero's head (the drawn eye never
// has); --pictures writes every counted frame there as PNG, to look at.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "black_region.h"
#include "game/gamestate.h"
#include "game/viewcamera.h"
#include "game_replay_run.h"
#include "generic/generic.h"
#include "host/png_file.h"

namespace {

struct WalkOptions {
  uint64_t frames = 6000;
  uint64_t every = 60;
  uint32_t seed = 7;
  std::string pictures;
};

constexpr uint64_t kStartPress = 40;     // frame whose pads press X on the title screen
constexpr uint64_t kFirstSample = 120;   // the hero has landed by then
constexpr double kHoleShare = 0.05;      // of the picture
constexpr float kNearLevel = 0.2f;       // radians of pitch

bool parse(int argc, char** argv, WalkOptions* out) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--frames") {
      out->frames = std::strtoull(value, nullptr, 10);
    } else if (name == "--every") {
      out->every = std::strtoull(value, nullptr, 10);
    } else if (name == "--seed") {
      out->seed = static_cast<uint32_t>(std::strtoul(value, nullptr, 10));
    } else if (name == "--pictures") {
      out->pictures = value;
    } else {
      return false;
    }
  }
  return argc % 2 == 1 && out->frames > kFirstSample && out->every > 0;
}

uint8_t axis(double value) { return static_cast<uint8_t>(std::lround(128 + 127 * value)); }

PadData atRest() {
  PadData data{};
  data.ANA_L_H = data.ANA_L_V = data.ANA_R_H = data.ANA_R_V = 128;
  return data;
}

host::FrameRecord record(uint64_t number, const PadData& data) {
  host::FrameRecord r;
  r.number = number;
  r.pads[0].connected = true;
  r.pads[0].data = data;
  return r;
}

// The walk: segments of 30 to 180 frames, each with its own left stick
// (walking in a random direction, or standing), and often a camera turn or
// a pitch change on the right stick. Its own generator, so the game's
// rand() sequence is the game's alone.
host::Recording walk(const WalkOptions& options) {
  host::Recording recording;
  recording.seed = options.seed;
  recording.width = 1280;
  recording.height = 720;
  recording.frames.push_back(record(0, atRest()));
  PadData press = atRest();
  press.buttons = PAD_BTN_CROSS;
  recording.frames.push_back(record(kStartPress, press));
  std::mt19937 random(options.seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (uint64_t at = kStartPress + 1; at < options.frames;) {
    PadData data = atRest();
    if (unit(random) < 0.75) {
      const double angle = unit(random) * 6.2831853, m = 0.5 + 0.5 * unit(random);
      data.ANA_L_H = axis(m * std::cos(angle));
      data.ANA_L_V = axis(m * std::sin(angle));
    }
    if (unit(random) < 0.5) data.ANA_R_H = axis(unit(random) * 1.2 - 0.6);
    if (unit(random) < 0.4) data.ANA_R_V = axis(unit(random) * 1.4 - 0.7);
    recording.frames.push_back(record(at, data));
    // The pitch change lasts a few frames only; the walk goes on.
    const uint64_t length = 30 + static_cast<uint64_t>(unit(random) * 150);
    if (data.ANA_R_V != 128 && length > 12) {
      PadData level = data;
      level.ANA_R_V = 128;
      recording.frames.push_back(record(at + 6 + static_cast<uint64_t>(unit(random) * 6), level));
    }
    at += length;
  }
  recording.endFrame = options.frames + 1;
  return recording;
}

struct Counts {
  int sampled = 0, holes = 0;
  int levelSampled = 0, levelHoles = 0;
  int blocked = 0;  // something solid between the rules' camera and the hero's head
};

}  // namespace

int main(int argc, char** argv) {
  WalkOptions options;
  if (!parse(argc, argv, &options)) {
    std::fprintf(stderr, "usage: maskopol_camera_walk [--frames N] [--every N] [--seed N] [--pictures FOLDER]\n");
    return 2;
  }
  std::vector<float> pitch(options.frames + 2, 0.0f);
  std::vector<int32_t> state(options.frames + 2, 0);
  std::vector<bool> blocked(options.frames + 2, false);
  Counts counts;
  bench::ReplayRun run;
  run.afterFrame = [&] {
    if (gamestate == 2) playerhealth = 100.0f;
    const uint64_t n = static_cast<uint64_t>(frame);
    if (n < pitch.size()) {
      pitch[n] = camxang;
      state[n] = gamestate;
      blocked[n] = camerafreedistance() < camdist;
    }
  };
  // A picture may be shown before or after its frame's end (the GPU draws
  // on its own thread), so it is measured here and judged with its frame's
  // state once the run is over.
  std::vector<uint64_t> black(options.frames + 2, 0);
  std::vector<bool> measured(options.frames + 2, false);
  run.onPicture = [&](const video::Frame& picture, uint64_t number) {
    if (number < kFirstSample || number % options.every != 0 || number >= black.size()) return;
    black[number] = bench::blackFromBottom(picture);
    measured[number] = true;
    if (!options.pictures.empty() && static_cast<double>(black[number]) > kHoleShare * picture.width * picture.height) {
      std::string error;
      const std::string path = options.pictures + "/walk-" + std::to_string(number) + ".png";
      if (!host::writePng(picture, path, host::WriteMode::Replace, &error)) std::fprintf(stderr, "%s\n", error.c_str());
    }
  };
  bench::runReplay(walk(options), run);
  const double holeSize = kHoleShare * 1280 * 720;
  for (uint64_t n = 0; n < black.size(); ++n) {
    if (!measured[n] || state[n] != 2) continue;
    const bool hole = static_cast<double>(black[n]) > holeSize;
    const bool level = std::fabs(pitch[n]) <= kNearLevel;
    counts.sampled++;
    counts.holes += hole;
    counts.levelSampled += level;
    counts.levelHoles += hole && level;
    counts.blocked += blocked[n];
  }
  auto share = [](int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0.0; };
  std::printf("maskopol_camera_walk: seed %u, %llu frames, one sample every %llu\n", options.seed,
              static_cast<unsigned long long>(options.frames), static_cast<unsigned long long>(options.every));
  std::printf("  all samples:      %d of %d with black from the bottom over 5 %% (%.1f %%)\n", counts.holes,
              counts.sampled, share(counts.holes, counts.sampled));
  std::printf("  pitch near level: %d of %d (%.1f %%)\n", counts.levelHoles, counts.levelSampled,
              share(counts.levelHoles, counts.levelSampled));
  std::printf("  rules' camera with something solid between it and the hero's head: %d of %d (%.1f %%)\n",
              counts.blocked, counts.sampled, share(counts.blocked, counts.sampled));
  return 0;
}
