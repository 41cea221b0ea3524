// Which picture the screenshot key takes while the system menu is open:
// the game's last frame before the overlay, held until the game's frames
// are back.
#include "host/paused_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

struct PauseCase {
  const char* name;
  // Events told to the game in the check after frame N: 'o' the menu
  // opened, 'c' it closed, in that order; the last one counts.
  std::map<uint64_t, std::string> events;
  // For frames 1, 2, ...: the frame whose picture is held once that frame
  // is presented, 0 for none.
  std::vector<uint64_t> held;
};

// Frame n is 2 x 2 pixels of value n, in rows of 3 words (the third is
// not the picture's).
struct NumberedFrame {
  explicit NumberedFrame(uint64_t n) : words{uint32_t(n), uint32_t(n), 0xdead, uint32_t(n), uint32_t(n), 0xdead} {}
  video::Frame frame() const { return {words.data(), 2, 2, 3}; }
  std::vector<uint32_t> words;
};

TEST(PausedPicture, HoldsTheGamesLastFrameWhileTheOverlayIsShown) {
  const PauseCase cases[] = {
      {"never paused", {}, {0, 0, 0, 0}},
      {"opened after 3, closed after 6: frame 4 until frame 7", {{3, "o"}, {6, "c"}}, {0, 0, 0, 4, 4, 4, 4, 0, 0}},
      {"opened before the first frame", {{0, "o"}}, {1, 1, 1}},
      {"opened and closed in one check: never paused", {{3, "oc"}}, {0, 0, 0, 0, 0, 0}},
      {"closed and opened in one check: stays paused", {{2, "o"}, {4, "co"}}, {0, 0, 3, 3, 3, 3, 3}},
      {"opened again in the last overlay frame: the game's next frame", {{2, "o"}, {4, "c"}, {5, "o"}},
       {0, 0, 3, 3, 3, 6, 6, 6}},
      {"opened again once the game ran", {{1, "o"}, {2, "c"}, {5, "o"}, {6, "c"}}, {0, 2, 2, 0, 0, 6, 6, 0}},
      {"a second open while open changes nothing", {{1, "o"}, {3, "o"}, {5, "c"}}, {0, 2, 2, 2, 2, 2, 0}},
      {"a close while closed changes nothing", {{1, "c"}, {2, "o"}}, {0, 0, 3, 3}},
  };
  for (const PauseCase& c : cases) {
    host::PausedPicture paused;
    auto tell = [&](uint64_t presented) {
      auto it = c.events.find(presented);
      if (it == c.events.end()) return;
      paused.menuTold(it->second.back() == 'o', presented);
    };
    tell(0);
    for (uint64_t n = 1; n <= c.held.size(); ++n) {
      NumberedFrame frame(n);
      paused.observe(frame.frame(), n);
      const video::Frame* picture = paused.picture();
      uint64_t expected = c.held[n - 1];
      ASSERT_EQ(picture != nullptr, expected != 0) << c.name << ", frame " << n;
      if (picture) {
        EXPECT_EQ(picture->width, 2) << c.name;
        EXPECT_EQ(picture->height, 2) << c.name;
        for (int y = 0; y < 2; ++y) {
          for (int x = 0; x < 2; ++x) {
            EXPECT_EQ(picture->pixels[y * picture->pitchWords + x], expected) << c.name << ", frame " << n;
          }
        }
      }
      tell(n);
    }
  }
}

}  // namespace
