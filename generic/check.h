// Assertions that stay on in every build: the framework's start-up steps,
// flips and image decoding stop the program on failure, Release or not.
#pragma once

#include <cstdio>
#include <cstdlib>

// Prints the standard assertion report (file, line, function, condition)
// to the error stream and aborts.
[[noreturn]] inline void genericassertfail(const char* condition, const char* file, int line,
                                           const char* function) {
  std::fprintf(stderr, "%s:%d: %s: Assertion `%s' failed.\n", file, line, function, condition);
  std::fflush(stderr);
  std::abort();
}

#define GENERIC_ASSERT(condition)                                         \
  ((condition) ? static_cast<void>(0)                                     \
               : genericassertfail(#condition, __FILE__, __LINE__, __func__))
