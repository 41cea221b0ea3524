// The build-time tools run as the build runs them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/artkit/png_file.h"

namespace {

namespace fs = std::filesystem;

// Runs the words as one shell command (error output dropped); its exit status.
int run(std::initializer_list<std::string> words) {
  // The words are joined without quoting, so the shell splits them at spaces. One word may
  // therefore carry a whole list of options, but a path containing a space would fall apart.
  std::string command;
  for (const std::string& word : words) command.append(word).append(" ");
  command.append("2>/dev/null");
  const int status = std::system(command.c_str());
  // A tool ended by a signal gives -1, which no exit status from 0 to 255 can match.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Tools : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's directory.
    dir_ = fs::temp_directory_path() / ("drawing_tools_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(Tools, EmbedWritesTheBytesAndTheirSize) {
  {
    // The length is given because the data holds a zero byte, at which a plain C string would end.
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // tool reads it.
    std::ofstream(dir_ / "in.bin", std::ios::binary) << std::string("\x89PNG\x00\xff", 6);
  }
  ASSERT_EQ(run({EMBED_PATH, (dir_ / "in.bin").string(), "smalltexture_bin", (dir_ / "small.h").string(),
                 (dir_ / "small.cpp").string()}),
            0);
  const std::string header = readText(dir_ / "small.h");
  const std::string source = readText(dir_ / "small.cpp");
  EXPECT_NE(header.find("extern const uint8_t smalltexture_bin[6];"), std::string::npos) << header;
  EXPECT_NE(header.find("extern const size_t smalltexture_bin_size;"), std::string::npos) << header;
  EXPECT_NE(source.find("0x89, 0x50, 0x4e, 0x47, 0x00, 0xff,"), std::string::npos) << source;
  EXPECT_NE(source.find("smalltexture_bin_size = 6;"), std::string::npos) << source;
  // The generated source must not depend on the directory it was built in.
  EXPECT_EQ(source.find(dir_.string()), std::string::npos) << "no build path in the output";
}

TEST_F(Tools, EmbedRefusesBadArguments) {
  { std::ofstream(dir_ / "in.bin") << "x"; }
  { std::ofstream(dir_ / "empty.bin"); }
  const std::string header = (dir_ / "o.h").string(), source = (dir_ / "o.cpp").string();
  // Status 2 stands for a wrong command line, here missing arguments or a symbol that is no C++
  // identifier; status 1 is for an input file that is missing or empty.
  EXPECT_EQ(run({EMBED_PATH}), 2);
  EXPECT_EQ(run({EMBED_PATH, (dir_ / "in.bin").string(), "9lives", header, source}), 2);
  EXPECT_EQ(run({EMBED_PATH, (dir_ / "missing.bin").string(), "ok", header, source}), 1);
  EXPECT_EQ(run({EMBED_PATH, (dir_ / "empty.bin").string(), "ok", header, source}), 1);
}

TEST_F(Tools, FontAtlasWritesAndComposites) {
  const std::string out = (dir_ / "font.png").string();
  // Three rows of 32 texels fill only the top 96 of the 128 rows, which leaves the fourth row free
  // for the second run.
  ASSERT_EQ(run({FONTATLAS_PATH, "--out", out, "--image 512x128 --cell 16x32 --grid 32x3 --border 0,5 --advance 0.65"}),
            0);
  // Input and output are the same file, so the tool has to finish reading the image before it
  // writes.
  ASSERT_EQ(run({FONTATLAS_PATH, "--in", out, "--out", out,
                 "--cell 16x32 --grid 4x1 --origin 0,96 --style fill --fill 00ff00"}),
            0);
  art::Image image;
  std::string error;
  ASSERT_TRUE(art::readPngFile(out, image, error)) << error;
  EXPECT_EQ(image.width, 512);
  EXPECT_EQ(image.height, 128);
  // The second run drew '!' in green in the fourth row's second cell.
  bool green = false;
  // '!' is code 33, one after the space that opens the grid, so it lies at x 16 to 31. One texel
  // of full, opaque green is enough, since edge texels may be only partly covered.
  for (int y = 96; y < 128; ++y)
    for (int x = 16; x < 32; ++x) green |= image.at(x, y) == 0xff00ff00;
  EXPECT_TRUE(green);
}

TEST_F(Tools, FontAtlasRejectsBadOptions) {
  const std::string out = (dir_ / "x.png").string();
  struct Case {
    const char* args;
    int status;
  };
  // The 5x4 grid needs 5 * 16 = 80 texels of a 64-wide image. An unreadable font gives 1, not 2,
  // because the options themselves are well formed. The last case shows that the options the
  // others share are accepted.
  const Case cases[] = {
      {"--image 64x64 --cell 16x16 --grid 4x4 --bogus 1", 2},
      {"--image 64x64 --cell 16x16", 2},
      {"--image 64x64 --cell 16x16 --grid 5x4", 2},
      {"--image 64x64 --cell 16x16 --grid 4x4 --style bold", 2},
      {"--image 64x64 --cell 16x16 --grid 4x4 --fill red", 2},
      {"--image 64x64 --cell 16x16 --grid 4x4 --advance 0", 2},
      {"--image 0x64 --cell 16x16 --grid 4x4", 2},
      {"--image 64x64 --cell 16x16 --grid 4x4 --font /nonexistent.ttf", 1},
      {"--image 64x64 --cell 16x16 --grid 4x4", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(run({FONTATLAS_PATH, "--out", out, c.args}), c.status) << c.args;
}

}  // namespace
