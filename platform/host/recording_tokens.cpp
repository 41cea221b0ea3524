/*
 * Converts between values and the words of a recording line. A parser takes the whole token or
 * returns nothing, and number fields go through parseHex and parseDecimal, which hold the rules
 * for digits and ranges. The formatted tokens contain no blanks, because the reader splits lines
 * on them.
 */
#include "host/recording_tokens.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "console/host.h"

namespace host {

namespace {

// Empty parts are kept, so '1,,2' gives three and parsePad can refuse the gap.
std::vector<std::string_view> splitCommas(std::string_view token) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t comma; (comma = token.find(',', start)) != std::string_view::npos; start = comma + 1) {
    parts.push_back(token.substr(start, comma - start));
  }
  parts.push_back(token.substr(start));
  return parts;
}

bool keptInPath(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '~' || c == '/' || c == '-';
}

}  // namespace

std::string formatPad(const pad::PortRecord& record) {
  if (!record.connected) return "-";
  const PadData& d = record.data;
  char text[40];
  std::snprintf(text, sizeof text, "%04x,%u,%u,%u,%u", d.buttons, unsigned{d.ANA_L_H},
                unsigned{d.ANA_L_V}, unsigned{d.ANA_R_H}, unsigned{d.ANA_R_V});
  return text;
}

std::optional<pad::PortRecord> parsePad(std::string_view token) {
  if (token == "-") return pad::PortRecord{};
  std::vector<std::string_view> parts = splitCommas(token);
  if (parts.size() != 5 || parts[0].size() != 4) return std::nullopt;
  auto buttons = parseHex(parts[0], 4);
  if (!buttons) return std::nullopt;
  uint16_t sticks[4];
  for (int i = 0; i < 4; ++i) {
    auto value = parseDecimal(parts[i + 1], 255);
    if (!value) return std::nullopt;
    sticks[i] = static_cast<uint16_t>(*value);
  }
  // Starts from a pad at rest, so that any field the token does not carry has its resting value.
  pad::PortRecord record{true, hostPadAtRest()};
  record.data.buttons = static_cast<uint16_t>(*buttons);
  record.data.ANA_L_H = sticks[0];
  record.data.ANA_L_V = sticks[1];
  record.data.ANA_R_H = sticks[2];
  record.data.ANA_R_V = sticks[3];
  return record;
}

std::string formatChecksum(uint32_t checksum) {
  char text[12];
  std::snprintf(text, sizeof text, "%08x", checksum);
  return text;
}

std::string formatEvent(uint64_t code) {
  char text[24];
  std::snprintf(text, sizeof text, "%04llx", static_cast<unsigned long long>(code));
  return text;
}

// from_chars takes no sign, blank or '0x' here and stops at the first character that is no digit.
// Comparing end with the token's end makes '12g' a refusal rather than 0x12.
std::optional<uint64_t> parseHex(std::string_view token, size_t maxDigits) {
  if (token.empty() || token.size() > maxDigits) return std::nullopt;
  uint64_t value = 0;
  auto [end, status] = std::from_chars(token.data(), token.data() + token.size(), value, 16);
  if (status != std::errc() || end != token.data() + token.size()) return std::nullopt;
  return value;
}

// A number too big for 64 bits gives an error status, so it is refused rather than wrapped round
// to something below max.
std::optional<uint64_t> parseDecimal(std::string_view token, uint64_t max) {
  if (token.empty()) return std::nullopt;
  uint64_t value = 0;
  auto [end, status] = std::from_chars(token.data(), token.data() + token.size(), value, 10);
  if (status != std::errc() || end != token.data() + token.size() || value > max) return std::nullopt;
  return value;
}

std::string encodePath(std::string_view path) {
  std::string token;
  // Unsigned, so that a byte above 0x7F still formats as two digits. A blank becomes %20 and '%'
  // itself %25.
  for (unsigned char c : path) {
    if (keptInPath(c)) {
      token += static_cast<char>(c);
    } else {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", c);
      token += escape;
    }
  }
  return token;
}

// Escapes can spell '/' and '.' too, so a path has to be judged after decoding, as the reader
// does.
std::optional<std::string> decodePath(std::string_view token) {
  std::string path;
  for (size_t i = 0; i < token.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(token[i]);
    if (c == '%') {
      // In 'a%20b' the '%' is at 1 and i ends at 3, so the loop goes on with 'b'. 'a%2' is one
      // digit short and is refused.
      auto byte = i + 2 < token.size() ? parseHex(token.substr(i + 1, 2), 2) : std::nullopt;
      if (!byte) return std::nullopt;
      path += static_cast<char>(*byte);
      i += 2;
    } else if (keptInPath(c)) {
      path += static_cast<char>(c);
    } else {
      return std::nullopt;
    }
  }
  return path;
}

}  // namespace host
