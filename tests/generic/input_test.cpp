// Pad polling: the per-frame button states and the raw records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/host.h"
#include "console/sysutil.h"
#include "generic/generic.h"
#include "generic/input.h"
#include "test_game.h"

namespace {

// The table tests also call SetUp themselves before each case, so that no button state carries
// over from one case to the next.
class PadInput : public ::testing::Test {
 protected:
  void SetUp() override {
    testgame::reset();
    setupinput();
  }
};

// One frame's poll with the given buttons down on pad 0 (connected).
int32_t pollCross(bool down) {
  hostSetPad(0, true, testgame::pressed(down ? PAD_BTN_CROSS : 0));
  updateinput();
  return BTN_CROSS[0];
}

TEST_F(PadInput, StatesFollowPressesHoldsAndReleases) {
  struct Case {
    const char* name;
    std::vector<bool> down;
    std::vector<int32_t> states;
  };
  // The expected states follow one pattern: from 0 a press gives 2, from 2 the next poll gives 1
  // whether or not the button is still down, and from 1 it stays 1 while down and drops to 0 when
  // up. So a tap reads 2, 1, 0, and a press in the poll right after a tap finds 1 and never shows
  // 2 again.
  const Case cases[] = {
      {"one-frame tap", {true, false, false}, {2, 1, 0}},
      {"held three frames", {true, true, true, false}, {2, 1, 1, 0}},
      {"re-press after one frame up", {true, true, false, true, false}, {2, 1, 0, 2, 1}},
      {"press right after a tap is not fresh", {true, false, true, true}, {2, 1, 1, 1}},
      {"never pressed", {false, false}, {0, 0}},
  };
  for (const Case& c : cases) {
    SetUp();
    std::vector<int32_t> states;
    for (bool down : c.down) states.push_back(pollCross(down));
    EXPECT_EQ(states, c.states) << c.name;
  }
}

TEST_F(PadInput, EveryButtonBitDrivesItsOwnArray) {
  struct Button {
    uint16_t bit;
    int32_t* state;
  };
  const Button buttons[] = {
      {PAD_BTN_LEFT, BTN_LEFT},     {PAD_BTN_DOWN, BTN_DOWN},     {PAD_BTN_RIGHT, BTN_RIGHT},
      {PAD_BTN_UP, BTN_UP},         {PAD_BTN_START, BTN_START},   {PAD_BTN_R3, BTN_R3},
      {PAD_BTN_L3, BTN_L3},         {PAD_BTN_SELECT, BTN_SELECT}, {PAD_BTN_SQUARE, BTN_SQUARE},
      {PAD_BTN_CROSS, BTN_CROSS},   {PAD_BTN_CIRCLE, BTN_CIRCLE}, {PAD_BTN_TRIANGLE, BTN_TRIANGLE},
      {PAD_BTN_R1, BTN_R1},         {PAD_BTN_L1, BTN_L1},         {PAD_BTN_R2, BTN_R2},
      {PAD_BTN_L2, BTN_L2},
  };
  for (const Button& pressed : buttons) {
    SetUp();
    hostSetPad(0, true, testgame::pressed(pressed.bit));
    updateinput();
    for (const Button& other : buttons) {
      // Checking every array for every bit also catches a bit that drives a second array.
      EXPECT_EQ(other.state[0], other.bit == pressed.bit ? 2 : 0) << "bit " << pressed.bit << " / " << other.bit;
    }
  }
}

TEST_F(PadInput, OnlyConnectedPortsUpToThreeAreRead) {
  PadData cross = testgame::pressed(PAD_BTN_CROSS);
  hostSetPad(0, true, cross);
  hostSetPad(2, true, cross);
  // Port 4 lies beyond the ports whose buttons are read, so only its connection status is checked
  // below.
  hostSetPad(4, true, cross);
  updateinput();
  EXPECT_EQ(BTN_CROSS[0], 2);
  EXPECT_EQ(BTN_CROSS[1], 0);
  EXPECT_EQ(BTN_CROSS[2], 2);
  EXPECT_EQ(BTN_CROSS[3], 0);
  EXPECT_EQ(padinfo.status[4], 1);  // connected, yet never read
}

TEST_F(PadInput, DisconnectedPadDecaysAndKeepsItsLastRecord) {
  PadData held = testgame::pressed(PAD_BTN_CROSS);
  held.ANA_L_H = 255;
  held.ANA_R_V = 0;
  hostSetPad(0, true, held);
  updateinput();
  // The second poll takes the state from 2 to 1, so the first poll after the disconnection is
  // expected to give 0 at once.
  updateinput();
  EXPECT_EQ(BTN_CROSS[0], 1);
  // An empty record comes with the disconnection; the checks at the end expect the earlier record
  // to survive in paddata.
  hostSetPad(0, false, PadData{});
  std::vector<int32_t> states;
  for (int f = 0; f < 3; ++f) {
    updateinput();
    states.push_back(BTN_CROSS[0]);
  }
  EXPECT_EQ(states, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(paddata[0].ANA_L_H, 255);
  EXPECT_EQ(paddata[0].ANA_R_V, 0);
  EXPECT_EQ(paddata[0].buttons, PAD_BTN_CROSS);
}

TEST(PadInputInLoop, PollingGoesOnWhileTheMenuIsOpen) {
  testgame::reset();
  // Cross pressed in frame 6, while the menu (opened in frame 2) keeps the game paused.
  testgame::Script script;
  // The game still steps in frame 3, because the pause takes effect one frame after the menu
  // opens.
  script.events[2] = {SYSUTIL_MENU_OPEN};
  script.pads[1][0] = testgame::pressed(0);
  script.pads[6][0] = testgame::pressed(PAD_BTN_CROSS);
  script.pads[7][0] = testgame::pressed(0);
  std::vector<int32_t> crossAtPoll;
  testgame::Hooks hooks;
  hooks.poll = [&] {
    crossAtPoll.push_back(BTN_CROSS[0]);
    // The stop has to come from the poll hook, as the paused game's own step no longer runs. It is
    // set in frame 9's poll, which makes nine entries in crossAtPoll.
    if (frame > 8) shutdownprogram = 1;
  };
  testgame::run(hooks, script);
  EXPECT_EQ(testgame::loopFrames(), (std::vector<int64_t>{1, 2, 3}));
  // Each poll sees what the previous frame left: 2 after frame 6, 1 after frame 7.
  EXPECT_EQ(crossAtPoll, (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 2, 1, 0}));
}

}  // namespace
