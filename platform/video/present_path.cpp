#include "video/present_path.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace video {

namespace {

// Lower-case parts of the GL_RENDERER strings of Mesa's CPU rasterisers
// ("llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer",
// the classic "swrast"), also when another driver layers over one
// ("zink (llvmpipe)").
constexpr std::string_view kSoftwareRasterisers[] = {"llvmpipe", "softpipe", "software rasterizer", "swrast"};

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

}  // namespace

bool isSoftwareOpenGl(std::string_view glRenderer) {
  std::string lower = lowerCase(glRenderer);
  return std::any_of(std::begin(kSoftwareRasterisers), std::end(kSoftwareRasterisers),
                     [&](std::string_view part) { return lower.find(part) != std::string::npos; });
}

PresentPath choosePresentPath(const RendererFacts& facts) {
  if (facts.name == "software" || !facts.accelerated) return PresentPath::kSoftware;
  return isSoftwareOpenGl(facts.glRenderer) ? PresentPath::kSoftware : PresentPath::kAccelerated;
}

}  // namespace video
