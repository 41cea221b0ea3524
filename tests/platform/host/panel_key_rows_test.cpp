// The paused panel's rows from the keys in force, and its picture.
#include "host/panel_key_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pad/key_file.h"
#include "video/panel_glyphs.h"
#include "video/panel_picture.h"

namespace {

using video::PanelRow;

// A key file's text, applied over the default bindings, and the rows expected in the panel's game
// part.
struct RowsCase {
  const char* name;
  std::string keyFile;
  bool mouse;
  std::vector<PanelRow> game;
};

// The cases below refer to these rows by index: 2 is the arrow keys, 3 the face buttons, 8
// Backspace. Moving a row means changing those numbers too.
const std::vector<PanelRow> kDefaultRows = {
    {"W / A / S / D", "left stick up / left / down / right"},
    {"I / J / K / L", "right stick up / left / down / right"},
    {"arrow keys", "direction pad"},
    {"X / Z / C / V", "Cross / Circle / Square / Triangle"},
    {"Q / E", "L1 / R1"},
    {"1 / 3", "L2 / R2"},
    {"F / H", "L3 / R3 (stick clicks)"},
    {"Return", "Start"},
    {"Backspace", "Select"},
};

// Takes out as many rows as "replaced" says, starting at "at", and puts the new ones there. With 0
// replaced it only inserts, and with no new rows it only removes. The rows from "at" on must be at
// least as many as those replaced. The table is passed by value, so kDefaultRows keeps its rows.
std::vector<PanelRow> with(std::vector<PanelRow> rows, size_t at, std::vector<PanelRow> instead, size_t replaced) {
  rows.erase(rows.begin() + at, rows.begin() + at + replaced);
  rows.insert(rows.begin() + at, instead.begin(), instead.end());
  return rows;
}

std::vector<RowsCase> rowsCases() {
  // A group shares one row while each of its actions has a single key. With Space added and X
  // kept, Cross has two keys, so the group splits into four rows. The short label "arrow keys"
  // gives way to the keys' names as soon as one of the four is another key.
  return {
      {"the defaults, as the README's table", "", false, kDefaultRows},
      {"the mouse after the right stick", "", true,
       with(kDefaultRows, 2, {{"mouse", "right stick: turns the camera"}}, 0)},
      {"a key moved: the group keeps one row", "Space = Cross\nX = none\n", false,
       with(kDefaultRows, 3, {{"Space / Z / C / V", "Cross / Circle / Square / Triangle"}}, 1)},
      {"a second key for an action: one row per action", "Space = Cross\n", false,
       with(kDefaultRows, 3,
            {{"X, Space", "Cross"}, {"Z", "Circle"}, {"C", "Square"}, {"V", "Triangle"}}, 1)},
      {"the arrows moved to the keypad", "Keypad 8 = direction pad up\nUp = none\n", false,
       with(kDefaultRows, 2, {{"Keypad 8 / Left / Down / Right", "direction pad up / left / down / right"}}, 1)},
      {"an action left without a key is not listed", "Backspace = none\n", false,
       with(kDefaultRows, 8, {}, 1)},
  };
}

TEST(PanelKeyRows, ListTheKeysInForceAsTheReadmeGroupsThem) {
  for (const RowsCase& c : rowsCases()) {
    pad::KeyFileResult keys = pad::applyKeyFile(c.keyFile, pad::defaultKeyBindings(), {});
    // A mistake in a case's key file would leave other bindings than the case means, so the test
    // stops here.
    ASSERT_TRUE(keys.problems.empty()) << c.name;
    video::PanelContent content = host::panelKeyRows(keys.bindings, c.mouse);
    EXPECT_EQ(content.game, c.game) << c.name;
    // Asserted, because the next checks index into the rows. These are the same whatever the key
    // file and the mouse setting.
    ASSERT_EQ(content.window.size(), 4u) << c.name;
    EXPECT_EQ(content.window[0], (PanelRow{"Escape or guide button", "resume"})) << c.name;
    EXPECT_EQ(content.window[1], (PanelRow{"Q", "quit"})) << c.name;
  }
}

// Rows with a key the defaults do not have make the panel wider, and its
// amber reaches further right: the picture is set from the rows given.
TEST(PanelPicture, IsSetFromTheRowsGiven) {
  std::vector<uint8_t> atlas;  // no glyphs needed for the sizes
  video::PanelContent short_{{{"X", "Cross"}}, {{"Q", "quit"}}};
  // One more row than the panel above, with a long list of keys: the row makes it taller, the text
  // wider.
  video::PanelContent wide{{{"X", "Cross"}, {"Left Shift, Right Shift, Keypad Enter, Space", "Start"}}, {{"Q", "quit"}}};
  video::PanelSize a = video::measurePanel(short_, video::kPanelBaseRendering);
  video::PanelSize b = video::measurePanel(wide, video::kPanelBaseRendering);
  EXPECT_GT(b.width, a.width);
  EXPECT_GT(b.height, a.height);
  EXPECT_GE(a.width, 320);
  // The next rendering up is expected at one and a half times the base width, give or take 4 for
  // rounding.
  video::PanelSize big = video::measurePanel(wide, video::kPanelBaseRendering + 1);
  EXPECT_NEAR(big.width, b.width * 1.5, 4);
}

}  // namespace
