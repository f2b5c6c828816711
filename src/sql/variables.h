// The bind and INTO variables of a statement. Each is a compiled assignment that moves a value
// between the application's variable and a slot: "__B = name" or "name = __I".
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "language/interpreter/evaluator.h"
#include "sql/external_variables.h"
#include "support/database/value.h"

namespace parlotte {

// Where names are looked up.
struct SqlNameScope {
  HITEM statement{};
  bool runsLater = true;  // The code may run while another window is the current one.
};

// A value of a variable's type where its compiled move takes it from or leaves it: the bytes of a
// Number or Date/Time, or a String's handle with one reference of its own.
class SqlValueSlot {
 public:
  explicit SqlValueSlot(ValueClass valueClass) : valueClass_(valueClass) {}
  ~SqlValueSlot() {
    if (HoldsString()) ReleaseString();
  }
  SqlValueSlot(SqlValueSlot&& other) noexcept
      : valueClass_(other.valueClass_), bytes_(other.bytes_) {
    other.bytes_ = {};
  }
  SqlValueSlot(const SqlValueSlot&) = delete;
  SqlValueSlot& operator=(const SqlValueSlot&) = delete;
  SqlValueSlot& operator=(SqlValueSlot&&) = delete;

  ValueClass valueClass() const { return valueClass_; }
  Bytes bytes() { return bytes_; }
  NumberValue Number() const { return NumberValue::FromBytes(bytes_); }
  HSTRING String() const { return HSTRING{ConstBytes(bytes_).U32(0)}; }

  void SetNumber(const NumberValue& number) { StoreNumber(bytes_, number); }
  // Takes a string that nothing holds yet.
  void SetNewString(HSTRING string);
  void Set(const Value& value) { StoreValue(bytes_, valueClass_, value); }
  Value Get() const { return LoadValue(bytes_, valueClass_); }

 private:
  bool HoldsString() const { return valueClass_ == ValueClass::kString && String(); }
  void ReleaseString();

  ValueClass valueClass_;
  std::array<uint8_t, NumberValue::kSize> bytes_{};
};

class SqlVariable {
 public:
  enum class Role { kBind, kInto };

  // A variable of the external variable library, while it is active and knows the name, or else
  // the application's. Nothing after a compile error, which has been reported.
  static std::optional<SqlVariable> Compile(const std::string& name, Role role, SqlNameScope scope);

  // Of a bind variable, into the value of its last read. That may run code.
  void Read(DbValue& value) const;
  // The same, where that runs no code; false, with nothing read, elsewhere.
  bool ReadInPlace(DbValue& value) const;

  // Of an INTO variable: a column's value in the variable's type, and its assignment. A slot
  // must be of the variable's class.
  ValueClass valueClass() const { return valueClass_; }
  void Convert(const DbValue& column, SqlValueSlot& slot) const;
  void Assign(SqlValueSlot& slot) const;
  // The same, where that runs no code; false, with nothing assigned, elsewhere.
  bool AssignInPlace(SqlValueSlot& slot) const;
  // The place of a variable that such an assignment takes; nothing for any other.
  std::optional<Bytes> Place() const;
  // The place of a variable that takes the column as it is, with nothing that can fail (a number
  // into a Number, a text into a String); nothing for any other.
  std::optional<Bytes> PlaceTakingAsItIs(const DbValue& column) const;
  // Assigns such a column at the variable's place, as converting it and assigning the slot would:
  // a text goes over the string that the variable alone holds, in that string's room.
  void AssignAsItIs(Bytes place, const DbValue& column) const;
  Value Convert(const DbValue& column) const;
  void Assign(const Value& value) const;

 private:
  SqlVariable(ConstBytes code, ValueClass valueClass, bool isLong, std::shared_ptr<void> literals)
      : code_(code), valueClass_(valueClass), isLong_(isLong), literals_(std::move(literals)) {}
  explicit SqlVariable(ExtVariable external);
  bool TakesAsItIs(const DbValue& column) const;
  void SetText(std::string_view text, SqlValueSlot& slot) const;
  std::string_view FetchedText(std::string_view text) const;
  void StoreAt(Bytes place, SqlValueSlot& slot) const;

  // From the bytes of a variable of the class of this one.
  void ReadValue(ConstBytes bytes, DbValue& value) const;

  std::optional<LoadedCode> code_;
  std::optional<ExtVariable> external_;
  ValueClass valueClass_;
  bool isLong_;
  std::shared_ptr<void> literals_;
};

struct SqlVariables {
  static constexpr size_t kMostOfAKind = 255;

  // Null when there are too many, or after a compile error.
  static std::shared_ptr<const SqlVariables> Compile(std::span<const std::string> intoNames,
                                                     std::span<const std::string> bindNames,
                                                     SqlNameScope scope);

  std::vector<SqlVariable> into;
  std::vector<SqlVariable> binds;
};

}  // namespace parlotte
