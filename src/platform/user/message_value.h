// The parameters and the result of a message.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/words.h"
#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

// Either a 32-bit number or a typed pointer, which may be to a buffer of known size. A number can
// never be followed as an address, and a pointer can only be followed as the type it was sent as.
class MessageValue {
 public:
  constexpr MessageValue() = default;

  template <typename T>
  requires std::integral<T> || std::is_enum_v<T>
  constexpr MessageValue(T number) : number_(static_cast<uint32_t>(number)) {}

  // A point travels as two signed words.
  constexpr MessageValue(POINT point)
      : number_(static_cast<uint16_t>(point.x) | uint32_t{static_cast<uint16_t>(point.y)} << 16) {}

  template <typename T>
  MessageValue(T* object) : MessageValue(object, object ? 1 : 0) {}
  template <typename T, size_t N>
  MessageValue(std::span<T, N> buffer) : MessageValue(buffer.data(), buffer.size()) {}

  MessageValue(std::string_view text)
      : MessageValue(text.empty() ? "" : text.data(), text.size()) {}
  MessageValue(const std::string& text) : MessageValue(std::string_view(text)) {}
  MessageValue(const char* text) : MessageValue(std::string_view(text)) {}

  // The number, which is 0 for a pointer.
  constexpr int32_t number() const { return static_cast<int32_t>(number_); }
  constexpr uint32_t bits() const { return number_; }
  constexpr uint16_t low() const { return static_cast<uint16_t>(number_); }
  constexpr uint16_t high() const { return static_cast<uint16_t>(number_ >> 16); }
  constexpr POINT point() const {
    return {static_cast<int16_t>(low()), static_cast<int16_t>(high())};
  }

  constexpr bool isPointer() const { return address_ != nullptr; }
  constexpr explicit operator bool() const { return number_ != 0 || isPointer(); }
  constexpr bool operator==(const MessageValue&) const = default;

  // The object, or null unless the sender passed a T (and a writable one, if T is not const).
  template <typename T>
  T* Get() const {
    return GetSpan<T>().data();
  }

  // The buffer, or an empty one unless the sender passed Ts.
  template <typename T>
  std::span<T> GetSpan() const {
    if (!Holds<T>() || count_ == 0) return {};
    return {static_cast<T*>(const_cast<void*>(address_)), count_};
  }

  // The text, or nothing unless the sender passed text.
  std::optional<std::string_view> Text() const {
    if (!Holds<const char>()) return std::nullopt;
    return std::string_view(static_cast<const char*>(address_), count_);
  }

 private:
  // Only its address matters: one for each type.
  template <typename T>
  static inline char typeTag;

  template <typename T>
  MessageValue(T* address, size_t count)
      : isReadOnly_(address && std::is_const_v<T>),
        address_(address),
        type_(address ? &typeTag<std::remove_const_t<T>> : nullptr),
        count_(count) {}

  template <typename T>
  bool Holds() const {
    return type_ == &typeTag<std::remove_const_t<T>> && (std::is_const_v<T> || !isReadOnly_);
  }

  uint32_t number_ = 0;
  bool isReadOnly_ = false;
  const void* address_ = nullptr;
  const char* type_ = nullptr;
  size_t count_ = 0;
};

using Message = uint16_t;
using WParam = uint16_t;
using LParam = MessageValue;
using LResult = MessageValue;

using WNDPROC = LResult (*)(HWND, Message, WParam, LParam);

// Stands for a message's pointer while application code, which knows only numbers, handles it.
class MessageToken {
 public:
  explicit MessageToken(LParam value);
  ~MessageToken();
  MessageToken(const MessageToken&) = delete;
  MessageToken& operator=(const MessageToken&) = delete;

  // What application code sees: the number itself, or the token of a pointer.
  uint32_t number() const { return number_; }

  // The pointer that a living token stands for; any other number stays a number.
  static LParam Resolve(uint32_t number);

 private:
  uint32_t number_;
  bool standsForPointer_;
};

}  // namespace parlotte
