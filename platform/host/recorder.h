// Turns what happens in a run into frame records: the pads at each poll,
// the events at each check and the checksum of each presented frame. A
// record is complete when the next frame is presented, or at the end.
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
  void presented(uint32_t checksum);

  // Hands over the last record; the number of frames presented.
  uint64_t finish();

 private:
  Sink sink_;
  FrameRecord pending_;
  bool finished_ = false;
};

}  // namespace host
