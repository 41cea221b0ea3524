// Base64 (RFC 4648, with padding) for the bytes a recording carries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

std::string base64Encode(const std::vector<uint8_t>& bytes);

// Null for anything that is not canonical base64: wrong length, characters
// outside the alphabet, padding in the middle, or stray bits.
std::optional<std::vector<uint8_t>> base64Decode(std::string_view text);

}  // namespace host
