#include "sql/variables.h"

#include <cstring>

#include "language/compiler/text_compiler.h"
#include "outline/strings.h"
#include "support/database/errors.h"
#include "support/numbers/small_integer.h"

namespace parlotte {
namespace {

// The text of a string, valid while the string is. A compressed string or a picture ends in a
// byte of data, where other strings have their zero.
std::string_view TextOf(HSTRING string, bool isLong) {
  const ConstBytes bytes = StrLock(string);
  if (!isLong) return bytes.Text();
  const std::string_view chars = bytes.Chars();
  return chars.ends_with('\0') ? chars.substr(0, chars.size() - 1) : chars;
}

// A String that is not a Long String receives no more than this.
constexpr size_t kLongestFetchedText = 255;

std::optional<CompiledText> CompileAssignment(const std::string& target, const std::string& source,
                                              SqlNameScope scope, ValueClass slotClass) {
  const TextOptions options{
      .context = scope.statement, .sqlReferences = scope.runsLater, .slot = {0, slotClass}};
  auto result = CmpCompileText(target + "=" + source, TextKind::kSet, options);
  auto* compiled = std::get_if<CompiledText>(&result);
  return compiled ? std::optional(std::move(*compiled)) : std::nullopt;
}

bool CompileEach(std::span<const std::string> names, SqlVariable::Role role, SqlNameScope scope,
                 std::vector<SqlVariable>& variables) {
  if (names.size() > SqlVariables::kMostOfAKind) return false;
  for (const std::string& name : names) {
    std::optional<SqlVariable> variable = SqlVariable::Compile(name, role, scope);
    if (!variable) return false;
    variables.push_back(std::move(*variable));
  }
  return true;
}

ValueClass ClassOfKind(ExtVarKind kind) {
  switch (kind) {
    case ExtVarKind::kNumber: return ValueClass::kNumber;
    case ExtVarKind::kDateTime: return ValueClass::kDateTime;
    case ExtVarKind::kString:
    case ExtVarKind::kLongString: break;
  }
  return ValueClass::kString;
}

DbValue DbValueOf(const Value& value, ValueClass valueClass) {
  switch (valueClass) {
    case ValueClass::kNumber: return value.number();
    case ValueClass::kDateTime: return DbDate{value.number()};
    default: return std::string(value.string().text());
  }
}

// The value of the last execute, or a new one, of that type.
template <typename Type>
Type& Kept(DbValue& value) {
  auto* kept = std::get_if<Type>(&value);
  return kept ? *kept : value.emplace<Type>();
}

// Straight into the value: a number made on the way would be copied in two overlapping moves and
// read in one, which waits for both.
void CopyNumber(ConstBytes bytes, NumberValue& number) {
  std::memcpy(number.bytes().data(), bytes.First(NumberValue::kSize).data(), NumberValue::kSize);
}

// A number goes into a variable in its stored form, as the quick form of a move puts it: no
// trailing zeros in a fraction, and zero without an exponent. What that form cannot hold, such as
// NULL or a Date/Time of one kind, goes as it is.
void StoreStoredForm(Bytes variable, ConstBytes number) {
  const ScaledNumber scaled = ScaledOf(number.data());
  if (scaled.exponent == kNotScaled) {
    variable.Put(0, number.First(NumberValue::kSize));
  } else {
    PiecesOf(scaled).Store(variable.data());
  }
}

}  // namespace

void SqlValueSlot::SetNewString(HSTRING string) {
  if (string) StrAddRef(string);
  if (HoldsString()) ReleaseString();
  Bytes(bytes_).SetU32(0, string.value);
}

// As a variable gives up its string, so that a built-in that was lent it is given its own first.
void SqlValueSlot::ReleaseString() {
  static const Value kNoString{StringRef()};
  Set(kNoString);
}

SqlVariable::SqlVariable(ExtVariable external)
    : external_(std::move(external)),
      valueClass_(ClassOfKind(external_->kind())),
      isLong_(external_->isLong()) {}

std::optional<SqlVariable> SqlVariable::Compile(const std::string& name, Role role,
                                                SqlNameScope scope) {
  if (std::optional<ExtVariable> external = SqlExtVarResolve(name)) {
    return SqlVariable(std::move(*external));
  }
  // Assigning the variable to itself tells its type, which the slot must have too.
  const std::optional<CompiledText> probe = CompileAssignment(name, name, scope, ValueClass::kNone);
  if (!probe) return std::nullopt;
  const std::optional<CompiledText> move =
      role == Role::kBind ? CompileAssignment("__B", name, scope, probe->valueClass)
                          : CompileAssignment(name, "__I", scope, probe->valueClass);
  if (!move) return std::nullopt;
  return SqlVariable(move->block, probe->valueClass, probe->isLongString, move->literals);
}

// A plain variable is read where it lies: that runs no code, so nothing can replace its string.
bool SqlVariable::ReadInPlace(DbValue& value) const {
  const std::optional<ConstBytes> variable = code_ ? code_->MovedVariable() : std::nullopt;
  if (variable) ReadValue(*variable, value);
  return variable.has_value();
}

void SqlVariable::Read(DbValue& value) const {
  if (external_) {
    value = external_->Read();
    return;
  }
  if (ReadInPlace(value)) return;
  SqlValueSlot slot(valueClass_);
  code_->Evaluate(ValueClass::kNone, slot.bytes());
  ReadValue(slot.bytes(), value);
}

void SqlVariable::ReadValue(ConstBytes bytes, DbValue& value) const {
  switch (valueClass_) {
    case ValueClass::kNumber: return CopyNumber(bytes, Kept<NumberValue>(value));
    case ValueClass::kDateTime: return CopyNumber(bytes, Kept<DbDate>(value).moment);
    case ValueClass::kString: {
      const std::string_view text = TextOf(HSTRING{bytes.U32(0)}, isLong_);
      // The text of the last execute is replaced where it lies.
      if (auto* kept = std::get_if<std::string>(&value)) {
        kept->assign(text);
      } else {
        value = std::string(text);
      }
      return;
    }
    default: throw DatabaseError(DbErrorCode::kUnsupportedVariable);
  }
}

void SqlVariable::Convert(const DbValue& column, SqlValueSlot& slot) const {
  switch (valueClass_) {
    case ValueClass::kNumber: {
      const auto* number = std::get_if<NumberValue>(&column);
      return slot.SetNumber(number ? *number : DbToNumber(column));
    }
    case ValueClass::kDateTime: return slot.SetNumber(DbToDate(column));
    case ValueClass::kString: {
      const auto* text = std::get_if<std::string>(&column);
      return text ? SetText(*text, slot) : SetText(DbToText(column), slot);
    }
    default: throw DatabaseError(DbErrorCode::kUnsupportedVariable);
  }
}

std::string_view SqlVariable::FetchedText(std::string_view text) const {
  return isLong_ ? text : text.substr(0, kLongestFetchedText);
}

void SqlVariable::SetText(std::string_view text, SqlValueSlot& slot) const {
  text = FetchedText(text);
  slot.SetNewString(text.empty() ? HSTRING{} : StrFromText(text));
}

std::optional<Bytes> SqlVariable::Place() const {
  return code_ ? code_->StoredVariable() : std::nullopt;
}

// A variable at a fixed place takes the value as the move would store it.
void SqlVariable::StoreAt(Bytes place, SqlValueSlot& slot) const {
  if (valueClass_ == ValueClass::kString) {
    StoreValue(place, valueClass_, Value(StringRef::Lent{slot.String()}));
  } else {
    StoreStoredForm(place, slot.bytes());
  }
}

bool SqlVariable::AssignInPlace(SqlValueSlot& slot) const {
  const std::optional<Bytes> variable = Place();
  if (variable) StoreAt(*variable, slot);
  return variable.has_value();
}

bool SqlVariable::TakesAsItIs(const DbValue& column) const {
  switch (valueClass_) {
    case ValueClass::kNumber: return std::holds_alternative<NumberValue>(column);
    case ValueClass::kString: return std::holds_alternative<std::string>(column);
    default: return false;
  }
}

std::optional<Bytes> SqlVariable::PlaceTakingAsItIs(const DbValue& column) const {
  return TakesAsItIs(column) ? Place() : std::nullopt;
}

void SqlVariable::AssignAsItIs(Bytes place, const DbValue& column) const {
  if (const auto* number = std::get_if<NumberValue>(&column)) {
    return StoreStoredForm(place, number->bytes());
  }
  const std::string_view text = FetchedText(std::get<std::string>(column));
  if (StoreTextInPlace(place, text)) return;
  SqlValueSlot slot(valueClass_);
  SetText(text, slot);
  StoreAt(place, slot);
}

void SqlVariable::Assign(SqlValueSlot& slot) const {
  if (external_) return external_->Write(DbValueOf(slot.Get(), valueClass_));
  if (!AssignInPlace(slot)) code_->Evaluate(ValueClass::kNone, slot.bytes());
}

Value SqlVariable::Convert(const DbValue& column) const {
  SqlValueSlot slot(valueClass_);
  Convert(column, slot);
  return slot.Get();
}

void SqlVariable::Assign(const Value& value) const {
  SqlValueSlot slot(valueClass_);
  slot.Set(value);
  Assign(slot);
}

std::shared_ptr<const SqlVariables> SqlVariables::Compile(std::span<const std::string> intoNames,
                                                          std::span<const std::string> bindNames,
                                                          SqlNameScope scope) {
  auto variables = std::make_shared<SqlVariables>();
  const bool compiled = CompileEach(intoNames, SqlVariable::Role::kInto, scope, variables->into) &&
                        CompileEach(bindNames, SqlVariable::Role::kBind, scope, variables->binds);
  return compiled ? variables : nullptr;
}

}  // namespace parlotte
