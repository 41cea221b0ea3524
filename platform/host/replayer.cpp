/*
 * Answers questions about a loaded recording by frame number. The lookups share one binary search,
 * which needs the records in strictly increasing order. Pads carry over a gap between records,
 * while events and checksums belong to the exact frame.
 */
#include "host/replayer.h"

#include <algorithm>
#include <deque>

namespace host {

Replayer::Replayer(Recording recording) : recording_(std::move(recording)) {}

pad::PortRecords Replayer::padsAfter(uint64_t presented) const {
  const FrameRecord* record = recordAtOrBefore(presented);
  return record ? record->pads : pad::PortRecords{};
}

std::vector<uint64_t> Replayer::takeEventsAfter(uint64_t presented) {
  // A repeated or earlier frame number gets nothing, and a frame counts as taken even when it has
  // no record.
  if (lastEventsTaken_ && *lastEventsTaken_ >= presented) return {};
  lastEventsTaken_ = presented;
  const FrameRecord* record = recordAtOrBefore(presented);
  if (!record || record->number != presented) return {};
  return record->events;
}

Replayer::Verdict Replayer::check(uint64_t number, uint32_t checksum, uint32_t* expected) const {
  if (number > recording_.endFrame) return Verdict::PastEnd;
  const FrameRecord* record = recordAtOrBefore(number);
  if (!record || record->number != number || !record->checksum) return Verdict::Unchecked;
  if (*record->checksum == checksum) return Verdict::Match;
  *expected = *record->checksum;
  return Verdict::Mismatch;
}

bool Replayer::checks(uint64_t number) const {
  if (number > recording_.endFrame) return true;  // the check reports the overrun
  const FrameRecord* record = recordAtOrBefore(number);
  return record && record->number == number && record->checksum;
}

const FrameRecord* Replayer::recordAtOrBefore(uint64_t number) const {
  const std::deque<FrameRecord>& frames = recording_.frames;
  // Finds the first record past number, then steps back: with records 0, 3 and 7, number 5 gives
  // record 3. The result is null when no record is at or before number.
  auto after = std::upper_bound(frames.begin(), frames.end(), number,
                                [](uint64_t n, const FrameRecord& r) { return n < r.number; });
  return after == frames.begin() ? nullptr : &*(after - 1);
}

}  // namespace host
