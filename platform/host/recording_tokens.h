// The words of a recording's lines: pad records, checksums, event codes and
// data-folder paths, each written and read back exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "pad/host_pads.h"

namespace host {

// "-" for a port with no pad, else "BBBB,LH,LV,RH,RV": the buttons in four
// hex digits, the sticks 0..255 in decimal.
std::string formatPad(const pad::PortRecord& record);
std::optional<pad::PortRecord> parsePad(std::string_view token);

// Hex numbers: checksums in eight digits, event codes in at least four.
std::string formatChecksum(uint32_t checksum);
std::string formatEvent(uint64_t code);
std::optional<uint64_t> parseHex(std::string_view token, size_t maxDigits);

// A decimal number within [0, max].
std::optional<uint64_t> parseDecimal(std::string_view token, uint64_t max);

// Paths with every byte outside [A-Za-z0-9._~/-] as %XX, so that a path
// is one word whatever it holds.
std::string encodePath(std::string_view path);
std::optional<std::string> decodePath(std::string_view token);

}  // namespace host
