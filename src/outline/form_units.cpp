/*
 * Converts between thousandths of an inch and pixels by way of the character cell, and between
 * thousandths and decimal text.
 */
#include "outline/form_units.h"

#include <algorithm>
#include <cstdlib>

#include "base/format.h"
#include "base/text.h"

namespace parlotte {
namespace {

constexpr int kThousandths = 1000;
constexpr int kDecimals = 3;
constexpr int kCellsAcross = 10;
constexpr int kCellsDown = 6;
// A value above these takes no further digit, and no further decimal place.
constexpr int64_t kLargestBeforeDigit = 214748353;
// Both limits keep results within 32 bits: 214748353 followed by a 9 gives 2147483539, and
// 214748363 times ten gives 2147483630.
constexpr int64_t kLargestBeforePlace = 214748363;

// A cell of 8 by 16 gives 80 pixels across and 96 down.
int64_t PixelsPerInch(Axis axis, SIZE cell) {
  return axis == Axis::kVertical ? kCellsDown * cell.cy : kCellsAcross * cell.cx;
}

int32_t DivideRounded(int64_t dividend, int64_t divisor) {
  if (divisor <= 0) return 0;
  // Half the divisor is added away from zero before the division cuts off: 2500 by 1000 gives 3,
  // and -2500 gives -3.
  return (dividend + (dividend < 0 ? -divisor : divisor) / 2) / divisor;
}

}  // namespace

int WndInchesToPixels(int32_t thousandths, Axis axis, SIZE cell) {
  return DivideRounded(thousandths * PixelsPerInch(axis, cell), kThousandths);
}

int32_t WndPixelsToInches(int pixels, Axis axis, SIZE cell) {
  return DivideRounded(int64_t{pixels} * kThousandths, PixelsPerInch(axis, cell));
}

// Every digit counts toward the limits, those that are then dropped too.
std::optional<int32_t> WndParseInches(std::string_view text, int decimals) {
  const bool isNegative = ConsumePrefix(text, "-");
  int64_t value = 0;
  std::optional<int> places{};  // After the point, once there is one.
  for (const char c : text) {
    // A second point falls through to the digit test and fails. Text without digits reads as 0.
    if (c == '.' && !places) {
      places = 0;
      continue;
    }
    if (!IsDigit(c) || value > kLargestBeforeDigit) return std::nullopt;
    value = value * 10 + (c - '0');
    if (places) ++*places;
  }
  // With three decimals, "1.5" is 15 with one place and grows to 1500.
  for (int place = places.value_or(0); place < decimals; ++place) {
    if (value > kLargestBeforePlace) return std::nullopt;
    value *= 10;
  }
  // With three decimals, "1.23456" is 123456 with five places and shrinks to 1234.
  for (int place = places.value_or(0); place > decimals; --place) value /= 10;
  return isNegative ? -value : value;
}

std::optional<int32_t> WndParseInchesText(std::string_view text) {
  if (text.ends_with('"')) text.remove_suffix(1);
  return WndParseInches(text, kDecimals);
}

std::string WndFormatInches(int32_t thousandths) {
  // Widened first, since the lowest 32-bit number has no positive twin.
  const int64_t size = std::abs(int64_t{thousandths});
  std::string text =
      Format("%s%lu.%03d", thousandths < 0 ? "-" : "", size / kThousandths, size % kThousandths);
  // At most two zeros go, so 2000 gives 2.0 and not a bare point.
  for (int place = 1; place < kDecimals && text.ends_with('0'); ++place) text.pop_back();
  return text + '"';
}

}  // namespace parlotte
