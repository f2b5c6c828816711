// Form units as application code has them: a Number of inches, with three decimals.
#pragma once

#include "outline/form_units.h"
#include "support/numbers/number.h"

namespace parlotte {

inline constexpr int kFormUnitDecimals = 3;

// The result is a 16-bit coordinate.
inline int16_t FormUnitsToPixels(const NumberValue& units, Axis axis, SIZE cell) {
  const int32_t thousandths = NumToLong(NumShift(units, kFormUnitDecimals));
  return static_cast<int16_t>(WndInchesToPixels(thousandths, axis, cell));
}

inline NumberValue PixelsToFormUnits(int pixels, Axis axis, SIZE cell) {
  return NumShift(NumFromInteger(WndPixelsToInches(pixels, axis, cell)), -kFormUnitDecimals);
}

}  // namespace parlotte
