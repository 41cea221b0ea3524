/*
 * Forks and execs Xvfb with one end of a pipe as its -displayfd, waits until it writes its display
 * number, and keeps ":N" in display_. If the start fails, display_ stays empty; the destructor
 * ends and reaps the child.
 */
#include "bare_x_server.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace hosttest {

namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";

// Reads the line Xvfb writes once it accepts connections: its display number.
std::string readDisplayNumber(int fd) {
  std::string number;
  char c = 0;
  while (read(fd, &c, 1) == 1 && c != '\n') number += c;
  return number;
}

}  // namespace

bool BareXServer::installed() { return access(kXvfb, X_OK) == 0; }

BareXServer::BareXServer(int width, int height) {
  if (!installed()) return;
  int ready[2];
  if (pipe(ready) != 0) return;
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::string fd = std::to_string(ready[1]);
  pid_ = fork();
  if (pid_ == 0) {
    close(ready[0]);
    execl(kXvfb, kXvfb, "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  // The parent must drop its own write end: otherwise a child that dies without writing would
  // leave the read below waiting for an end of file.
  close(ready[1]);
  std::string number = pid_ > 0 ? readDisplayNumber(ready[0]) : "";
  close(ready[0]);
  if (!number.empty()) display_ = ":" + number;
}

BareXServer::~BareXServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
}

}  // namespace hosttest
