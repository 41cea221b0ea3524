#include <emscripten/threading.h>

#include <atomic>
#include <cstdint>
#include <cstdio>

#include "host/storage_sync.h"

extern "C" {
// web_host.js: copies the data folder into the browser's storage, in one
// transaction, then sets *state to 1 (or 2 when the storage failed) and
// wakes the waiting thread.
void webSyncStorage(std::atomic<int32_t>* state);
}

namespace host {

bool syncStorage() {
  std::atomic<int32_t> state{0};
  webSyncStorage(&state);
  // The game's thread waits, as a desktop's fsync does: the storage holds
  // the folder as it was when asked, since nothing writes meanwhile.
  while (state.load() == 0) emscripten_futex_wait(&state, 0, 100.0);
  return state.load() == 1;
}

}  // namespace host
