// The process entry of every game executable. The program's own main is
// compiled as consolemain (console/entry.h); this main reads the command
// line, brings up the host around the console, then hands over.
#include <cstdio>
#include <cstdlib>
#include <variant>

#include "console/entry.h"
#include "console/program_identity.h"
#include "host/broken_pipes.h"
#include "host/help_text.h"
#include "host/options.h"
#include "host/session.h"

#undef main

int main(int argc, char** argv) {
  host::ignoreBrokenPipes();
  // The console's output is a terminal: each status line shows as it is
  // printed, also when it goes to a pipe or a log.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const host::ModeSize mode{programIdentity.modeWidth, programIdentity.modeHeight};
  host::ParseResult parsed = host::parseOptions(argc, argv, mode);
  if (const auto* error = std::get_if<host::OptionError>(&parsed)) {
    std::fprintf(stderr, "%s: %s\n", host::programNameOf(argc > 0 ? argv[0] : nullptr).c_str(),
                 error->message.c_str());
    return 2;
  }
  if (std::holds_alternative<host::HelpRequest>(parsed)) {
    std::fputs(host::helpText(host::programNameOf(argc > 0 ? argv[0] : nullptr), mode).c_str(), stdout);
    return 0;
  }
  if (int status = host::startSession(std::get<host::Options>(parsed), programIdentity); status != 0) return status;
  // Registered before the program registers its own exit handler, so that
  // one runs first and this one (completing the recording, closing the
  // window) last.
  std::atexit(host::finishSession);
  std::exit(consolemain(argc, argv));
}
