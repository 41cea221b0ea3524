// Turns what happens in a run into frame records: the pads at each poll,
// the events at each check and the checksum of each presented frame. A
// record is complete when the next frame is presented, or at the end; its
// frame's checksum may come after the frame is presented, up to then.
#pragma once

#include <functional>
#include <vector>

#include "host/recording.h"

namespace host {

class Recorder {
 public:
  using Sink = std::function<void(const FrameRecord&)>;
  explicit Recorder(Sink sink);

  void polled(const pad::PortRecords& pads);
  void checked(const std::vector<uint64_t>& events);
  // A frame presented, and its checksum known.
  void presented(uint32_t checksum);
  // A frame presented, its checksum to come through drawn().
  void flipped();
  // The checksum of presented frame `number`, if its record is still open.
  void drawn(uint64_t number, uint32_t checksum);

  // Hands over the last record; the number of frames presented.
  uint64_t finish();

 private:
  Sink sink_;
  FrameRecord pending_;
  bool finished_ = false;
};

}  // namespace host
