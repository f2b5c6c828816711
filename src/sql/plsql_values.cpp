/*
 * Turns a list of values into the byte block that an array argument travels in, and such a block
 * back into values. PlsqlArrayBlock writes the header, the lengths and the elements in one pass.
 * PlsqlReadArrayBlock checks the header and the total size first, then has ReadElement decode one
 * element after the other. A date that comes back takes a detour through text: PlsqlDateToText
 * spells out its 7 bytes, and TextToDate parses the result.
 */
#include "sql/plsql_values.h"

#include <cstring>

#include "base/format.h"
#include "support/formats/value_conversion.h"

namespace parlotte {
namespace {

constexpr int16_t kNullLength = -1;
constexpr size_t kNumberSize = NumberValue::kSize;
constexpr size_t kDoubleSize = sizeof(double);
constexpr size_t kHeaderSize = 8;  // type, element size, count
constexpr size_t kLengthSize = 2;
constexpr uint32_t kMostElements = 1 << 20;
// Must match the text that PlsqlDateToText writes, because ReadElement parses that text with this
// picture.
constexpr char kDatePicture[] = "yyyy-MM-dd-hhhh.mm.ss.mmmmmm";

// The 7 bytes of a date: century and year each plus 100, month, day, and hour, minute and second
// each plus 1.
enum DateByte { kCentury, kYear, kMonth, kDay, kHour, kMinute, kSecond };
constexpr int kExcess = 100;
constexpr int kLastMonth = 12, kLastDay = 31, kLastHour = 24, kLastMinute = 59;

uint16_t TypeCode(DbParameterKind kind) {
  switch (kind) {
    case DbParameterKind::kNumber: return 11;
    case DbParameterKind::kString: return 2;
    case DbParameterKind::kDateTime: return 12;
    case DbParameterKind::kUnknown: break;
  }
  return 0;
}

void PutWord(std::string& block, uint16_t word) {
  block += static_cast<char>(word & 0xFF);
  block += static_cast<char>(word >> 8);
}

void PutLong(std::string& block, uint32_t value) {
  PutWord(block, value & 0xFFFF);
  PutWord(block, value >> 16);
}

// Lowest byte first, as PutWord writes: the bytes 2C 01 give 0x012C, which is 300. The caller
// makes sure that the bytes lie within the block; size may be 4 at most.
uint32_t Read(std::string_view block, size_t at, size_t size) {
  uint32_t value = 0;
  for (size_t i = 0; i < size; ++i) value |= static_cast<uint8_t>(block[at + i]) << (8 * i);
  return value;
}

std::optional<DbValue> ReadElement(std::string_view bytes, DbParameterKind kind) {
  switch (kind) {
    case DbParameterKind::kNumber: {
      if (bytes.size() < kDoubleSize) return std::nullopt;
      double number = 0;
      // The element starts wherever its slot falls in the block, so it may not be aligned for a
      // double; hence the copy.
      std::memcpy(&number, bytes.data(), kDoubleSize);
      return NumFromDouble(number);
    }
    case DbParameterKind::kDateTime: {
      if (bytes.size() < kPlsqlDateSize) return std::nullopt;
      const auto* first = reinterpret_cast<const uint8_t*>(bytes.data());
      const std::string text =
          PlsqlDateToText(std::span<const uint8_t, kPlsqlDateSize>(first, kPlsqlDateSize));
      const auto date = TextToDate(text, {.code = FormatCode::kPicture, .picture = kDatePicture});
      // Bytes that give no date do not reject the block: the element becomes a date that holds a
      // default NumberValue.
      return DbDate{text.empty() || !date ? NumberValue() : date.value};
    }
    case DbParameterKind::kString: return std::string(bytes);
    case DbParameterKind::kUnknown: break;
  }
  return std::nullopt;
}

}  // namespace

std::string PlsqlArrayBlock(DbParameterKind kind, size_t elementSize,
                            std::span<const DbValue> elements) {
  std::string block;
  PutWord(block, TypeCode(kind));
  PutWord(block, static_cast<uint16_t>(elementSize));
  PutLong(block, static_cast<uint32_t>(elements.size()));
  // All lengths come before the first element, so the elements gather here and are appended at the
  // end.
  std::string data;
  for (const DbValue& element : elements) {
    // The slot starts out as zeros, so a NULL or a short text still fills its whole size and the
    // next element is found by multiplication.
    std::string bytes(elementSize, '\0');
    int16_t length = kNullLength;
    if (!DbIsNull(element)) {
      if (kind == DbParameterKind::kString) {
        const std::string text = DbToText(element);
        length = static_cast<int16_t>(std::min(text.size(), elementSize));
        bytes.replace(0, length, text, 0, length);
      } else {
        const NumberValue number =
            kind == DbParameterKind::kNumber ? DbToNumber(element) : DbToDate(element);
        length = static_cast<int16_t>(kNumberSize);
        bytes.replace(0, kNumberSize, reinterpret_cast<const char*>(number.bytes().data()),
                      kNumberSize);
      }
    }
    PutWord(block, static_cast<uint16_t>(length));
    data += bytes;
  }
  return block + data;
}

std::optional<std::vector<DbValue>> PlsqlReadArrayBlock(std::string_view block,
                                                        DbParameterKind kind) {
  if (block.size() < kHeaderSize || Read(block, 0, 2) != TypeCode(kind)) return std::nullopt;
  const size_t elementSize = Read(block, 2, 2);
  const uint32_t count = Read(block, 4, 4);
  // The count is capped before anything is read by it. The size must cover a length and a full
  // slot for NULL elements too: three elements of 8 bytes need 8 + 3 * (2 + 8) = 38 bytes.
  if (count > kMostElements || block.size() < kHeaderSize + count * (kLengthSize + elementSize)) {
    return std::nullopt;
  }
  std::vector<DbValue> elements;
  const size_t data = kHeaderSize + count * kLengthSize;
  for (uint32_t i = 0; i < count; ++i) {
    const auto length = static_cast<int16_t>(Read(block, kHeaderSize + i * kLengthSize, 2));
    if (length == kNullLength) {
      elements.emplace_back();
      continue;
    }
    // A length beyond the slot is cut to it, and a negative one other than -1 counts as 0. That
    // gives an empty string, but a Number or Date/Time that is too short rejects the whole block.
    const size_t size = std::min<size_t>(std::max<int16_t>(length, 0), elementSize);
    const std::optional<DbValue> element =
        ReadElement(block.substr(data + i * elementSize, size), kind);
    if (!element) return std::nullopt;
    elements.push_back(*element);
  }
  return elements;
}

std::string PlsqlDateToText(std::span<const uint8_t, kPlsqlDateSize> date) {
  // The subtraction is done in int, so a byte of 0 gives -1 and fails the range checks below
  // instead of wrapping to 255.
  const auto part = [&](DateByte byte, int excess) { return date[byte] - excess; };
  const int month = date[kMonth], day = date[kDay];
  const int hour = part(kHour, 1), minute = part(kMinute, 1), second = part(kSecond, 1);
  if (month < 1 || month > kLastMonth || day < 1 || day > kLastDay || hour < 0 ||
      hour > kLastHour || minute < 0 || minute > kLastMinute || second < 0 ||
      second > kLastMinute) {
    return "";
  }
  const auto twoDigits = [&](DateByte byte) {
    return date[byte] < kExcess ? std::string("00") : Format("%02d", part(byte, kExcess));
  };
  // The bytes 119, 194, 5, 31, 15, 31, 1 give 1994-05-31-14.30.00: 119 - 100 = 19, 194 - 100 = 94,
  // 15 - 1 = 14, 31 - 1 = 30 and 1 - 1 = 0. They hold no fraction of a second, so it is written as
  // zeros.
  return Format("%s%s-%02d-%02d-%02d.%02d.%02d.000000", twoDigits(kCentury), twoDigits(kYear),
                month, day, hour, minute, second);
}

}  // namespace parlotte
