// Build-time tool: renders the glyphs of character codes 32 to 127 from a
// scalable font into a grid of cells of a PNG atlas. See README.md.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "tools/artkit/color.h"
#include "tools/artkit/glyph_atlas.h"
#include "tools/artkit/png_file.h"

namespace {

// Used when --font is absent; where no font lies at this path, opening fails and the run ends with
// status 1.
constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The defaults quoted here repeat those in AtlasLayout, GlyphLook and layoutFrom, so change them
// together. A new option also needs its name in the list in parseOptions.
constexpr const char* kUsage =
    "usage: fontatlas --out FILE (--in FILE | --image WxH) --cell WxH --grid COLSxROWS [options]\n"
    "  --out FILE           PNG to write\n"
    "  --in FILE            PNG to draw into (may be the same as --out); the cells are replaced\n"
    "  --image WxH          start from a transparent image of this size instead\n"
    "  --cell WxH           cell size in texels\n"
    "  --grid COLSxROWS     cells per row and rows\n"
    "  --origin X,Y         texel of the grid's top-left corner (default 0,0)\n"
    "  --border X,Y         texels the game cuts off each side of a cell (default 0,0)\n"
    "  --style S            fill, outline or outlined (default outlined)\n"
    "  --fill RRGGBB[AA]    fill colour (default ffffff)\n"
    "  --outline RRGGBB[AA] outline colour (default 000000)\n"
    "  --outline-width PX   outline width, kept free in every style (default 2)\n"
    "  --advance F          the game's pen step as a fraction of the glyph width (default 1)\n"
    "  --padding PX         free texels inside the glyph region (default 1)\n"
    "  --pixel-size PX      em size (default: fit the region's height)\n"
    "  --first CODE         first character code (default 32)\n"
    "  --count N            glyphs to render (default min(96, cells))\n"
    "  --font PATH          TrueType or OpenType font (default DejaVu Sans Bold)\n";

// Status 2 stands for a bad command line, including a layout that does not fit the image; status 1
// for a font or PNG file that fails. As it never returns, callers use their values straight after
// the check.
[[noreturn]] void fail(const std::string& message, int status) {
  std::fprintf(stderr, "fontatlas: %s\n", message.c_str());
  std::exit(status);
}

// Splits at the first separator and wants both halves to be complete decimal numbers: "32x48"
// gives 32 and 48, while "32x48x2" fails because the second half stops at its x. Signs are
// accepted, so range checks are the caller's part. a and b may already be changed when it returns
// false.
bool parsePair(const std::string& text, char separator, int& a, int& b) {
  const size_t at = text.find(separator);
  if (at == std::string::npos) return false;
  char* end = nullptr;
  const std::string first = text.substr(0, at), second = text.substr(at + 1);
  a = static_cast<int>(std::strtol(first.c_str(), &end, 10));
  if (first.empty() || *end) return false;
  b = static_cast<int>(std::strtol(second.c_str(), &end, 10));
  return !second.empty() && !*end;
}

// The whole text must be a number, so "2px" ends the run. Zero passes; an option that needs more
// than zero has to check for itself.
double parseNumber(const std::string& name, const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end || value < 0) fail("bad value for --" + name + ": " + text, 2);
  return value;
}

// Ends the run if the option is missing or malformed. For optional pairs the caller tests for
// presence first, which leaves the default in a and b otherwise.
void requirePair(const std::map<std::string, std::string>& options, const std::string& name, char separator,
                 int& a, int& b) {
  const auto it = options.find(name);
  if (it == options.end()) fail("--" + name + " is required", 2);
  if (!parsePair(it->second, separator, a, b)) fail("bad value for --" + name + ": " + it->second, 2);
}

// The fallback applies only when the option is absent; a colour that does not parse ends the run.
uint32_t colorOption(const std::map<std::string, std::string>& options, const std::string& name,
                     uint32_t fallback) {
  const auto it = options.find(name);
  if (it == options.end()) return fallback;
  const std::optional<uint32_t> color = art::parseColor(it->second);
  if (!color) fail("bad colour for --" + name + ": " + it->second, 2);
  return *color;
}

// Maps option names without their dashes to the raw text of their values. Each option but --help
// takes exactly one value, so "--cell 32x48" is stored as "cell" with "32x48". When an option is
// repeated, the last value wins.
std::map<std::string, std::string> parseOptions(int argc, char** argv) {
  static const char* const known[] = {"out", "in", "image", "cell", "grid", "origin", "border", "style", "fill",
                                      "outline", "outline-width", "advance", "padding", "pixel-size", "first",
                                      "count", "font"};
  std::map<std::string, std::string> options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Acts as soon as the loop reaches it, so an error in an earlier argument is reported instead
    // of the help.
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    }
    bool isKnown = false;
    // Compares with the dashes in place, so an argument that gets past this check has the two
    // characters that substr(2) removes below.
    for (const char* name : known) isKnown |= arg == std::string("--") + name;
    if (!isKnown) fail("unknown option " + arg + " (see --help)", 2);
    if (i + 1 >= argc) fail(arg + " needs a value", 2);
    // Steps over the value, which is taken as it stands even if it begins with dashes.
    options[arg.substr(2)] = argv[++i];
  }
  return options;
}

// Only the cell and grid sizes are required; the rest keep AtlasLayout's defaults. Whether the
// grid fits can't be told here, as the image isn't loaded yet; main has checkAtlasLayout do that.
art::AtlasLayout layoutFrom(const std::map<std::string, std::string>& options) {
  art::AtlasLayout layout;
  requirePair(options, "cell", 'x', layout.cellWidth, layout.cellHeight);
  requirePair(options, "grid", 'x', layout.columns, layout.rows);
  if (options.count("origin")) requirePair(options, "origin", ',', layout.originX, layout.originY);
  if (options.count("border")) requirePair(options, "border", ',', layout.borderX, layout.borderY);
  if (options.count("first")) layout.firstCode = static_cast<uint32_t>(parseNumber("first", options.at("first")));
  // Without --count a small grid limits the number of glyphs: 8x4 gives 32, while 16x8 has 128
  // cells but gives 96. A given --count is not clamped here.
  const int cells = layout.columns * layout.rows;
  layout.count = options.count("count") ? static_cast<int>(parseNumber("count", options.at("count")))
                                        : (cells < 96 ? cells : 96);
  return layout;
}

// Starts from GlyphLook's defaults and overwrites just what was given. A pixel size of 0 means the
// same as leaving the option out: the font is fitted to the region's height.
art::GlyphLook lookFrom(const std::map<std::string, std::string>& options) {
  art::GlyphLook look;
  if (options.count("style")) {
    const std::string& style = options.at("style");
    if (style == "fill") look.style = art::GlyphStyle::Fill;
    else if (style == "outline") look.style = art::GlyphStyle::Outline;
    else if (style == "outlined") look.style = art::GlyphStyle::Outlined;
    else fail("bad value for --style: " + style, 2);
  }
  look.fillColor = colorOption(options, "fill", look.fillColor);
  look.outlineColor = colorOption(options, "outline", look.outlineColor);
  if (options.count("outline-width")) look.outlineWidth = parseNumber("outline-width", options.at("outline-width"));
  if (options.count("advance")) look.advance = parseNumber("advance", options.at("advance"));
  if (options.count("padding")) look.padding = parseNumber("padding", options.at("padding"));
  if (options.count("pixel-size")) look.pixelSize = parseNumber("pixel-size", options.at("pixel-size"));
  // parseNumber refuses negative values but lets 0 through, and a pen step of 0 is no use as a
  // fraction of the region width.
  if (look.advance <= 0) fail("--advance must be above 0", 2);
  return look;
}

// The picture comes from one source only: --in brings its own size, --image a blank one. Giving
// both ends the run.
art::Image startImage(const std::map<std::string, std::string>& options) {
  art::Image image;
  std::string error;
  if (options.count("in")) {
    if (options.count("image")) fail("give --in or --image, not both", 2);
    if (!art::readPngFile(options.at("in"), image, error)) fail(error, 1);
    return image;
  }
  int width = 0, height = 0;
  // With neither option given, this call reports that --image is required.
  requirePair(options, "image", 'x', width, height);
  // The upper limit bounds the memory: 16384 x 16384 pixels of 4 bytes are 1 GiB.
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
    fail("bad value for --image: " + options.at("image"), 2);
  // makeImage fills with 0 by default, which is alpha 0 everywhere, the transparent start the
  // usage text promises.
  return art::makeImage(width, height);
}

}  // namespace

// Options and layout are checked before the font is opened, and the output is created last, so a
// run that fails earlier leaves an existing file at --out untouched. This order also lets --in and
// --out name the same file: it has been read and closed before writePngFile truncates it.
int main(int argc, char** argv) {
  const auto options = parseOptions(argc, argv);
  if (!options.count("out")) fail("--out is required (see --help)", 2);
  const art::AtlasLayout layout = layoutFrom(options);
  const art::GlyphLook look = lookFrom(options);
  art::Image image = startImage(options);
  std::string error;
  if (!art::checkAtlasLayout(image, layout, error)) fail(error, 2);
  auto face = art::FontFace::open(options.count("font") ? options.at("font") : kDefaultFont, error);
  if (!face) fail(error, 1);
  art::renderAtlas(image, *face, layout, look);
  if (!art::writePngFile(options.at("out"), image, error)) fail(error, 1);
  return 0;
}
