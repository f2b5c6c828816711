// The named colours, by the LIST values of the colour attributes.
#pragma once

#include <cstdint>
#include <optional>

namespace parlotte {

// Colour values that are not RGB.
inline constexpr uint32_t kSystemWindowColorValue = 0x10000000;
inline constexpr uint32_t kSystemTextColorValue = 0x20000000;
inline constexpr uint32_t kDefaultColorValue = 0x30000000;
inline constexpr uint32_t kSystemFrameColorValue = 0x50000000;

// 0x00BBGGRR or one of the values above. An index without a name gives the default colour.
uint32_t ColorIndexToRgb(uint16_t index);
// The first index that names the colour; nothing for a colour that has no name.
std::optional<uint16_t> ColorRgbToIndex(uint32_t color);

// The place of an index among the 16 basic colours of the colour choice dialog, whose entries lie
// two apart. An index that is not a basic colour gives kNotBasicColorOrder.
inline constexpr uint16_t kNotBasicColorOrder = 1;
uint16_t ColorIndexToOrder(uint16_t index);

}  // namespace parlotte
