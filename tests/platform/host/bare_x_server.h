// An X server with no window manager for the length of a test: Xvfb,
// started on a free display number, ended with the test. Tests that need
// one are skipped where Xvfb is not installed.
#pragma once

#include <sys/types.h>

#include <string>

namespace hosttest {

class BareXServer {
 public:
  // Starts Xvfb with one screen of the given size; running() says whether
  // it came up.
  BareXServer(int width, int height);
  ~BareXServer();
  BareXServer(const BareXServer&) = delete;
  BareXServer& operator=(const BareXServer&) = delete;

  bool running() const { return !display_.empty(); }
  // ":N", for DISPLAY.
  const std::string& display() const { return display_; }

  static bool installed();

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace hosttest
