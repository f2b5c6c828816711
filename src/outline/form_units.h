// Positions and sizes of items are thousandths of an inch, where an inch is ten character cells
// across and six down.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace parlotte {

enum class Axis { kHorizontal, kVertical };

// Both round halves away from zero.
int WndInchesToPixels(int32_t thousandths, Axis axis, SIZE cell);
int32_t WndPixelsToInches(int pixels, Axis axis, SIZE cell);

inline SIZE WndInchesToPixels(SIZE thousandths, SIZE cell) {
  return {WndInchesToPixels(thousandths.cx, Axis::kHorizontal, cell),
          WndInchesToPixels(thousandths.cy, Axis::kVertical, cell)};
}
inline SIZE WndPixelsToInches(SIZE pixels, SIZE cell) {
  return {WndPixelsToInches(pixels.cx, Axis::kHorizontal, cell),
          WndPixelsToInches(pixels.cy, Axis::kVertical, cell)};
}

// Reads a decimal number as a count of its last place; further places are dropped.
std::optional<int32_t> WndParseInches(std::string_view text, int decimals);
// Reads inches, with or without the inch mark, as thousandths.
std::optional<int32_t> WndParseInchesText(std::string_view text);

// Gives 1.5" for 1500.
std::string WndFormatInches(int32_t thousandths);

}  // namespace parlotte
