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
#include <vector>

#include "console/gpu.h"
#include "gpu/raster/clear.h"
#include "gpu/raster/draw_context.h"
#include "gpu/raster/hidden_parts.h"
#include "gpu/raster/pixel_pipeline.h"
#include "gpu/raster/primitive_assembly.h"
#include "gpu/raster/render_plan.h"
#include "gpu/raster/texel_prefetch.h"
#include "gpu/raster/tile_bins.h"
#include "gpu/raster/tile_edges.h"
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
  explicit Impl(int threads) : pool(std::max(threads, 1)), useSpans(spanPathWanted()) {}

  void resolveDraws(const CommandList& list, MemoryView memory);
  void runSegment(const CommandList& list, const RenderSegment& segment);
  void buildChunk(const CommandList& list, const RenderSegment& segment, size_t chunk);
  void drawTile(const CommandList& list, const RenderSegment& segment, size_t chunks, size_t tile);

  WorkerPool pool;
  bool useSpans;
  std::vector<DrawContext> draws;
  std::vector<RenderSegment> segments;
  std::vector<TileBins> bins;  // one per chunk, kept between runs
};

void Renderer::Impl::resolveDraws(const CommandList& list, MemoryView memory) {
  draws.resize(list.states.size());
  for (size_t i = 0; i < list.states.size(); ++i) {
    draws[i] = resolveDrawContext(list.states[i], memory);
    TileFunction span = useSpans ? selectSpanFunction(draws[i]) : nullptr;
    draws[i].drawTile = span != nullptr ? span : drawTilePixels;
    draws[i].drawWideTile = span != nullptr ? selectWideSpanFunction(draws[i]) : nullptr;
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
      if (setupTriangle(triangles[i], draw.target.region(), command.state, &setup)) out.addTriangle(setup, segment.grid);
    }
  }
  out.sort(segment.grid);
}

// Phase 2 for one tile: every chunk's items for it, in order.
void Renderer::Impl::drawTile(const CommandList& list, const RenderSegment& segment, size_t chunks, size_t tile) {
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
  for (size_t i = 0; i < work.size(); ++i) {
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
      if (rect.empty()) continue;
      clearRect(draw, command.primitive, rect);
      if (command.primitive & REALITY_CLEAR_BUFFERS_DEPTH) depthBounds.written(draw.target, rect, false);
      continue;
    }
    const TriangleSetup& triangle = *work[i].triangle;
    PixelRect rect = tileRect.intersect(triangle.bounds);
    TileEdges edges;
    if (rect.empty() || !classifyEdges(triangle, rect, rect.x0 & ~7, rect.y0, &edges)) continue;
    const DrawContext& draw = draws[triangle.draw];
    if (draw.skipsHidden && partHidden(triangle, draw.depth, draw.target, rect, depthBounds)) continue;
    bool wide = draw.drawWideTile != nullptr && rect.x1 - rect.x0 > 8;
    (wide ? draw.drawWideTile : draw.drawTile)(triangle, draw, edges, rect);
    if (draw.depth.test && draw.depth.write) depthBounds.written(draw.target, rect, draw.skipsHidden);
  }
}

void Renderer::Impl::runSegment(const CommandList& list, const RenderSegment& segment) {
  size_t chunks = (size_t(segment.firstPrimitive.back()) + kChunkPrimitives - 1) / kChunkPrimitives;
  if (chunks == 0 || segment.grid.count() == 0) return;
  if (bins.size() < chunks) bins.resize(chunks);
  pool.forEach(chunks, [&](size_t chunk) { buildChunk(list, segment, chunk); });
  // A task is a whole row of tiles, left to right: threads drawing tiles
  // side by side would share the cache lines the hardware prefetcher pulls
  // in across the tiles' borders, which slowed each of two threads by half.
  size_t columns = size_t(segment.grid.columns);
  auto rowTask = [&](size_t row) {
    for (size_t column = 0; column < columns; ++column) drawTile(list, segment, chunks, row * columns + column);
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
  impl_->resolveDraws(list, memory);
  planSegments(list, impl_->draws, &impl_->segments);
  for (const RenderSegment& segment : impl_->segments) impl_->runSegment(list, segment);
}

}  // namespace gpu
