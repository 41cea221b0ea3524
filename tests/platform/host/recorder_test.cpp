#include "host/recorder.h"

#include <gtest/gtest.h>

#include "console/host.h"
#include "console/sysutil.h"

namespace {

pad::PortRecords portsWithButtons(uint16_t buttons) {
  pad::PortRecords ports{};
  ports[0] = {true, hostPadAtRest()};
  ports[0].data.buttons = buttons;
  return ports;
}

TEST(Recorder, EachRecordHoldsAFramesChecksumAndWhatFollowedIt) {
  std::vector<host::FrameRecord> records;
  host::Recorder recorder([&](const host::FrameRecord& r) { records.push_back(r); });
  // As the framework runs: a flip at start-up, then poll, flip, check.
  recorder.presented(0xaaaa);
  recorder.polled(portsWithButtons(PAD_BTN_CROSS));
  recorder.presented(0xbbbb);
  recorder.checked({SYSUTIL_MENU_OPEN});
  recorder.checked({SYSUTIL_MENU_CLOSE});
  recorder.presented(0xcccc);  // no poll in between: the ports hold
  recorder.checked({SYSUTIL_EXIT_GAME});
  EXPECT_EQ(recorder.finish(), 3u);
  EXPECT_EQ(recorder.finish(), 3u);  // once only

  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].number, 0u);
  EXPECT_FALSE(records[0].checksum);
  EXPECT_FALSE(records[0].pads[0].connected);
  EXPECT_EQ(records[1].number, 1u);
  EXPECT_EQ(records[1].checksum, 0xaaaau);
  EXPECT_EQ(records[1].pads[0].data.buttons, PAD_BTN_CROSS);
  EXPECT_TRUE(records[1].events.empty());
  EXPECT_EQ(records[2].checksum, 0xbbbbu);
  EXPECT_EQ(records[2].events, (std::vector<uint64_t>{SYSUTIL_MENU_OPEN, SYSUTIL_MENU_CLOSE}));
  EXPECT_EQ(records[2].pads[0].data.buttons, PAD_BTN_CROSS);
  EXPECT_EQ(records[3].number, 3u);
  EXPECT_EQ(records[3].checksum, 0xccccu);
  EXPECT_EQ(records[3].events, std::vector<uint64_t>{SYSUTIL_EXIT_GAME});
}

// A GPU drawing on its own thread hands a frame's checksum over after the
// flip, before the next one.
TEST(Recorder, AChecksumMayFollowItsFlip) {
  std::vector<host::FrameRecord> records;
  host::Recorder recorder([&](const host::FrameRecord& r) { records.push_back(r); });
  recorder.flipped();
  recorder.polled(portsWithButtons(PAD_BTN_CROSS));
  recorder.drawn(1, 0xaaaa);
  recorder.flipped();
  recorder.drawn(1, 0xdead);  // its record is closed
  recorder.drawn(2, 0xbbbb);
  EXPECT_EQ(recorder.finish(), 2u);

  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].checksum, 0xaaaau);
  EXPECT_EQ(records[1].pads[0].data.buttons, PAD_BTN_CROSS);
  EXPECT_EQ(records[2].checksum, 0xbbbbu);
}

}  // namespace
