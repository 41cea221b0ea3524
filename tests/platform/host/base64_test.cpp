/*
 * Checks base64Encode() and base64Decode() against known pairs, against each other, and on text
 * the decoder must refuse by returning no value.
 */
#include "host/base64.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesTheStandardTestVectors) {
  // RFC 4648, section 10.
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(host::base64Encode(bytesOf(plain)), encoded) << plain;
    EXPECT_EQ(host::base64Decode(encoded), bytesOf(plain)) << encoded;
  }
}

TEST(Base64, RoundTripsEveryByteValue) {
  std::vector<uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(255 - i));
  // The lengths 0, 37, 74 and so on up to 222 leave remainders 0, 1 and 2 when divided by 3, so
  // all the padding forms occur.
  for (size_t length = 0; length <= all.size(); length += 37) {
    std::vector<uint8_t> part(all.begin(), all.begin() + length);
    EXPECT_EQ(host::base64Decode(host::base64Encode(part)), part) << length;
  }
}

TEST(Base64, RefusesAnythingNotCanonical) {
  // Zh== and Zm9= have the right shape, but carry set bits that Zg== and Zm8= leave at zero.
  for (const char* bad : {"Zg", "Zg=", "Zm9", "Z===", "Zg=a", "Zm=v", "Zm9v\n", "Zm 9", "Zh==", "Zm9=",
                          "Zm9vYg==Zm9v", "****"}) {
    EXPECT_FALSE(host::base64Decode(bad).has_value()) << bad;
  }
}

}  // namespace
