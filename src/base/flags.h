// A set of bits, each named by an enumerator whose value is its mask.
#pragma once

#include <initializer_list>
#include <type_traits>

namespace parlotte {

template <typename Enum>
class Flags {
 public:
  using Bits = std::underlying_type_t<Enum>;

  constexpr Flags() = default;
  constexpr Flags(Enum flag) : bits_(static_cast<Bits>(flag)) {}
  constexpr Flags(std::initializer_list<Enum> flags) {
    for (Enum flag : flags) Set(flag);
  }

  static constexpr Flags FromBits(Bits bits) { return static_cast<Enum>(bits); }

  constexpr Bits bits() const { return bits_; }
  constexpr bool empty() const { return bits_ == 0; }

  // Whether any, or all, of the given flags are set.
  constexpr bool Has(Flags flags) const { return (bits_ & flags.bits_) != 0; }
  constexpr bool HasAll(Flags flags) const { return (bits_ & flags.bits_) == flags.bits_; }

  constexpr void Set(Flags flags, bool on = true) { *this = on ? *this | flags : Without(flags); }
  constexpr void Clear(Flags flags) { *this = Without(flags); }

  constexpr Flags Without(Flags flags) const { return FromBits(bits_ & ~flags.bits_); }
  constexpr Flags operator|(Flags flags) const { return FromBits(bits_ | flags.bits_); }
  constexpr Flags operator&(Flags flags) const { return FromBits(bits_ & flags.bits_); }
  constexpr bool operator==(const Flags&) const = default;

 private:
  Bits bits_ = 0;
};

}  // namespace parlotte
