// Waiting for another thread without going to sleep at once: a thread woken
// from sleep starts late (some 70 microseconds on a virtual machine), which
// is longer than many of the waits between the game's steps and the GPU's.
// So a thread that expects work soon first watches for it for a while.
#pragma once

#include <chrono>
#include <thread>

namespace gpu {

constexpr std::chrono::microseconds kSpinLimit{250};

// True as soon as `ready()` is; false once `limit` has passed without.
template <typename Ready>
bool spinUntil(Ready ready, std::chrono::microseconds limit = kSpinLimit) {
  const auto start = std::chrono::steady_clock::now();
  for (unsigned i = 1;; ++i) {
    if (ready()) return true;
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
    if (i % 64 == 0 && std::chrono::steady_clock::now() - start >= limit) return false;
  }
}

}  // namespace gpu
