/*
 * Keeps one open record that is filled in as the run goes on and passed to the sink when the next
 * frame begins; polls replace the pads, while events add up.
 */
#include "host/recorder.h"

namespace host {

Recorder::Recorder(Sink sink) : sink_(std::move(sink)) {}

void Recorder::polled(const pad::PortRecords& pads) { pending_.pads = pads; }

void Recorder::checked(const std::vector<uint64_t>& events) {
  pending_.events.insert(pending_.events.end(), events.begin(), events.end());
}

void Recorder::presented(uint32_t checksum) {
  // Must come first: the checksum belongs to the record that flipped() opens, not to the one it
  // hands over.
  flipped();
  pending_.checksum = checksum;
}

void Recorder::flipped() {
  sink_(pending_);
  // The ports hold their state until the next poll says otherwise.
  FrameRecord next;
  next.number = pending_.number + 1;
  next.pads = pending_.pads;
  pending_ = std::move(next);
}

void Recorder::drawn(uint64_t number, uint32_t checksum) {
  // A checksum that arrives after its record was handed over is dropped.
  if (number == pending_.number) pending_.checksum = checksum;
}

uint64_t Recorder::finish() {
  if (!finished_) sink_(pending_);
  finished_ = true;
  return pending_.number;
}

}  // namespace host
