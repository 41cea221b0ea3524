/*
 * Checks that SIGTERM is noted once and then gets its default action back, while SIGINT stays
 * caught.
 */
#include "host/quit_signals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(QuitSignals, ASignalIsNotedOnceAndTheNextOneIsNoLongerCaught) {
  host::installQuitSignals();
  EXPECT_FALSE(host::takeQuitSignal());
  std::raise(SIGTERM);
  EXPECT_TRUE(host::takeQuitSignal());
  EXPECT_FALSE(host::takeQuitSignal());
  struct sigaction current {};
  sigaction(SIGTERM, nullptr, &current);
  EXPECT_EQ(current.sa_handler, SIG_DFL);
  sigaction(SIGINT, nullptr, &current);
  EXPECT_NE(current.sa_handler, SIG_DFL);
  // Signal handlers belong to the whole process, so this one is removed for later tests.
  signal(SIGINT, SIG_DFL);
}

}  // namespace
