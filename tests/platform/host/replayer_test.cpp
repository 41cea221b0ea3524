/*
 * Asks a host::Replayer about frames that its recording leaves out. sparseReplay builds the
 * recording that the tests share, with entries for frames 2, 3 and 6 only, and each test then
 * queries a fresh replayer by frame number. A fresh one matters because taking events uses them
 * up, while pads and checksums can be asked for again.
 */
#include "host/replayer.h"

#include <gtest/gtest.h>

#include "console/host.h"
#include "console/sysutil.h"

namespace {

host::FrameRecord record(uint64_t number, std::optional<uint32_t> checksum, uint16_t buttons,
                         std::vector<uint64_t> events = {}) {
  host::FrameRecord r;
  r.number = number;
  r.checksum = checksum;
  // Only port 0 is filled in, so the pad test can expect port 1 to be disconnected. The whole pad
  // is assigned before the buttons, since the other order would wipe them.
  r.pads[0] = {true, hostPadAtRest()};
  r.pads[0].data.buttons = buttons;
  r.events = std::move(events);
  return r;
}

host::Replayer sparseReplay() {
  host::Recording recording;
  recording.frames = {record(2, 0x22, PAD_BTN_UP, {SYSUTIL_MENU_OPEN}), record(3, std::nullopt, PAD_BTN_DOWN),
                      record(6, 0x66, 0, {SYSUTIL_EXIT_GAME})};
  recording.endFrame = 6;
  return host::Replayer(std::move(recording));
}

TEST(Replayer, PadsHoldFromTheLastRecordAtOrBefore) {
  host::Replayer replay = sparseReplay();
  // No value means no pad is connected yet. Frame 5 has no record and holds frame 3's buttons;
  // frame 9 is past the end and holds frame 6's, which are 0 on a connected pad.
  const std::pair<uint64_t, std::optional<uint16_t>> cases[] = {
      {0, std::nullopt}, {1, std::nullopt}, {2, PAD_BTN_UP}, {3, PAD_BTN_DOWN},
      {5, PAD_BTN_DOWN}, {6, 0},           {9, 0},
  };
  for (const auto& [after, buttons] : cases) {
    pad::PortRecords ports = replay.padsAfter(after);
    EXPECT_EQ(ports[0].connected, buttons.has_value()) << after;
    if (buttons) {
      EXPECT_EQ(ports[0].data.buttons, *buttons) << after;
    }
    EXPECT_FALSE(ports[1].connected) << after;
  }
}

TEST(Replayer, EventsComeOnceAtTheirFrame) {
  host::Replayer replay = sparseReplay();
  EXPECT_TRUE(replay.takeEventsAfter(1).empty());
  EXPECT_EQ(replay.takeEventsAfter(2), std::vector<uint64_t>{SYSUTIL_MENU_OPEN});
  EXPECT_TRUE(replay.takeEventsAfter(2).empty());  // a second check in the same frame
  EXPECT_TRUE(replay.takeEventsAfter(4).empty());  // no record of its own
  EXPECT_EQ(replay.takeEventsAfter(6), std::vector<uint64_t>{SYSUTIL_EXIT_GAME});
}

TEST(Replayer, ChecksEachRecordedChecksum) {
  host::Replayer replay = sparseReplay();
  struct {
    uint64_t number;
    uint32_t checksum;
    host::Replayer::Verdict verdict;
  } cases[] = {
      {1, 0x11, host::Replayer::Verdict::Unchecked},  // no record
      {2, 0x22, host::Replayer::Verdict::Match},
      {2, 0x23, host::Replayer::Verdict::Mismatch},
      {3, 0x99, host::Replayer::Verdict::Unchecked},  // recorded without a checksum
      {6, 0x66, host::Replayer::Verdict::Match},
      {7, 0x66, host::Replayer::Verdict::PastEnd},
  };
  for (const auto& c : cases) {
    uint32_t expected = 0;
    EXPECT_EQ(replay.check(c.number, c.checksum, &expected), c.verdict) << c.number;
    // No checksum is worked out for a frame the check would not compare.
    EXPECT_EQ(replay.checks(c.number), c.verdict != host::Replayer::Verdict::Unchecked) << c.number;
    // The one mismatching row gives 0x23 for frame 2, so the recorded 0x22 must come back through
    // expected.
    if (c.verdict == host::Replayer::Verdict::Mismatch) {
      EXPECT_EQ(expected, 0x22u);
    }
  }
}

}  // namespace
