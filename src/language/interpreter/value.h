// Values as C++ code outside the evaluator holds them: built-ins, the SQL layer, the debugger.
#pragma once

#include <string_view>
#include <utility>
#include <variant>

#include "language/model/call_records.h"
#include "outline/handles.h"
#include "outline/strings.h"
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
  // Stands for a string that its variable keeps alive, without a reference, for as long as nothing
  // can release it. Own() gives it a reference of its own; so does a copy or a move.
  struct Lent {
    HSTRING handle;
  };
  explicit StringRef(Lent lent) : handle_(lent.handle), isLent_(static_cast<bool>(lent.handle)) {}

  StringRef(const StringRef& other) : StringRef(other.handle_) {}
  StringRef(StringRef&& other) noexcept : handle_(other.Detach()) {}
  StringRef& operator=(StringRef other) noexcept {
    other.Own();
    std::swap(handle_, other.handle_);
    std::swap(isLent_, other.isLent_);
    return *this;
  }
  ~StringRef() {
    if (handle_ && !isLent_) StrRelease(handle_);
  }

  HSTRING handle() const { return handle_; }
  bool isLent() const { return isLent_; }
  // Hands the reference to the caller.
  HSTRING Detach() {
    Own();
    return std::exchange(handle_, HSTRING{});
  }
  void Own() {
    if (isLent_) TakeReference();
  }

  // Both are valid until the string is resized or released. A handle that names no string has no
  // bytes, not even the zero.
  ConstBytes bytes() const { return StrLock(handle_); }
  std::string_view text() const { return bytes().Text(); }

  // All of the bytes but the terminating zero, for strings that hold binary data.
  std::string_view contents() const { return bytes().Chars().substr(0, bytes().size() - 1); }

  // A string of its own with the same bytes.
  StringRef Duplicate() const;

 private:
  void TakeReference();

  HSTRING handle_{};
  bool isLent_ = false;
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
  explicit Value(StringRef::Lent string) : content_(std::in_place_type<StringRef>, string) {}
  explicit Value(const ObjectReference& object) : content_(object) {}

  int64_t integer() const { return Get<int64_t>(); }
  const NumberValue& number() const { return Get<NumberValue>(); }
  const StringRef& string() const { return Get<StringRef>(); }
  StringRef& string() { return const_cast<StringRef&>(Get<StringRef>()); }
  const ObjectReference& object() const { return Get<ObjectReference>(); }

  // The same integer, the same bytes of a number, the same string, or the same object.
  bool IsSameAs(const Value& other) const;

  // Gives a lent string a reference of its own.
  void Own() {
    if (StringRef* string = std::get_if<StringRef>(&content_)) string->Own();
  }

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
// Writes a text over the string that a place holds, in that string's own room, where the place
// alone holds a string of the run; a string lent to a running built-in is given its own reference
// first, and so stays as it was. False, with nothing changed, otherwise and for the empty text.
bool StoreTextInPlace(Bytes place, std::string_view text);

inline NumberValue LoadNumber(ConstBytes place) {
  return NumberValue::FromBytes(
      std::span<const uint8_t, NumberValue::kSize>(place.First(NumberValue::kSize)));
}

inline void StoreNumber(Bytes place, const NumberValue& number) { place.Put(0, number.bytes()); }

}  // namespace parlotte
