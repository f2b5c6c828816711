// The numbers that name outlines, their items and strings. Application code sees all three, and
// HITEMs and HSTRINGs are also stored in files.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace parlotte {

// Names a loaded outline: 4, 12, 20 and so on.
enum class OutlineSlot : uint16_t { kNone = 0 };

// Names a segment of an outline, by the offset of its descriptor in the outline block.
enum class SegmentId : uint16_t { kNone = 0 };

// A place in a segment, counted in steps of four bytes; 0 is none.
using Unit = uint16_t;

// An item: its segment in the high word and its record's unit in the low word. It has a meaning
// only with the outline that it came from.
struct HITEM {
  uint32_t value = 0;

  static constexpr HITEM At(SegmentId segment, Unit unit) {
    return {unit == 0 ? 0 : static_cast<uint32_t>(segment) << 16 | unit};
  }
  constexpr SegmentId segment() const { return static_cast<SegmentId>(value >> 16); }
  constexpr Unit unit() const { return static_cast<Unit>(value); }

  constexpr explicit operator bool() const { return unit() != 0; }
  constexpr auto operator<=>(const HITEM&) const = default;
};

// A string: its heap in the high word and an even handle in the low word. 0 is the empty string.
struct HSTRING {
  uint32_t value = 0;

  constexpr explicit operator bool() const { return value != 0; }
  constexpr auto operator<=>(const HSTRING&) const = default;
};

constexpr uint32_t Raw(HITEM item) { return item.value; }
constexpr uint32_t Raw(HSTRING string) { return string.value; }

}  // namespace parlotte

template <>
struct std::hash<parlotte::HITEM> {
  size_t operator()(parlotte::HITEM item) const noexcept { return item.value; }
};
