#include "base/code_page.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace parlotte {
namespace {

// The code page is Latin-1 but for these 32 characters. The five unassigned ones map to
// themselves, so that every text survives a round trip.
constexpr uint8_t kFirstSpecial = 0x80;
constexpr std::array<char16_t, 32> kSpecials = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t kLastAscii = 0x7F;
constexpr char32_t kLastLatin1 = 0xFF;
constexpr char32_t kLastTwoByte = 0x7FF;
constexpr char32_t kMalformed = 0xFFFD;

constexpr uint8_t kTwoByteLead = 0xC0;
constexpr uint8_t kThreeByteLead = 0xE0;
constexpr uint8_t kTrail = 0x80;
constexpr uint8_t kTrailMask = 0x3F;
constexpr int kTrailBits = 6;

bool IsSpecial(char32_t code) {
  return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size();
}

char Trail(char32_t bits) { return static_cast<char>(kTrail | (bits & kTrailMask)); }

void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint <= kLastAscii) {
    out += static_cast<char>(codePoint);
  } else if (codePoint <= kLastTwoByte) {
    out += {static_cast<char>(kTwoByteLead | codePoint >> kTrailBits), Trail(codePoint)};
  } else {
    out += {static_cast<char>(kThreeByteLead | codePoint >> 2 * kTrailBits),
            Trail(codePoint >> kTrailBits), Trail(codePoint)};
  }
}

char32_t TakeUtf8(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;

  char32_t codePoint = lead & (0xFF >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (static_cast<uint8_t>(text.front()) & ~kTrailMask) != kTrail) {
      return kMalformed;
    }
    codePoint = codePoint << kTrailBits | (text.front() & kTrailMask);
    text.remove_prefix(1);
  }
  return length > 1 && codePoint > kLastAscii ? codePoint : kMalformed;
}

// The high bit of each byte of a word.
constexpr uint64_t kHighBits = 0x8080808080808080;

// Most texts are plain ASCII, which reads the same in both, and is copied as it stands. They are
// looked at a word at a time.
size_t AsciiPrefix(std::string_view text) {
  size_t ascii = 0;
  for (uint64_t word = 0; ascii + sizeof word <= text.size(); ascii += sizeof word) {
    std::memcpy(&word, text.data() + ascii, sizeof word);
    if (word & kHighBits) break;
  }
  const auto* end = std::find_if(text.begin() + ascii, text.end(), [](char character) {
    return static_cast<uint8_t>(character) > kLastAscii;
  });
  return end - text.begin();
}

}  // namespace

char32_t AnsiToUnicode(char character) {
  const auto code = static_cast<uint8_t>(character);
  return IsSpecial(code) ? kSpecials[code - kFirstSpecial] : code;
}

std::optional<char> UnicodeToAnsi(char32_t codePoint) {
  if (codePoint <= kLastLatin1 && !IsSpecial(codePoint)) return static_cast<char>(codePoint);
  const auto* special = std::find(kSpecials.begin(), kSpecials.end(), codePoint);
  if (special == kSpecials.end()) return std::nullopt;
  return static_cast<char>(kFirstSpecial + (special - kSpecials.begin()));
}

// A text of a word or more is looked at in whole words, the last of which may overlap the one
// before it.
bool IsAscii(std::string_view text) {
  uint64_t word = 0;
  if (text.size() < sizeof word) return AsciiPrefix(text) == text.size();
  uint64_t bits = 0;
  for (size_t start = 0; start + sizeof word <= text.size(); start += sizeof word) {
    std::memcpy(&word, text.data() + start, sizeof word);
    bits |= word;
  }
  std::memcpy(&word, text.end() - sizeof word, sizeof word);
  return ((bits | word) & kHighBits) == 0;
}

std::string AnsiToUtf8(std::string_view text) {
  const size_t ascii = AsciiPrefix(text);
  std::string out(text.substr(0, ascii));
  if (ascii == text.size()) return out;
  out.reserve(text.size() + text.size() / 2);
  for (char character : text.substr(ascii)) AppendUtf8(out, AnsiToUnicode(character));
  return out;
}

std::string Utf8ToAnsi(std::string_view text) {
  const size_t ascii = AsciiPrefix(text);
  std::string out(text.substr(0, ascii));
  if (ascii == text.size()) return out;
  text.remove_prefix(ascii);
  out.reserve(out.size() + text.size());
  while (!text.empty()) out += UnicodeToAnsi(TakeUtf8(text)).value_or('?');
  return out;
}

namespace {
bool isDoubleByteMode = false;
}  // namespace

bool AppDoubleByteFlag() { return isDoubleByteMode; }

void AppSetDoubleByteFlag(bool isDoubleByte) { isDoubleByteMode = isDoubleByte; }

}  // namespace parlotte
