// Recording of the console's GPU calls into the command context. State
// calls change the context's current state; clears and draws take a copy
// of it, so the device runs each command with the state it was issued in.
#include "gpu/context.h"

#include <cstring>

#include "console/gpu.h"
#include "gpu/device.h"
#include "gpu/heap.h"
#include "gpu/program_decoder.h"
#include "gpu/trace.h"

namespace {

// The index of the current state in the open list, appending it if a
// state call changed it since the last command.
uint32_t recordState(gcmContextData* context) {
  gpu::CommandList& list = context->open();
  if (!context->stateRecorded) {
    list.states.push_back(context->state);
    context->stateRecorded = true;
  }
  // The subtraction is sound because a set stateRecorded means this list already holds at least
  // one state. Two draws with no state call between them share one index, and ten state calls
  // before a draw still append a single entry.
  return static_cast<uint32_t>(list.states.size() - 1);
}

// Marks the state as changed before handing it out, so the next clear or draw appends a fresh
// copy. It does not compare values: setting a field to what it already holds still costs a new
// entry.
gpu::DrawState& changeState(gcmContextData* context) {
  context->stateRecorded = false;
  return context->state;
}

// Used for trace arguments only. The lookup's result is ignored, and a double holds every 32-bit
// offset exactly.
double offsetOf(const void* address) {
  uint32_t offset = 0;
  gpu::Heap::instance().offsetOf(address, &offset);
  return offset;
}

}  // namespace

// The host area is only checked, not kept: recorded work goes into the context's own vectors. The
// device owns the returned context, so the caller must not delete it.
gcmContextData* realityInit(uint32_t commandBufferSize, uint32_t hostSize, void* hostAddress) {
  gpu::trace("realityInit", {double(commandBufferSize), double(hostSize)});
  if (commandBufferSize == 0 || hostSize < commandBufferSize || hostAddress == nullptr) return nullptr;
  return gpu::Device::instance().createContext();
}

// The location is traced but not stored. A surface other than these two changes no field, yet
// still makes the next command append a state.
void realitySetRenderSurface(gcmContextData* context, uint8_t surface, uint8_t location,
                             uint32_t offset, uint32_t pitch) {
  gpu::trace("realitySetRenderSurface", {double(surface), double(location), double(offset), double(pitch)});
  gpu::TargetState& target = changeState(context).target;
  if (surface == REALITY_SURFACE_ZETA) {
    target.depthOffset = offset;
    target.depthPitch = pitch;
  } else if (surface == REALITY_SURFACE_COLOR0) {
    target.colorOffset = offset;
    target.colorPitch = pitch;
  }
}

// The target argument is only traced. Offsets and pitches come from realitySetRenderSurface, so
// the two calls can come in either order before the draw.
void realitySelectRenderTarget(gcmContextData* context, uint8_t target, uint32_t format,
                               uint16_t width, uint16_t height, uint16_t x, uint16_t y) {
  gpu::trace("realitySelectRenderTarget",
             {double(target), double(format), double(width), double(height), double(x), double(y)});
  gpu::TargetState& state = changeState(context).target;
  state.format = format;
  state.width = width;
  state.height = height;
  state.x = x;
  state.y = y;
}

// Limits the pixels drawn and leaves scale and offset alone; those have calls of their own.
void realityViewport(gcmContextData* context, uint16_t width, uint16_t height) {
  gpu::trace("realityViewport", {double(width), double(height)});
  gpu::ViewportState& viewport = changeState(context).viewport;
  viewport.width = width;
  viewport.height = height;
}

void realityViewportScale(gcmContextData* context, float x, float y, float z, float w) {
  gpu::trace("realityViewportScale", {x, y, z, w});
  float* scale = changeState(context).viewport.scale;
  scale[0] = x, scale[1] = y, scale[2] = z, scale[3] = w;
}

// Works together with the scale: with scale 320 and offset 320 in x, position -1 lands at -1 * 320
// + 320 = 0 and position 1 at 640.
void realityViewportTranslate(gcmContextData* context, float x, float y, float z, float w) {
  gpu::trace("realityViewportTranslate", {x, y, z, w});
  float* offset = changeState(context).viewport.offset;
  offset[0] = x, offset[1] = y, offset[2] = z, offset[3] = w;
}

// Only the clamp flag reaches the state; the two cull arguments are traced and otherwise have no
// effect.
void realityZControl(gcmContextData* context, uint8_t cullNearFar, uint8_t zclampEnable, uint8_t cullIgnoreW) {
  gpu::trace("realityZControl", {double(cullNearFar), double(zclampEnable), double(cullIgnoreW)});
  changeState(context).depth.clamp = zclampEnable != 0;
}

void realityDepthTestEnable(gcmContextData* context, uint32_t enable) {
  gpu::trace("realityDepthTestEnable", {double(enable)});
  changeState(context).depth.testEnable = enable != 0;
}

void realityDepthTestFunc(gcmContextData* context, uint32_t function) {
  gpu::trace("realityDepthTestFunc", {double(function)});
  changeState(context).depth.function = function;
}

void realityDepthWriteEnable(gcmContextData* context, uint32_t enable) {
  gpu::trace("realityDepthWriteEnable", {double(enable)});
  changeState(context).depth.writeEnable = enable != 0;
}

void realityBlendEnable(gcmContextData* context, uint32_t enable) {
  gpu::trace("realityBlendEnable", {double(enable)});
  changeState(context).blend.enable = enable != 0;
}

// Colour in the low 16 bits, alpha in the high 16 bits.
void realityBlendEquation(gcmContextData* context, uint32_t equation) {
  // For example, 0x00020001 gives 1 for colour and 2 for alpha.
  gpu::trace("realityBlendEquation", {double(equation)});
  gpu::BlendState& blend = changeState(context).blend;
  blend.equationColor = equation & 0xffff;
  blend.equationAlpha = equation >> 16;
}

// Both factors are packed like the equation, colour low and alpha high: a source of 0x00010302
// gives 0x0302 for colour and 0x0001 for alpha.
void realityBlendFunc(gcmContextData* context, uint32_t source, uint32_t destination) {
  gpu::trace("realityBlendFunc", {double(source), double(destination)});
  gpu::BlendState& blend = changeState(context).blend;
  blend.sourceColor = source & 0xffff;
  blend.sourceAlpha = source >> 16;
  blend.destinationColor = destination & 0xffff;
  blend.destinationAlpha = destination >> 16;
}

// Reaches only the clears recorded after it, since each command refers to a copy of the state.
void realitySetClearColor(gcmContextData* context, uint32_t color) {
  gpu::trace("realitySetClearColor", {double(color)});
  changeState(context).clearColor = color;
}

void realitySetClearDepthValue(gcmContextData* context, uint32_t value) {
  gpu::trace("realitySetClearDepthValue", {double(value)});
  changeState(context).clearDepth = value;
}

void realityClearBuffers(gcmContextData* context, uint32_t mask) {
  gpu::trace("realityClearBuffers", {double(mask)});
  // A clear needs the state as well: the target, the clear colour and the clear depth are read
  // from it when the device runs the list. The mask travels in the command's primitive field.
  uint32_t state = recordState(context);
  context->open().commands.push_back({gpu::Command::Kind::Clear, state, mask, 0, 0});
}

void realityInstallFragmentProgram_old(gcmContextData* context, const realityFragmentProgram* program,
                                       uint32_t* memory) {
  gpu::trace("realityInstallFragmentProgram_old", {offsetOf(memory)});
  if (program == nullptr || memory == nullptr) return;
  // The installed copy lives in the 256 bytes the caller reserved.
  uint32_t words = program->instructionCount < 64 ? program->instructionCount : 64;
  // At most 64 words are copied, 64 * 4 = 256 bytes, so a longer program is cut off instead of
  // running past the reserved memory.
  std::memcpy(memory, program->instructions, words * sizeof(uint32_t));
  // Decoded from the caller's program, not from the installed copy, so later writes to that memory
  // do not change what draws do.
  changeState(context).program.fragmentTexture = gpu::samplesTexture(*program);
}

void realityLoadFragmentProgram_old(gcmContextData* context, const realityFragmentProgram* program) {
  gpu::trace("realityLoadFragmentProgram_old", {program ? double(program->instructionCount) : 0.0});
  // The null test comes first, so a null program is never decoded; it simply turns texturing off.
  changeState(context).program.fragmentTexture = program != nullptr && gpu::samplesTexture(*program);
}

void realityLoadVertexProgram_old(gcmContextData* context, const realityVertexProgram* program) {
  gpu::trace("realityLoadVertexProgram_old", {program ? double(program->instructionCount) : 0.0});
  // As with fragment programs, only the decoded property is kept, so the program need not outlive
  // this call.
  changeState(context).program.vertexPassThrough = program != nullptr && gpu::passesThrough(*program);
}

// The texture must not be null, as the trace reads it before anything else. Calls for other units
// are traced too, but leave the state untouched.
void realitySetTexture(gcmContextData* context, uint32_t unit, const realityTexture* texture) {
  gpu::trace("realitySetTexture",
             {double(unit), double(texture->offset), double(texture->format), double(texture->wrap),
              double(texture->enable), double(texture->swizzle), double(texture->filter),
              double(texture->width), double(texture->height), double(texture->stride)});
  if (unit != 0) return;  // the programs sample unit 0 only
  gpu::TextureState& state = changeState(context).texture;
  state.bound = (texture->enable & GPU_TEXTURE_ENABLE) != 0;
  // Copied whole, because callers such as load_tex pass a local variable that is gone when the
  // list runs.
  state.record = *texture;
}

// Remembers where this primitive's vertices start, for realityVertexEnd to count them. A type of 0
// means no open primitive, so the vertices that follow would be dropped.
void realityVertexBegin(gcmContextData* context, uint32_t type) {
  gpu::trace("realityVertexBegin", {double(type)});
  context->primitive = type;
  context->firstVertex = static_cast<uint32_t>(context->open().vertices.size());
}

// Must come before the vertex it belongs to. The pair stays set, so later vertices reuse it until
// the next call.
void realityTexCoord2f(gcmContextData* context, float s, float t) {
  gpu::trace("realityTexCoord2f", {s, t});
  context->u = s;
  context->v = t;
}

void realityVertex4f(gcmContextData* context, float x, float y, float z, float w) {
  gpu::trace("realityVertex4f", {x, y, z, w});
  if (context->primitive == 0) return;  // outside begin and end: nothing to draw
  context->open().vertices.push_back({x, y, z, w, context->u, context->v});
}

void realityVertexEnd(gcmContextData* context) {
  gpu::trace("realityVertexEnd", {});
  gpu::CommandList& list = context->open();
  // With 12 vertices in the list at the begin and 16 now, the draw covers 4 starting at index 12.
  // Begin and end must fall in the same open list, because firstVertex is an index into it.
  uint32_t count = static_cast<uint32_t>(list.vertices.size()) - context->firstVertex;
  if (context->primitive != 0 && count > 0) {
    // The state is taken here, not at the begin, so a state call made between the two applies to
    // the whole draw.
    uint32_t state = recordState(context);
    list.commands.push_back({gpu::Command::Kind::Draw, state, context->primitive, context->firstVertex, count});
  }
  // Closed even when nothing was drawn, so that stray vertices after the end are ignored.
  context->primitive = 0;
}
