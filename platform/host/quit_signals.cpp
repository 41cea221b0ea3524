#include "host/quit_signals.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace host {

namespace {

std::atomic<bool> quitSignalled{false};
// A handler could deadlock on a lock held by the thread it interrupted.
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onQuitSignal(int) { quitSignalled.store(true); }

// Catches the signal unless it was ignored when the process started: that
// was asked for by whoever started it (`nohup`, a script's background job).
void catchUnlessIgnored(int number, const struct sigaction& action) {
  struct sigaction current {};
  if (sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) return;
  sigaction(number, &action, nullptr);
}

}  // namespace

void installQuitSignals() {
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_RESTART;  // the next one takes the default action
  for (int number : {SIGINT, SIGTERM, SIGHUP}) catchUnlessIgnored(number, action);
}

bool takeQuitSignal() { return quitSignalled.exchange(false); }

bool quitSignalPending() { return quitSignalled.load(); }

}  // namespace host
