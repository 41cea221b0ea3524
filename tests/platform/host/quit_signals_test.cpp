#include "host/quit_signals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

struct QuitSignal {
  const char* name;
  int number;
};

// Interrupted at the terminal, terminated, the terminal closed.
const QuitSignal kQuitSignals[] = {{"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};

sighandler_t handlerOf(int number) {
  struct sigaction current {};
  sigaction(number, nullptr, &current);
  return current.sa_handler;
}

TEST(QuitSignals, EachIsNotedOnceAndTheNextOneIsNoLongerCaught) {
  for (const QuitSignal& c : kQuitSignals) {
    host::installQuitSignals();
    // Raised without a handler, it would end the test here.
    ASSERT_NE(handlerOf(c.number), SIG_DFL) << c.name;
    EXPECT_FALSE(host::takeQuitSignal()) << c.name;
    std::raise(c.number);
    EXPECT_TRUE(host::takeQuitSignal()) << c.name;
    EXPECT_FALSE(host::takeQuitSignal()) << c.name;
    EXPECT_EQ(handlerOf(c.number), SIG_DFL) << c.name;
    // The others are still caught.
    for (const QuitSignal& other : kQuitSignals) {
      if (other.number == c.number) continue;
      EXPECT_NE(handlerOf(other.number), SIG_DFL) << c.name << ", " << other.name;
    }
  }
  for (const QuitSignal& c : kQuitSignals) signal(c.number, SIG_DFL);
}

// As `nohup` leaves SIGHUP, and a shell script SIGINT for a job it starts
// in the background: whoever started the game asked for it to go on.
TEST(QuitSignals, ASignalIgnoredFromTheStartStaysIgnored) {
  for (const QuitSignal& c : kQuitSignals) {
    signal(c.number, SIG_IGN);
    host::installQuitSignals();
    EXPECT_EQ(handlerOf(c.number), SIG_IGN) << c.name;
    std::raise(c.number);
    EXPECT_FALSE(host::takeQuitSignal()) << c.name;
    signal(c.number, SIG_DFL);
  }
  for (const QuitSignal& c : kQuitSignals) signal(c.number, SIG_DFL);
}

}  // namespace
