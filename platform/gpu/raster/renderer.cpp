// Runs a command list in two parallel phases per segment:
//   1. primitive assembly, triangle setup and binning, in fixed chunks of
//      primitives, each chunk into its own tile bins;
//   2. per tile, every chunk's bin in order: clears and triangles in command
//      order, each row of tiles drawn by one thread.
// Nothing depends on which thread does what, so the output is the same for
// any thread count.
#include "gpu/raster/renderer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "console/gpu.h"
#include "gpu/raster/clear.h"
#include "gpu/raster/draw_context.h"
#include "gpu/raster/hidden_parts.h"
#include "gpu/raster/pixel_pipeline.h"
#include "gpu/raster/primitive_assembly.h"
#include "gpu/raster/raster_stats.h"
#include "gpu/raster/render_plan.h"
#include "gpu/raster/texel_prefetch.h"
#include "gpu/raster/tile_bins.h"
#include "gpu/raster/tile_edges.h"
#include "gpu/raster/tile_owners.h"
#include "gpu/raster/tile_span.h"
#include "gpu/raster/worker_pool.h"

namespace gpu {

namespace {

// Primitives per set-up chunk: big enough to amortise, small enough to spread.
constexpr uint32_t kChunkPrimitives = 1024;

// GPU_SCALAR_RASTER=1 in the environment forces the per-pixel path.
bool spanPathWanted() {
  const char* value = std::getenv("GPU_SCALAR_RASTER");
  return value == nullptr || value[0] == '\0' || value[0] == '0';
}

// GPU_SHADE_ONCE=0 in the environment keeps every draw in order, =1 shades
// each pixel once wherever the draws allow it; otherwise where it pays.
enum class ShadeOnce { kNever, kAlways, kWherePaying };

ShadeOnce shadeOnceWanted() {
  const char* value = std::getenv("GPU_SHADE_ONCE");
  if (value != nullptr && value[0] == '0') return ShadeOnce::kNever;
  if (value != nullptr && value[0] == '1') return ShadeOnce::kAlways;
  return ShadeOnce::kWherePaying;
}

// A run pays for its visibility step when its triangles' bounds cover the
// tile this many times over (a triangle fills about half its bounds).
constexpr int64_t kShadeOnceBoundsCover = 4;

// A tile where shading each pixel once left more than 1 / kLeftShare of its
// pixels for drawing again (see-through texels on top) draws in order for
// the next kInOrderRuns runs of its segment: scenes change little from one
// frame to the next. Which way a tile is drawn never changes its pixels.
constexpr uint64_t kLeftShare = 8;
constexpr uint8_t kInOrderRuns = 32;

// Parts of fewer pixels are drawn without the hidden-part test: for them it
// costs more than the depth test it could spare (50,000 triangles of 2
// pixels spent a fifth of their frame in it).
constexpr int kHiddenTestPixels = 32;

bool worthHiddenTest(const DrawContext& draw, const PixelRect& rect) {
  return draw.skipsHidden && (rect.x1 - rect.x0) * (rect.y1 - rect.y0) >= kHiddenTestPixels;
}

// One item of a tile's work: a triangle, or else a clear command.
struct TileWork {
  const TriangleSetup* triangle;
  uint32_t clearCommand;
};

// How far ahead a tile's records and texels are fetched into the cache.
constexpr size_t kRecordAhead = 8;
constexpr size_t kTexelsAhead = 3;

// Starts loading a triangle's set-up record.
void prefetchRecord(const TriangleSetup* triangle) {
  if (triangle == nullptr) return;
  const auto* record = reinterpret_cast<const char*>(triangle);
  __builtin_prefetch(record);
  __builtin_prefetch(record + sizeof(TriangleSetup) - 1);
}

}  // namespace

struct Renderer::Impl {
  explicit Impl(int threads)
      : pool(std::max(threads, 1)), useSpans(spanPathWanted()), shadeOnce(shadeOnceWanted()) {}

  void resolveDraws(const CommandList& list, MemoryView memory);
  void runSegment(const CommandList& list, const RenderSegment& segment, std::vector<uint8_t>& inOrder);
  void buildChunk(const CommandList& list, const RenderSegment& segment, size_t chunk);
  void drawTile(const CommandList& list, const RenderSegment& segment, size_t chunks, size_t tile, uint8_t& inOrder);
  void drawInOrder(const CommandList& list, const std::vector<TileWork>& work, size_t i, const PixelRect& tileRect,
                   TileDepthBounds& depthBounds);
  size_t shadeOnceRun(const std::vector<TileWork>& work, size_t begin, const PixelRect& tileRect, bool* pays) const;
  bool drawOnce(const std::vector<TileWork>& work, size_t begin, size_t end, const PixelRect& tileRect,
                TileDepthBounds& depthBounds);
  uint64_t resolveOwners(const std::vector<TileWork>& work, size_t begin, TileOwners& owners, uint64_t* taken);
  void countDrawnPixels(const std::vector<TileWork>& work, const PixelRect& tileRect);

  WorkerPool pool;
  bool useSpans;
  ShadeOnce shadeOnce;
  std::vector<DrawContext> draws;
  std::vector<RenderSegment> segments;
  std::vector<TileBins> bins;  // one per chunk, kept between runs
  // Per segment of the last run, per tile: runs left to draw it in order.
  std::vector<std::vector<uint8_t>> inOrderRuns;
};

void Renderer::Impl::resolveDraws(const CommandList& list, MemoryView memory) {
  draws.resize(list.states.size());
  for (size_t i = 0; i < list.states.size(); ++i) {
    draws[i] = resolveDrawContext(list.states[i], memory);
    TileFunction span = useSpans ? selectSpanFunction(draws[i]) : nullptr;
    draws[i].drawTile = span != nullptr ? span : drawTilePixels;
    draws[i].drawWideTile = span != nullptr ? selectWideSpanFunction(draws[i]) : nullptr;
    draws[i].shadeOnce = span != nullptr && shadeOnce != ShadeOnce::kNever ? selectShadeOnceFunctions(draws[i]) : nullptr;
  }
}

// Phase 1 for primitives [chunk * kChunkPrimitives, ...) of the segment.
void Renderer::Impl::buildChunk(const CommandList& list, const RenderSegment& segment, size_t chunk) {
  TileBins& out = bins[chunk];
  out.reset();
  const std::vector<uint32_t>& first = segment.firstPrimitive;
  uint32_t begin = uint32_t(chunk) * kChunkPrimitives;
  uint32_t end = std::min(begin + kChunkPrimitives, first.back());
  // The command holding the chunk's first primitive.
  size_t c = size_t(std::upper_bound(first.begin(), first.end(), begin) - first.begin()) - 1;
  WindowTriangle triangles[kMaxAssembledTriangles];
  for (uint32_t p = begin; p < end; ++p) {
    while (p >= first[c + 1]) ++c;
    uint32_t commandIndex = uint32_t(segment.firstCommand + c);
    const Command& command = list.commands[commandIndex];
    const DrawContext& draw = draws[command.state];
    if (command.kind == Command::Kind::Clear) {
      out.addClear(commandIndex, draw.target.region(), segment.grid);
      continue;
    }
    int count = assemblePrimitive(list, command, p - first[c], draw, triangles);
    for (int i = 0; i < count; ++i) {
      TriangleSetup setup;
      if (!setupTriangle(triangles[i], draw.target.region(), command.state, &setup)) continue;
      out.addTriangle(setup, segment.grid);
      stats::add(stats::kTrianglesSetUp, 1);
    }
  }
  out.sort(segment.grid);
  stats::flush();
}

// Phase 2 for one tile: every chunk's items for it, in order.
void Renderer::Impl::drawTile(const CommandList& list, const RenderSegment& segment, size_t chunks, size_t tile,
                              uint8_t& inOrder) {
  // The tile's work in order: set-up records (scattered through the chunks)
  // or clears (by command).
  static thread_local std::vector<TileWork> work;
  work.clear();
  for (size_t chunk = 0; chunk < chunks; ++chunk) {
    const TileBins& chunkBins = bins[chunk];
    for (const uint32_t* item = chunkBins.begin(tile); item != chunkBins.end(tile); ++item) {
      if (*item & TileBins::kClearItem) {
        work.push_back({nullptr, chunkBins.clears()[*item & ~TileBins::kClearItem]});
      } else {
        work.push_back({&chunkBins.triangles()[*item], 0});
      }
    }
  }
  PixelRect tileRect = segment.grid.tileRect(tile);
  static thread_local TileDepthBounds depthBounds;
  depthBounds.begin(tileRect);
  bool tryOnce = inOrder == 0;
  if (!tryOnce) --inOrder;
  for (size_t i = 0; i < work.size();) {
    bool pays = false;
    size_t end = tryOnce ? shadeOnceRun(work, i, tileRect, &pays) : work.size();
    if (pays) {
      if (!drawOnce(work, i, end, tileRect, depthBounds)) inOrder = kInOrderRuns;
    } else {
      for (size_t k = i; k < end; ++k) drawInOrder(list, work, k, tileRect, depthBounds);
    }
    i = end;
  }
  countDrawnPixels(work, tileRect);
}

// Item i of a tile's work, drawn whole.
void Renderer::Impl::drawInOrder(const CommandList& list, const std::vector<TileWork>& work, size_t i,
                                 const PixelRect& tileRect, TileDepthBounds& depthBounds) {
  // Records are fetched kRecordAhead items ahead, texels kTexelsAhead.
  if (i + kRecordAhead < work.size()) prefetchRecord(work[i + kRecordAhead].triangle);
  if (i + kTexelsAhead < work.size() && work[i + kTexelsAhead].triangle != nullptr) {
    const TriangleSetup& next = *work[i + kTexelsAhead].triangle;
    prefetchTexels(next, draws[next.draw], tileRect.intersect(next.bounds));
  }
  if (work[i].triangle == nullptr) {
    const Command& command = list.commands[work[i].clearCommand];
    const DrawContext& draw = draws[command.state];
    PixelRect rect = tileRect.intersect(draw.target.region());
    if (rect.empty()) return;
    clearRect(draw, command.primitive, rect);
    if (command.primitive & REALITY_CLEAR_BUFFERS_DEPTH) depthBounds.written(draw.target, rect, false);
    return;
  }
  const TriangleSetup& triangle = *work[i].triangle;
  PixelRect rect = tileRect.intersect(triangle.bounds);
  TileEdges edges;
  if (rect.empty() || !classifyEdges(triangle, rect, rect.x0 & ~7, rect.y0, &edges)) return;
  const DrawContext& draw = draws[triangle.draw];
  stats::add(stats::kParts, 1);
  if (worthHiddenTest(draw, rect) && partHidden(triangle, draw.depth, draw.target, rect, depthBounds)) {
    stats::add(stats::kPartsHidden, 1);
    return;
  }
  bool wide = draw.drawWideTile != nullptr && rect.x1 - rect.x0 > 8;
  (wide ? draw.drawWideTile : draw.drawTile)(triangle, draw, edges, rect);
  if (draw.depth.test && draw.depth.write) depthBounds.written(draw.target, rect, draw.skipsHidden);
}

// The end of the run of triangles from `begin` that may shade each pixel
// once (tile_owners.h), at least begin + 1, and whether that pays (false
// for an item that cannot).
size_t Renderer::Impl::shadeOnceRun(const std::vector<TileWork>& work, size_t begin, const PixelRect& tileRect,
                                    bool* pays) const {
  *pays = false;
  if (shadeOnce == ShadeOnce::kNever) return work.size();
  size_t end = begin;
  int64_t bounds = 0;
  auto joins = [&](const TileWork& item) {
    if (item.triangle == nullptr) return false;
    const DrawContext& draw = draws[item.triangle->draw];
    if (draw.shadeOnce == nullptr) return false;
    // One region and one depth buffer for the whole run.
    const TargetView& first = draws[work[begin].triangle->draw].target;
    return draw.target.width == first.width && draw.target.height == first.height && draw.target.depth == first.depth;
  };
  while (end < work.size() && end - begin < TileOwners::kMaxItems && joins(work[end])) {
    if (end + kRecordAhead < work.size()) prefetchRecord(work[end + kRecordAhead].triangle);
    PixelRect rect = tileRect.intersect(work[end].triangle->bounds);
    if (!rect.empty()) bounds += int64_t(rect.x1 - rect.x0) * (rect.y1 - rect.y0);
    ++end;
  }
  if (end == begin) return begin + 1;
  int64_t tileArea = int64_t(tileRect.x1 - tileRect.x0) * (tileRect.y1 - tileRect.y0);
  *pays = shadeOnce == ShadeOnce::kAlways || bounds >= kShadeOnceBoundsCover * tileArea;
  return end;
}

// Items [begin, end) of a tile's work, triangles of one target whose draws
// allow it, each pixel shaded once (tile_owners.h); false when that left
// many pixels for drawing again.
bool Renderer::Impl::drawOnce(const std::vector<TileWork>& work, size_t begin, size_t end, const PixelRect& tileRect,
                              TileDepthBounds& depthBounds) {
  static thread_local TileOwners owners;
  static thread_local uint16_t startDepths[kTileSize * kTileSize];
  const TargetView& target = draws[work[begin].triangle->draw].target;
  PixelRect part = tileRect.intersect(target.region());
  if (part.empty()) return true;
  owners.tile = part;
  int width = part.x1 - part.x0;
  for (int y = part.y0; y < part.y1; ++y) {
    std::memset(owners.row(y) + part.x0, 0, width * sizeof(uint16_t));
    if (target.depth != nullptr) {
      std::memcpy(startDepths + (y - part.y0) * kTileSize, target.depthRow(y) + part.x0, width * sizeof(uint16_t));
    }
  }
  auto walk = [&](bool redraw, const PixelRect& area) {
    for (size_t i = begin; i < end; ++i) {
      const TriangleSetup& triangle = *work[i].triangle;
      PixelRect rect = area.intersect(triangle.bounds);
      TileEdges edges;
      if (rect.empty() || !classifyEdges(triangle, rect, rect.x0 & ~7, rect.y0, &edges)) continue;
      const DrawContext& draw = draws[triangle.draw];
      if (!redraw) stats::add(stats::kParts, 1);
      if (worthHiddenTest(draw, rect) && partHidden(triangle, draw.depth, draw.target, rect, depthBounds)) {
        if (!redraw) stats::add(stats::kPartsHidden, 1);
        continue;
      }
      owners.item = uint16_t(i - begin + 1);
      (redraw ? draw.shadeOnce->redraw : draw.shadeOnce->visibility)(triangle, draw, edges, rect, owners);
      if (draw.depth.test && draw.depth.write) depthBounds.written(draw.target, rect, draw.skipsHidden);
    }
  };
  walk(false, part);
  uint64_t taken = 0, leftCount = resolveOwners(work, begin, owners, &taken);
  if (leftCount == 0) return true;
  // Pixels left: their depths as the run found them, then the run again
  // in order on them alone.
  PixelRect left{part.x1, part.y1, part.x0, part.y0};
  for (int y = part.y0; y < part.y1; ++y) {
    uint64_t bits = owners.left[y - part.y0];
    if (bits == 0) continue;
    left = {std::min(left.x0, part.x0 + __builtin_ctzll(bits)), std::min(left.y0, y),
            std::max(left.x1, part.x0 + 64 - __builtin_clzll(bits)), y + 1};
    if (target.depth == nullptr) continue;
    uint16_t* row = target.depthRow(y) + part.x0;
    const uint16_t* start = startDepths + (y - part.y0) * kTileSize;
    for (; bits != 0; bits &= bits - 1) row[__builtin_ctzll(bits)] = start[__builtin_ctzll(bits)];
  }
  depthBounds.written(target, part, false);
  walk(true, left);
  return leftCount * kLeftShare <= taken;
}

// The resolve step of tile_owners.h for every pixel of owners.tile, row by
// row, each run of pixels with the same last fragment at once; returns the
// number of pixels left for the in-order step, `taken` those resolved.
uint64_t Renderer::Impl::resolveOwners(const std::vector<TileWork>& work, size_t begin, TileOwners& owners,
                                       uint64_t* taken) {
  const PixelRect& part = owners.tile;
  int width = part.x1 - part.x0;
  uint64_t leftCount = 0;
  for (int y = part.y0; y < part.y1; ++y) {
    OwnerRowMasks masks = ownerRowMasks(owners.row(y) + part.x0, width);
    const uint16_t* entries = owners.row(y) + part.x0;
    uint64_t left = 0;
    // Each run of pixels with one last fragment, up to the next start or gap.
    for (uint64_t taken = masks.taken; taken != 0;) {
      int x = __builtin_ctzll(taken);
      uint64_t ends = (masks.starts | ~masks.taken) & ~((uint64_t(2) << x) - 1);
      uint64_t pixels = (ends == 0 ? ~uint64_t(0) : (uint64_t(1) << __builtin_ctzll(ends)) - 1) & taken;
      taken &= ~pixels;
      const TriangleSetup& triangle = *work[begin + (entries[x] & ~TileOwners::kEarlier) - 1].triangle;
      const DrawContext& draw = draws[triangle.draw];
      left |= draw.shadeOnce->resolve(triangle, draw, y, part.x0, pixels, pixels & ~masks.earlier);
    }
    stats::add(stats::kPixelsOnce, __builtin_popcountll(masks.taken));
    stats::add(stats::kPixelsLeft, __builtin_popcountll(left));
    owners.left[y - part.y0] = left;
    leftCount += uint64_t(__builtin_popcountll(left));
    *taken += uint64_t(__builtin_popcountll(masks.taken));
  }
  return leftCount;
}

// Counted only in builds with the counters: the tile's depths nearer than
// the far plane, in the depth buffer of its last triangle.
void Renderer::Impl::countDrawnPixels(const std::vector<TileWork>& work, const PixelRect& tileRect) {
#ifdef GPU_RASTER_STATS
  for (size_t i = work.size(); i-- > 0;) {
    if (work[i].triangle == nullptr) continue;
    const DrawContext& draw = draws[work[i].triangle->draw];
    if (!draw.depth.test) break;
    PixelRect rect = tileRect.intersect(draw.target.region());
    uint64_t near = 0;
    for (int y = rect.y0; y < rect.y1; ++y) {
      const uint16_t* row = draw.target.depthRow(y);
      for (int x = rect.x0; x < rect.x1; ++x) near += row[x] != 0xffff;
    }
    stats::add(stats::kPixelsDrawn, near);
    break;
  }
  stats::flush();
#endif
}

void Renderer::Impl::runSegment(const CommandList& list, const RenderSegment& segment, std::vector<uint8_t>& inOrder) {
  size_t chunks = (size_t(segment.firstPrimitive.back()) + kChunkPrimitives - 1) / kChunkPrimitives;
  if (chunks == 0 || segment.grid.count() == 0) return;
  if (bins.size() < chunks) bins.resize(chunks);
  if (inOrder.size() != segment.grid.count()) inOrder.assign(segment.grid.count(), 0);
  pool.forEach(chunks, [&](size_t chunk) { buildChunk(list, segment, chunk); });
  // A task is a whole row of tiles, left to right: threads drawing tiles
  // side by side would share the cache lines the hardware prefetcher pulls
  // in across the tiles' borders, which slowed each of two threads by half.
  size_t columns = size_t(segment.grid.columns);
  auto rowTask = [&](size_t row) {
    for (size_t column = 0; column < columns; ++column) {
      size_t tile = row * columns + column;
      drawTile(list, segment, chunks, tile, inOrder[tile]);
    }
  };
  if (segment.serial) {
    for (size_t row = 0; row < size_t(segment.grid.rows); ++row) rowTask(row);
  } else {
    pool.forEach(size_t(segment.grid.rows), rowTask);
  }
}

Renderer::Renderer(int threads) : impl_(std::make_unique<Impl>(threads)) {}
Renderer::~Renderer() = default;

int Renderer::threads() const { return impl_->pool.threads(); }

void Renderer::run(const CommandList& list, MemoryView memory) {
  if (!list.commands.empty()) stats::add(stats::kRuns, 1);
  stats::flush();
  impl_->resolveDraws(list, memory);
  planSegments(list, impl_->draws, &impl_->segments);
  if (impl_->inOrderRuns.size() < impl_->segments.size()) impl_->inOrderRuns.resize(impl_->segments.size());
  for (size_t i = 0; i < impl_->segments.size(); ++i) impl_->runSegment(list, impl_->segments[i], impl_->inOrderRuns[i]);
}

}  // namespace gpu
