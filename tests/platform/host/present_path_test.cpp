/*
 * Checks the choice between the accelerated and the software path, made from three facts about a
 * renderer: its driver name, whether it claims acceleration, and the OpenGL renderer text.
 */
#include "video/present_path.h"

#include <gtest/gtest.h>

namespace {

using video::PresentPath;

struct PathCase {
  const char* name;
  video::RendererFacts facts;
  PresentPath expected;
};

TEST(ChoosePresentPath, TakesTheSoftwareRendererWhereOpenGlIsItselfSoftware) {
  // The claim of acceleration is not enough, since llvmpipe makes it too, so the text decides.
  // "LLVM" alone must not count, because the first GPU's text contains it. The software name may
  // stand inside other text, as in the zink row, and in any letter case. An empty text stays
  // accelerated, while a false flag means software even with a GPU's name.
  const PathCase cases[] = {
      {"a GPU's OpenGL", {"opengl", true, "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)"}, PresentPath::kAccelerated},
      {"a GPU's OpenGL ES", {"opengles2", true, "Mali-G52 (Panfrost)"}, PresentPath::kAccelerated},
      {"a GPU whose name SDL could not read", {"opengl", true, ""}, PresentPath::kAccelerated},
      {"a virtual machine's host GPU", {"opengl", true, "virgl (AMD Radeon RX 6600)"}, PresentPath::kAccelerated},
      {"llvmpipe", {"opengl", true, "llvmpipe (LLVM 15.0.6, 256 bits)"}, PresentPath::kSoftware},
      {"llvmpipe under OpenGL ES", {"opengles2", true, "llvmpipe (LLVM 15.0.6, 128 bits)"}, PresentPath::kSoftware},
      {"softpipe", {"opengl", true, "softpipe"}, PresentPath::kSoftware},
      {"the old software rasteriser", {"opengl", true, "Software Rasterizer"}, PresentPath::kSoftware},
      {"swrast, upper case", {"opengl", true, "Mesa SWRAST"}, PresentPath::kSoftware},
      {"zink over llvmpipe", {"opengl", true, "zink (llvmpipe (LLVM 15.0.6, 256 bits))"}, PresentPath::kSoftware},
      {"SDL's software renderer already", {"software", false, ""}, PresentPath::kSoftware},
      {"a renderer that is not accelerated", {"opengl", false, "AMD Radeon RX 6600"}, PresentPath::kSoftware},
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(video::choosePresentPath(c.facts), c.expected) << c.name;
  }
}

}  // namespace
