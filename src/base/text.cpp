/*
 * Classifies, compares, trims, splits and parses texts that hold one byte per character. Case work
 * rests on two 256-entry tables built at compile time, which the comparisons read through ToLower,
 * so no locale plays a part. Trimming and splitting give views into the caller's text, which must
 * outlive them.
 */
#include "base/text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace parlotte {
namespace {

using CaseTable = std::array<char, 256>;

// Pairs with kSmallLetters by position, so a change to one needs its partner at the same place in
// the other: 0x9F stands opposite 0xFF.
constexpr std::string_view kCapitals =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ\x8A\x8C\x8E\x9F\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC"
    "\xCD\xCE\xCF\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD8\xD9\xDA\xDB\xDC\xDD\xDE";
constexpr std::string_view kSmallLetters =
    "abcdefghijklmnopqrstuvwxyz\x9A\x9C\x9E\xFF\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC"
    "\xED\xEE\xEF\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF8\xF9\xFA\xFB\xFC\xFD\xFE";
constexpr char kSharpS = '\xDF';  // The one letter without a capital.

constexpr CaseTable MakeCaseTable(std::string_view from, std::string_view to) {
  CaseTable table{};
  // Every code maps to itself first, so that digits, signs and unpaired letters pass through
  // unchanged.
  for (size_t code = 0; code < table.size(); ++code) table[code] = static_cast<char>(code);
  for (size_t i = 0; i < from.size(); ++i) table[static_cast<uint8_t>(from[i])] = to[i];
  return table;
}

constexpr CaseTable kToUpper = MakeCaseTable(kSmallLetters, kCapitals);
constexpr CaseTable kToLower = MakeCaseTable(kCapitals, kSmallLetters);

std::string Translate(std::string_view text, const CaseTable& table) {
  std::string out(text);
  // The cast keeps codes from 0x80 up from becoming negative indexes where char is signed.
  for (char& character : out) character = table[static_cast<uint8_t>(character)];
  return out;
}

}  // namespace

bool IsCharAlpha(char character) {
  // Only a paired letter differs between the tables; kSharpS maps to itself in both, so it needs
  // its own test.
  return ToUpper(character) != ToLower(character) || character == kSharpS;
}

bool IsCharAlphaNumeric(char character) { return IsCharAlpha(character) || IsDigit(character); }

char ToUpper(char character) { return kToUpper[static_cast<uint8_t>(character)]; }
char ToLower(char character) { return kToLower[static_cast<uint8_t>(character)]; }
std::string ToUpper(std::string_view text) { return Translate(text, kToUpper); }
std::string ToLower(std::string_view text) { return Translate(text, kToLower); }

int CompareIgnoringCase(std::string_view a, std::string_view b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    // Folding to small letters sets the order: "_" (0x5F) comes before "A", which counts as 0x61.
    const int order = static_cast<uint8_t>(ToLower(a[i])) - static_cast<uint8_t>(ToLower(b[i]));
    if (order != 0) return order;
  }
  return (a.size() > b.size()) - (a.size() < b.size());
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareIgnoringCase(a, b) == 0;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  // The substr stops at the text's end, so a text shorter than the prefix fails on size.
  return EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
  // With nothing but blanks the search gives npos, which substr would throw on; min turns it into
  // an empty result.
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
  // When nothing is left to keep, npos + 1 wraps to 0 and the result is empty.
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  return TrimEnd(TrimStart(text, characters), characters);
}

bool ConsumePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::string_view StrLastDot(std::string_view text) {
  const size_t dot = text.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    const size_t end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines = Split(text, '\n');
  // Split gives at least one piece, so back() is valid; an empty text ends up with no lines.
  if (lines.back().empty()) lines.pop_back();
  for (std::string_view& line : lines) {
    if (line.ends_with('\r')) line.remove_suffix(1);
  }
  return lines;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  // An empty pattern would match at 0 forever, so it leaves the text as it is. Replacements are
  // not searched again: "aaa" with "aa" to "a" gives "aa".
  while (!from.empty()) {
    const size_t found = text.find(from);
    if (found == std::string_view::npos) break;
    out.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return out.append(text);
}

std::optional<int64_t> ParseInteger(std::string_view text, int base) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base);
  // Parsing stops quietly at the first foreign character, so "12x" is caught by the end check, and
  // overflow by the error.
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return value;
}

int64_t LeadingInteger(std::string_view text) {
  text = TrimStart(text);
  ConsumePrefix(text, "+");
  int64_t value = 0;
  // A failed parse, overflow included, leaves value at 0.
  std::from_chars(text.begin(), text.end(), value);
  return value;
}

}  // namespace parlotte
