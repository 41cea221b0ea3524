/*
 * Asks the password database only when HOME is unset or empty, so HOME can override it.
 */
#include "host/home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace host {

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir ? user->pw_dir : ".";
}

}  // namespace host
