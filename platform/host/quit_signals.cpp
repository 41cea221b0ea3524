/*
 * The handler and the rest of the program share one atomic flag; taking it reads and clears it in
 * one step, so several signals before a take count as one.
 */
#include "host/quit_signals.h"

#include <atomic>
#include <csignal>

namespace host {

namespace {

std::atomic<bool> quitSignalled{false};
// A handler could deadlock on a lock held by the thread it interrupted.
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onQuitSignal(int) { quitSignalled.store(true); }

}  // namespace

void installQuitSignals() {
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_RESTART;  // the next one takes the default action
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool takeQuitSignal() { return quitSignalled.exchange(false); }

bool quitSignalPending() { return quitSignalled.load(); }

}  // namespace host
