/*
 * Builds small PNG byte strings by hand and compares what repairChunkCrcs and repairedCopy make of
 * them with the expected bytes. The right CRCs are written out as literals, so the expectations do
 * not lean on the code under test.
 */
#include "png_chunk_crcs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

const Bytes kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// One chunk with the CRC given.
Bytes chunk(const std::string& type, const Bytes& data, uint32_t crc) {
  Bytes bytes;
  for (int shift : {24, 16, 8, 0}) bytes.push_back(uint8_t(data.size() >> shift));
  for (char c : type) bytes.push_back(uint8_t(c));
  bytes.insert(bytes.end(), data.begin(), data.end());
  for (int shift : {24, 16, 8, 0}) bytes.push_back(uint8_t(crc >> shift));
  return bytes;
}

Bytes join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The header of a 1x1 8-bit RGBA image and the end, with their known CRCs.
const Bytes kHeaderData = {0, 0, 0, 1, 0, 0, 0, 1, 8, 6, 0, 0, 0};
const Bytes kHeader = chunk("IHDR", kHeaderData, 0x1f15c489);
const Bytes kEnd = chunk("IEND", {}, 0xae426082);
const Bytes kStaleHeader = chunk("IHDR", kHeaderData, 0x01020304);
const Bytes kStaleEnd = chunk("IEND", {}, 0);

struct Case {
  const char* name;
  Bytes input;
  Bytes expected;
};

TEST(PngChunkCrcs, EveryWholeChunkGetsTheCrcOfItsTypeAndData) {
  Bytes cut = join({kSignature, kStaleHeader, kStaleEnd});
  // Leaves the end chunk 11 of its 12 bytes, so the walk ends at its loop condition.
  cut.pop_back();
  // A length that claims more than the bytes hold, then what follows.
  Bytes overlong = join({kSignature, kStaleHeader, chunk("IDAT", {1, 2}, 7)});
  // Raises the lowest byte of the IDAT's length from 2 to 9. Only 47 - 33 - 12 = 2 data bytes are
  // there, so the walk returns at this chunk, after it has repaired the header.
  overlong[kSignature.size() + kStaleHeader.size() + 3] = 9;
  Bytes overlongRepaired = overlong;
  std::copy(kHeader.begin(), kHeader.end(), overlongRepaired.begin() + kSignature.size());
  const Case cases[] = {
      {"right already", join({kSignature, kHeader, kEnd}), join({kSignature, kHeader, kEnd})},
      {"stale", join({kSignature, kStaleHeader, kStaleEnd}), join({kSignature, kHeader, kEnd})},
      {"the last chunk cut short", cut, join({kSignature, kHeader, Bytes(kStaleEnd.begin(), kStaleEnd.end() - 1)})},
      {"a length past the end", overlong, overlongRepaired},
      {"the signature only", kSignature, kSignature},
      {"shorter than a signature", {0x89, 'P'}, {0x89, 'P'}},
      {"nothing", {}, {}},
  };
  for (const Case& c : cases) {
    Bytes bytes = c.input;
    fuzzing::repairChunkCrcs(bytes);
    EXPECT_EQ(bytes, c.expected) << c.name;
    // The last four inputs shrink from 47 bytes to 8, 2 and 0, so bytes left in the shared buffer
    // by the call before would show here.
    EXPECT_EQ(fuzzing::repairedCopy(c.input.data(), c.input.size()), c.expected) << c.name;
  }
}

}  // namespace
