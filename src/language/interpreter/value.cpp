/*
 * Keeps the references to strings right while values pass between C++ code and the bytes of
 * variables. LoadValue and StoreValue translate between a place and a Value according to the value
 * class, and StringRef counts, adopts or borrows the reference involved. Before a place's string
 * is replaced or overwritten, lent strings get references of their own, since they count on the
 * place to keep the string alive.
 */
#include "language/interpreter/value.h"

#include <algorithm>

#include "language/interpreter/machine.h"
#include "language/interpreter/string_place.h"
#include "outline/strings.h"

namespace parlotte {

StringRef::StringRef(HSTRING handle) : handle_(handle) {
  if (handle_) StrAddRef(handle_);
}

StringRef::StringRef(std::string_view text)
    : StringRef(text.empty() ? HSTRING{} : StrFromText(text)) {}

StringRef StringRef::FromBytes(ConstBytes bytes) {
  if (bytes.empty()) return {};
  StringRef string(StrCreate(static_cast<uint32_t>(bytes.size())));
  // When no string could be created the handle is null, and the caller gets the empty string.
  if (string.handle_) StrLock(string.handle_).Put(0, bytes);
  return string;
}

StringRef StringRef::Adopt(HSTRING handle) {
  StringRef string;
  string.handle_ = handle;
  return string;
}

void StringRef::TakeReference() {
  // No test for null is needed: isLent_ is set only together with a handle.
  StrAddRef(handle_);
  isLent_ = false;
}

StringRef StringRef::Duplicate() const {
  // Adopted, not constructed from the handle, which would count a second reference that nobody
  // gives up.
  return handle_ ? Adopt(StrDuplicate(handle_)) : StringRef();
}

bool Value::IsSameAs(const Value& other) const {
  // An integer 3 and a Number 3 differ here already. Past this test std::get cannot fail.
  if (content_.index() != other.content_.index()) return false;
  return std::visit(
      [&]<typename T>(const T& mine) {
        const T& theirs = std::get<T>(other.content_);
        if constexpr (std::is_same_v<T, NumberValue>) {
          return std::ranges::equal(mine.bytes(), theirs.bytes());
        } else if constexpr (std::is_same_v<T, StringRef>) {
          // Identity, not text: two separate strings that both read "abc" are not the same.
          return mine.handle() == theirs.handle();
        } else if constexpr (std::is_same_v<T, ObjectReference>) {
          return mine.address.Pack() == theirs.address.Pack() && mine.classItem == theirs.classItem;
        } else {
          return mine == theirs;
        }
      },
      content_);
}

Value LoadValue(ConstBytes place, ValueClass valueClass) {
  switch (valueClass) {
    case ValueClass::kNumber:
    case ValueClass::kDateTime: return Value(LoadNumber(place));
    // The constructor adds a reference, so the value outlasts a later change of the place.
    case ValueClass::kString: return Value(StringRef(HSTRING{place.U32(0)}));
    case ValueClass::kHandle: return Value(place.U16(0));
    case ValueClass::kTemplate: return Value(place.U32(0));
    case ValueClass::kObject: return Value(ObjectReference::Read(place));
    default: return {};
  }
}

void StoreValue(Bytes place, ValueClass valueClass, const Value& value) {
  switch (valueClass) {
    case ValueClass::kNumber:
    case ValueClass::kDateTime: return StoreNumber(place, value.number());
    case ValueClass::kString:
      exec::KeepLentStringsAlive();
      // Share comes before the release inside PutHandleIn. Storing a string into the place that
      // already holds its only reference takes the count from 1 to 2 and back to 1, never to 0.
      return exec::PutHandleIn(place, exec::Share(value.string().handle()));
    // Only the low 16 bits are kept: 0x12345 is stored as 0x2345.
    case ValueClass::kHandle: return place.SetU16(0, static_cast<uint16_t>(value.integer()));
    case ValueClass::kTemplate: return place.SetU32(0, static_cast<uint32_t>(value.integer()));
    case ValueClass::kObject: return value.object().Write(place);
    default: return;
  }
}

bool StoreTextInPlace(Bytes place, std::string_view text) {
  if (text.empty()) return false;
  // This must precede the attempt to overwrite: a string that gains a reference here is no longer
  // the place's alone, and so is left as it was.
  exec::KeepLentStringsAlive();
  const HSTRING held = exec::HandleIn(place);
  return held && StrSetTextInto(held, text);
}

}  // namespace parlotte
