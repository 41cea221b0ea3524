// Fuzz target: any bytes as an embedded PNG image, its chunks' CRCs
// repaired first (png_chunk_crcs.h), so that the fuzzer's changes reach the
// decoder instead of its CRC check. The decoder stops the program on
// anything it cannot decode, as it must; here each stop is caught, so that
// the fuzzer goes on, and what it decodes is read whole.
// Memory errors, undefined behaviour, leaks and allocations larger than
// the fuzzer allows (scripts/fuzz.sh) are what count as findings.
#include <setjmp.h>
#include <signal.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/gpu_debug.h"
#include "fuzz_check.h"
#include "generic/texture.h"
#include "png_chunk_crcs.h"

namespace {

sigjmp_buf decodeStopped;

void onAbort(int) { siglongjmp(decodeStopped, 1); }

void readWhole(const Image& image) {
  FUZZ_CHECK(image.data != nullptr && image.width > 0 && image.height > 0);
  uint32_t sum = 0;
  for (uint64_t i = 0; i < uint64_t(image.width) * image.height; ++i) sum += image.data[i];
  // Keeps the reads.
  volatile uint32_t kept = sum;
  (void)kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  struct sigaction stop = {};
  struct sigaction previous = {};
  stop.sa_handler = onAbort;
  sigaction(SIGABRT, &stop, &previous);
  const std::vector<uint8_t>& png = fuzzing::repairedCopy(data, size);
  if (sigsetjmp(decodeStopped, 1) == 0) readWhole(loadPng(png.data(), png.size()));
  sigaction(SIGABRT, &previous, nullptr);
  // The images go into GPU memory, which is never freed otherwise.
  gpuResetForTests();
  return 0;
}
