/*
 * Turns the key file's text into bindings laid over a base set, one line at a time. applyKeyFile
 * bounds and splits the text, parseLine gives either a binding or the message for a problem, and
 * bind puts the binding in place. A bad line adds a problem and leaves the bindings as they were.
 * Line numbers count blank, comment and skipped lines too, and so match the file.
 */
#include "pad/key_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <utility>
#include <variant>

namespace pad {

namespace {

constexpr size_t kQuotedMaxBytes = 40;

std::string_view trim(std::string_view text) {
  const char* space = " \t\r";
  size_t first = text.find_first_not_of(space);
  // Blank text must leave here: substr from npos would throw.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Outside text as a message may show it: printable ASCII only, shortened.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text.substr(0, kQuotedMaxBytes)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  if (text.size() > kQuotedMaxBytes) out += "...";
  return out + "\"";
}

// What one line binds: a key to an action, or to nothing (null).
struct LineBinding {
  SDL_Scancode key;
  const PadAction* action;
  double deflection;
};

// Splits a trailing "N%" off the action; 0 when there is none, -1 when it
// is not a whole number from 1 to 100.
int takePercent(std::string_view* action) {
  if (action->empty() || action->back() != '%') return 0;
  // The number starts after the last space: "right stick up 60%" splits into "60" and "right stick
  // up".
  size_t space = action->find_last_of(" \t");
  std::string_view number = action->substr(space == std::string_view::npos ? 0 : space + 1);
  number.remove_suffix(1);
  *action = trim(action->substr(0, action->size() - number.size() - 1));
  int percent = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), percent);
  // Parsing must reach the end of the number: "60.5%" stops at the point and "60 %" has no digits
  // after its last space, so both give -1.
  bool whole = error == std::errc() && end == number.data() + number.size() && !number.empty();
  return whole && percent >= 1 && percent <= 100 ? percent : -1;
}

std::variant<LineBinding, std::string> parseLine(std::string_view line, std::span<const SDL_Scancode> reserved) {
  size_t equals = line.find('=');
  if (equals == std::string_view::npos) return "expected KEY = ACTION, found " + quoted(line);
  std::string_view keyName = trim(line.substr(0, equals));
  std::string_view actionName = trim(line.substr(equals + 1));
  // SDL needs a null-terminated string, which a view into the line is not.
  SDL_Scancode key = keyName.empty() ? SDL_SCANCODE_UNKNOWN : SDL_GetScancodeFromName(std::string(keyName).c_str());
  if (key == SDL_SCANCODE_UNKNOWN) return "unknown key " + quoted(keyName);
  if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) {
    return std::string(SDL_GetScancodeName(key)) + " is kept by the window and cannot be bound";
  }
  int percent = takePercent(&actionName);
  if (percent < 0) return "a stick's push is a whole percentage from 1% to 100%";
  std::string lower(actionName);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (lower == "none") {
    if (percent > 0) return "\"none\" takes no percentage";
    return LineBinding{key, nullptr, 0.0};
  }
  const PadAction* action = findPadAction(actionName);
  if (!action) return "unknown action " + quoted(actionName);
  if (percent > 0 && action->stick == Stick::None) return std::string(action->name) + " is a button and takes no percentage";
  // 60% gives 0.6; with no percentage a right stick direction gets 0.4, while left stick
  // directions and buttons get 1.0.
  double deflection = percent > 0 ? percent / 100.0 : action->stick == Stick::Right ? kRightStickKeyDeflection : 1.0;
  return LineBinding{key, action, deflection};
}

void bind(KeyBindings& bindings, const LineBinding& line) {
  // Only this key's old binding goes: over the default keys, "Space = Cross" leaves X as Cross
  // too. For "none" nothing is added, which leaves the key unbound.
  std::erase_if(bindings, [&](const KeyBinding& b) { return b.scancode == line.key; });
  if (line.action) bindings.push_back({line.key, line.action, line.deflection});
}

}  // namespace

KeyFileResult applyKeyFile(std::string_view text, KeyBindings base, std::span<const SDL_Scancode> reserved) {
  KeyFileResult result{std::move(base), {}};
  if (text.size() > kKeyFileMaxBytes) {
    result.problems.push_back({0, "longer than " + std::to_string(kKeyFileMaxBytes / 1024) +
                                      " KiB; only the start is read"});
    // The cut then moves back to the last line break; if the first 16 KiB hold none, no line is
    // read.
    text = text.substr(0, kKeyFileMaxBytes);
    // A line cut short is not a line.
    text = text.substr(0, text.find_last_of('\n') == std::string_view::npos ? 0 : text.find_last_of('\n') + 1);
  }
  std::map<SDL_Scancode, int> boundOnLine;
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    // Measured before trimming, so outer spaces and a carriage return count, and an overlong
    // comment is reported too.
    if (raw.size() > kKeyFileMaxLineBytes) {
      result.problems.push_back({number, "line longer than " + std::to_string(kKeyFileMaxLineBytes) + " bytes"});
      continue;
    }
    std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') continue;
    auto parsed = parseLine(line, reserved);
    if (const std::string* problem = std::get_if<std::string>(&parsed)) {
      result.problems.push_back({number, *problem});
      continue;
    }
    const LineBinding& binding = std::get<LineBinding>(parsed);
    // The first valid line for a key wins, "none" included; emplace keeps that line's number for
    // the message. A line that failed to parse made no entry, so a later one may still bind its
    // key.
    auto [seen, fresh] = boundOnLine.emplace(binding.key, number);
    if (!fresh) {
      result.problems.push_back({number, std::string(SDL_GetScancodeName(binding.key)) + " is bound on line " +
                                             std::to_string(seen->second) + " already"});
      continue;
    }
    bind(result.bindings, binding);
  }
  return result;
}

}  // namespace pad
