#include "outline/form_units.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "base/format.h"
#include "base/text.h"

namespace parlotte {
namespace {

constexpr int kThousandths = 1000;
constexpr int kDecimals = 3;
constexpr int kCellsAcross = 10;
constexpr int kCellsDown = 6;
constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();

int64_t PixelsPerInch(Axis axis, SIZE cell) {
  return axis == Axis::kVertical ? kCellsDown * cell.cy : kCellsAcross * cell.cx;
}

int32_t DivideRounded(int64_t dividend, int64_t divisor) {
  if (divisor <= 0) return 0;
  return (dividend + (dividend < 0 ? -divisor : divisor) / 2) / divisor;
}

}  // namespace

int WndInchesToPixels(int32_t thousandths, Axis axis, SIZE cell) {
  return DivideRounded(thousandths * PixelsPerInch(axis, cell), kThousandths);
}

int32_t WndPixelsToInches(int pixels, Axis axis, SIZE cell) {
  return DivideRounded(int64_t{pixels} * kThousandths, PixelsPerInch(axis, cell));
}

std::optional<int32_t> WndParseInches(std::string_view text, int decimals) {
  const bool isNegative = ConsumePrefix(text, "-");
  const size_t point = std::min(text.find('.'), text.size());
  std::string fraction(text.substr(std::min(point + 1, text.size())));
  if (!std::ranges::all_of(fraction, IsDigit)) return std::nullopt;
  fraction.resize(decimals, '0');

  int64_t value = 0;
  for (const char digit : std::string(text.substr(0, point)) + fraction) {
    value = value * 10 + (digit - '0');
    if (!IsDigit(digit) || value > kLargest) return std::nullopt;
  }
  return isNegative ? -value : value;
}

std::optional<int32_t> WndParseInchesText(std::string_view text) {
  if (text.ends_with('"')) text.remove_suffix(1);
  return WndParseInches(text, kDecimals);
}

std::string WndFormatInches(int32_t thousandths) {
  const int64_t size = std::abs(int64_t{thousandths});
  std::string text =
      Format("%s%lu.%03d", thousandths < 0 ? "-" : "", size / kThousandths, size % kThousandths);
  for (int place = 1; place < kDecimals && text.ends_with('0'); ++place) text.pop_back();
  return text + '"';
}

}  // namespace parlotte
