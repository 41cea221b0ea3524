// Plays a recording back: the pads each poll sees, the events each check
// delivers, and whether each presented frame came out as recorded.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/recording.h"

namespace host {

class Replayer {
 public:
  explicit Replayer(Recording recording);

  const Recording& recording() const { return recording_; }

  // The ports at a poll after `presented` frames: those of the last record
  // at or before that frame (no pad before the first record).
  pad::PortRecords padsAfter(uint64_t presented) const;

  // The events of the record of that frame, at the first check after it;
  // later checks before the next frame get none.
  std::vector<uint64_t> takeEventsAfter(uint64_t presented);

  enum class Verdict { Match, Unchecked, Mismatch, PastEnd };
  // Compares presented frame `number` with the recording; `expected` gets
  // the recorded checksum on a mismatch.
  Verdict check(uint64_t number, uint32_t checksum, uint32_t* expected) const;

  // Whether check() would compare presented frame `number` at all: false
  // for frames the recording holds no checksum of, so none is computed.
  bool checks(uint64_t number) const;

 private:
  const FrameRecord* recordAtOrBefore(uint64_t number) const;

  Recording recording_;
  std::optional<uint64_t> lastEventsTaken_;
};

}  // namespace host
