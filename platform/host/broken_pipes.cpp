/*
 * Sets SIGPIPE to be ignored for the whole process through sigaction.
 */
#include "host/broken_pipes.h"

#include <csignal>

namespace host {

void ignoreBrokenPipes() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  sigaction(SIGPIPE, &action, nullptr);
}

}  // namespace host
