// Packing and unpacking of 16-bit and 32-bit values, and the number behind an enum.
#pragma once

#include <cstdint>
#include <type_traits>

namespace parlotte {

constexpr uint8_t LowByte(uint16_t value) { return static_cast<uint8_t>(value); }
constexpr uint8_t HighByte(uint16_t value) { return static_cast<uint8_t>(value >> 8); }
constexpr uint16_t LowWord(uint32_t value) { return static_cast<uint16_t>(value); }
constexpr uint16_t HighWord(uint32_t value) { return static_cast<uint16_t>(value >> 16); }
constexpr int16_t SignedLowWord(uint32_t value) { return static_cast<int16_t>(value); }

constexpr uint32_t MakeLong(uint16_t low, uint16_t high) { return low | uint32_t{high} << 16; }

template <typename Enum>
constexpr std::underlying_type_t<Enum> Raw(Enum value) {
  return static_cast<std::underlying_type_t<Enum>>(value);
}

}  // namespace parlotte
