// Values as C++ code outside the evaluator holds them: built-ins, the SQL layer, the debugger.
#pragma once

#include <string_view>
#include <utility>
#include <variant>

#include "language/model/call_records.h"
#include "outline/handles.h"
#include "support/numbers/number.h"

namespace parlotte {

// One counted reference to a string, given up when it goes. The default is the empty string.
class StringRef {
 public:
  StringRef() = default;
  // Takes a reference of its own to an existing string.
  explicit StringRef(HSTRING handle);
  // A new string with that text; the empty string when memory is short.
  explicit StringRef(std::string_view text);
  // A new string of exactly these bytes, of which the last stands for the terminating zero.
  static StringRef FromBytes(ConstBytes bytes);
  // Takes over a reference that the caller held.
  static StringRef Adopt(HSTRING handle);

  StringRef(const StringRef& other) : StringRef(other.handle_) {}
  StringRef(StringRef&& other) noexcept : handle_(other.Detach()) {}
  StringRef& operator=(StringRef other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~StringRef();

  HSTRING handle() const { return handle_; }
  // Hands the reference to the caller.
  HSTRING Detach() { return std::exchange(handle_, HSTRING{}); }

  // Both are valid until the string is resized or released. A handle that names no string has no
  // bytes, not even the zero.
  ConstBytes bytes() const;
  std::string_view text() const { return bytes().Text(); }

  // All of the bytes but the terminating zero, for strings that hold binary data.
  std::string_view contents() const { return bytes().Chars().substr(0, bytes().size() - 1); }

  // A string of its own with the same bytes.
  StringRef Duplicate() const;

 private:
  HSTRING handle_{};
};

// A value of any type. Each accessor throws DamagedData for a value of another type, which only
// damaged code can bring about.
class Value {
 public:
  Value() = default;
  // Integers of any width, Booleans, handles, array numbers, items and packed addresses.
  explicit Value(int64_t integer) : content_(integer) {}
  // A Number or Date/Time.
  explicit Value(const NumberValue& number) : content_(number) {}
  explicit Value(StringRef string) : content_(std::move(string)) {}
  explicit Value(const ObjectReference& object) : content_(object) {}

  int64_t integer() const { return Get<int64_t>(); }
  const NumberValue& number() const { return Get<NumberValue>(); }
  const StringRef& string() const { return Get<StringRef>(); }
  const ObjectReference& object() const { return Get<ObjectReference>(); }

 private:
  template <typename T>
  const T& Get() const {
    const T* content = std::get_if<T>(&content_);
    if (!content) ThrowDamagedData();
    return *content;
  }

  std::variant<int64_t, NumberValue, StringRef, ObjectReference> content_;
};

// The value in a variable, array element or temporary of the given class; 0 for class kNone.
Value LoadValue(ConstBytes place, ValueClass valueClass);
// Replaces it, releasing the string that the place held.
void StoreValue(Bytes place, ValueClass valueClass, const Value& value);

inline NumberValue LoadNumber(ConstBytes place) {
  return NumberValue::FromBytes(
      std::span<const uint8_t, NumberValue::kSize>(place.First(NumberValue::kSize)));
}

inline void StoreNumber(Bytes place, const NumberValue& number) { place.Put(0, number.bytes()); }

}  // namespace parlotte
