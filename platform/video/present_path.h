// Which of SDL's ways into the window shows the frames. The accelerated
// renderer where a GPU draws it; SDL's software renderer, straight into the
// window's own surface, where the OpenGL underneath is itself software
// (Mesa's llvmpipe and its kind, common in virtual machines and remote
// desktops) or there is no acceleration at all: there a software OpenGL
// spends most of a frame's time scaling one textured quad, and a surface
// blit shows the same picture for a fraction of it.
#pragma once

#include <string_view>

namespace video {

enum class PresentPath { kAccelerated, kSoftware };

// What SDL says of the renderer it made for the window: its name ("opengl",
// "opengles2", "software", ...), whether it calls itself accelerated, and
// for an OpenGL renderer the GL_RENDERER string (empty when unknown).
struct RendererFacts {
  std::string_view name;
  bool accelerated = false;
  std::string_view glRenderer;
};

// True for the GL_RENDERER strings of OpenGL drivers that draw on the CPU.
bool isSoftwareOpenGl(std::string_view glRenderer);

PresentPath choosePresentPath(const RendererFacts& facts);

}  // namespace video
