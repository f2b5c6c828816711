/*
 * Runs a stored procedure call given as text. SqlPLSQLCommand splits the text into a name and
 * arguments, evaluates the arguments in the calling statement's context, asks the database for the
 * procedure's overloads and picks one that fits. Call then binds the values, executes the
 * overload's statements and assigns the returned row to the out variables. Faults found before the
 * call travel as PlsqlFault values and end in Refuse, while a DatabaseError thrown by Call is
 * caught by the cursor's Attempt. No statement of the overload is executed until every argument
 * has been evaluated and matched.
 */
#include "sql/plsql.h"

#include <optional>
#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "language/compiler/text_compiler.h"
#include "language/interpreter/arrays.h"
#include "language/interpreter/errors.h"
#include "language/model/declaration_types.h"
#include "resources/string_id.h"
#include "services/non_local_exit.h"
#include "sql/error_policy.h"
#include "sql/plsql_match.h"
#include "sql/plsql_values.h"
#include "sql/statements.h"
#include "sql/variables.h"

namespace parlotte {
namespace {

constexpr size_t kMostArguments = 255;
constexpr int kMessageSize = 32000;
constexpr size_t kLeastDynamicElements = 2;  // sent of a dynamic array, however few it holds
constexpr long kOracleBrands[] = {4, 28};

// Views into the command text, which must outlive them.
struct CallText {
  std::string_view name;
  std::vector<std::string_view> arguments;
};

// The length of an argument: up to the first comma or closing parenthesis that is neither in a
// literal nor in parentheses of its own. Nothing when the text ends first.
std::optional<size_t> ArgumentLength(std::string_view text) {
  int depth = 0;
  bool inLiteral = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A doubled quote toggles twice, so the comma in 'it''s, ok' still counts as inside the
    // literal.
    if (c == '\'') inLiteral = !inLiteral;
    if (inLiteral) continue;
    if (depth == 0 && (c == ',' || c == ')')) return i;
    // The depth cannot fall below 0, because a closing parenthesis at depth 0 has already
    // returned. In f(a,b),c the first comma is at depth 1, and the length is 6.
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
  }
  return std::nullopt;
}

// P(a, f(b,c)) gives the name P and the arguments a and f(b,c). Anything after the closing
// parenthesis is not examined.
std::variant<CallText, PlsqlFault> SplitCall(std::string_view command) {
  const size_t open = command.find('(');
  if (open == command.npos) return PlsqlFault{StringId::kPlsqlNoLeftParenthesis};
  CallText call{Trim(command.substr(0, open))};
  std::string_view rest = command.substr(open + 1);
  // Without this test P() would yield one empty argument instead of none.
  if (TrimStart(rest).starts_with(')')) return call;
  while (true) {
    const std::optional<size_t> length = ArgumentLength(rest);
    if (!length) return PlsqlFault{StringId::kPlsqlNoRightParenthesis};
    if (call.arguments.size() == kMostArguments) {
      return PlsqlFault{StringId::kPlsqlTooManyParameters};
    }
    call.arguments.push_back(Trim(rest.substr(0, *length)));
    if (rest[*length] == ')') return call;
    rest.remove_prefix(*length + 1);
  }
}

std::optional<DbParameterKind> KindOfClass(ValueClass valueClass) {
  switch (valueClass) {
    case ValueClass::kNumber: return DbParameterKind::kNumber;
    case ValueClass::kString: return DbParameterKind::kString;
    case ValueClass::kDateTime: return DbParameterKind::kDateTime;
    default: return std::nullopt;
  }
}

// Dates are held as numbers in a Value. Callers dereference the result unchecked, which works
// because their kind comes from KindOfClass, and that never gives kUnknown.
std::optional<DbValue> ValueOf(const Value& value, DbParameterKind kind) {
  switch (kind) {
    case DbParameterKind::kNumber: return value.number();
    case DbParameterKind::kDateTime: return DbDate{value.number()};
    case DbParameterKind::kString: return std::string(value.string().text());
    case DbParameterKind::kUnknown: break;
  }
  return std::nullopt;
}

// Gives nothing if the text does not compile or its evaluation is cut short. Both stay silent
// here, because the caller reports them as a PlsqlFault with the argument's number. The class is
// set whenever the text compiles.
std::optional<Value> EvaluateText(std::string_view text, HITEM context, ValueClass* valueClass) {
  const auto compiled =
      CmpCompileText(text, TextKind::kExpression, {.context = context, .quiet = true});
  const auto* code = std::get_if<CompiledText>(&compiled);
  if (!code) return std::nullopt;
  std::optional<Value> value;
  const ScopedValue<bool> silence = ExecSilenceErrors(true);
  ExcCatch([&] { value = LoadedCode(code->block).Evaluate(code->valueClass); });
  if (valueClass) *valueClass = code->valueClass;
  return value;
}

// The array that a name stands for, and its elements from the first index on.
bool ReadArray(PlsqlArgument& argument, HITEM context) {
  ValueClass valueClass = ValueClass::kNone;
  // The interpreter is asked for the handle by compiling a call that takes the array as its
  // argument. The handle may come back as a number or as an integer, so the class decides how it
  // is read.
  const std::optional<Value> handle =
      EvaluateText(Format("SqlPLSQLExecute(%s)", argument.text), context, &valueClass);
  if (!handle) return false;
  const auto array = static_cast<HARRAY>(
      valueClass == ValueClass::kNumber ? NumToLong(handle->number()) : handle->integer());
  const std::optional<ArrayInfo> info = ArrGetInfo(array);
  if (!info) return false;
  argument.array = Raw(array);
  argument.lower = info->lower;
  size_t count = info->count;
  // An empty dynamic array with lower bound 1 is read at indexes 1 and 2.
  if (info->isDynamic) count = std::max(count, kLeastDynamicElements);
  for (size_t i = 0; i < count; ++i) {
    const std::optional<Value> element =
        ArrGetElement(array, info->lower + static_cast<int32_t>(i));
    if (!element) return false;
    argument.elements.push_back(*ValueOf(*element, argument.kind));
  }
  return true;
}

// A constant names no variable, though it resolves.
bool IsVariable(const std::optional<Symbol>& symbol) {
  return symbol && !symbol->flags.Has(SymbolFlag::kConstant) &&
         (ItemTypeIsVariable(symbol->type) || symbol->isArray());
}

// Every argument is evaluated once, where the command runs.
std::variant<PlsqlArgument, PlsqlFault> Evaluate(std::string_view text, size_t number,
                                                 HITEM context) {
  // An array is recognised by its symbol and read whole; anything else is evaluated as an
  // expression. A variable meant for output is evaluated too, since Call binds a value for each
  // argument, whatever its mode.
  PlsqlArgument argument{std::string(text)};
  const std::optional<Symbol> symbol = CmpResolveInItemContext(text, context);
  argument.isVariable = IsVariable(symbol);
  if (argument.isVariable && symbol->isArray()) {
    argument.isArray = true;
    const std::optional<DbParameterKind> kind = KindOfClass(symbol->valueClass);
    if (!kind) return PlsqlFault{StringId::kPlsqlIllegalDatatype, number};
    argument.kind = *kind;
    if (!ReadArray(argument, context)) return PlsqlFault{StringId::kPlsqlIllegalExpression, number};
    return argument;
  }

  ValueClass valueClass = ValueClass::kNone;
  const std::optional<Value> value = EvaluateText(text, context, &valueClass);
  if (!value) return PlsqlFault{StringId::kPlsqlIllegalExpression, number};

  const std::optional<DbParameterKind> kind = KindOfClass(valueClass);
  if (!kind) return PlsqlFault{StringId::kPlsqlIllegalDatatype, number};
  argument.kind = *kind;
  argument.value = *ValueOf(*value, *kind);
  return argument;
}

std::variant<std::vector<PlsqlArgument>, PlsqlFault> EvaluateAll(const CallText& call,
                                                                 HITEM context) {
  std::vector<PlsqlArgument> arguments;
  for (size_t i = 0; i < call.arguments.size(); ++i) {
    // Positions count from 1, because a PlsqlFault with parameter 0 names no parameter.
    auto argument = Evaluate(call.arguments[i], i + 1, context);
    if (auto* fault = std::get_if<PlsqlFault>(&argument)) return *fault;
    arguments.push_back(std::move(std::get<PlsqlArgument>(argument)));
  }
  return arguments;
}

DbValue ArrayValue(const DbProcedureParameter& parameter, const PlsqlArgument& argument) {
  const bool isText = argument.kind == DbParameterKind::kString;
  // Text elements get the parameter's length, but at least 1, so a length of 0 becomes 1. Numbers
  // and dates use the fixed number size.
  const size_t size = isText ? std::max(parameter.length, 1) : NumberValue::kSize;
  return PlsqlArrayBlock(argument.kind, size, argument.elements);
}

Value ElementValue(const DbValue& element, DbParameterKind kind) {
  switch (kind) {
    case DbParameterKind::kNumber: return Value(DbToNumber(element));
    case DbParameterKind::kDateTime: return Value(DbToDate(element));
    default: return Value(StringRef(DbToText(element)));
  }
}

// Every element from the first index on; those beyond a fixed array's end are left out.
std::vector<Value> ReadOutArray(const DbProcedureParameter& parameter, const DbValue& value) {
  const auto elements = PlsqlReadArrayBlock(DbToText(value), parameter.kind);
  if (!elements) throw DatabaseError(DbErrorCode::kBadArray);
  std::vector<Value> values;
  for (const DbValue& element : *elements) values.push_back(ElementValue(element, parameter.kind));
  return values;
}

// The out values come as one row, in the order of their parameters. They are all converted
// before any is assigned, since assigning to a field runs application code.
void AssignOutValues(SqlCursor& cursor, const DbProcedure& overload,
                     std::span<const PlsqlArgument> arguments, HITEM context) {
  std::vector<std::pair<SqlVariable, Value>> assignments;
  std::vector<std::pair<const PlsqlArgument*, std::vector<Value>>> arrays;
  std::span<const DbValue> row;
  size_t column = 0;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const DbProcedureParameter& parameter = overload.parameters[i];
    if (parameter.mode == DbParameterMode::kIn) continue;
    // The row is fetched at the first parameter that is not kIn, so a call with none never
    // fetches.
    if (row.empty()) row = cursor.library.Fetch();
    if (column >= row.size()) throw DatabaseError(DbErrorCode::kTooManyIntoVariables);
    // The column advances only for parameters that return something: with kIn first and two others
    // after it, arguments 2 and 3 take columns 0 and 1.
    const DbValue& value = row[column++];
    if (arguments[i].isArray) {
      arrays.emplace_back(&arguments[i], ReadOutArray(parameter, value));
      continue;
    }
    std::optional<SqlVariable> variable = SqlVariable::Compile(
        arguments[i].text, SqlVariable::Role::kInto, {context, /*runsLater=*/false});
    // Nothing has been assigned yet, so the application's variables keep their values.
    if (!variable) return;  // The compiler has said why.
    Value converted = variable->Convert(value);
    assignments.emplace_back(std::move(*variable), std::move(converted));
  }
  for (const auto& [variable, value] : assignments) variable.Assign(value);
  for (const auto& [argument, values] : arrays) {
    for (size_t i = 0; i < values.size(); ++i) {
      ArrSetElement(static_cast<HARRAY>(argument->array), argument->lower + static_cast<int32_t>(i),
                    values[i]);
    }
  }
}

bool Call(SqlCursor& cursor, const DbProcedure& overload, std::span<const PlsqlArgument> arguments,
          HITEM context) {
  std::vector<DbValue> values;
  // PlsqlMatchOverload has made the counts equal, so indexing the overload's parameters by
  // argument stays in range.
  for (size_t i = 0; i < arguments.size(); ++i) {
    const PlsqlArgument& argument = arguments[i];
    values.push_back(argument.isArray ? ArrayValue(overload.parameters[i], argument)
                                      : argument.value);
  }
  // Each non-empty text is executed with the same values, in this order; the out row is fetched
  // only after the last one.
  for (const std::string& text : {overload.before, overload.callText, overload.after}) {
    if (text.empty()) continue;
    cursor.library.Compile(text);
    cursor.library.Execute(values);
  }
  AssignOutValues(cursor, overload, arguments, context);
  cursor.library.Release();
  return true;
}

// Clears what the previous command left on the cursor. The text is stored first, so that the error
// dialog can show this command if a later step fails. An error here is only recorded, and the
// command goes on.
void Prepare(SqlHandle handle, std::string_view command) {
  SqlReleaseCommand(handle);
  SqlWithoutPolicy(handle, [&](SqlCursor& cursor) {
    cursor.statementText = command;
    cursor.nextRow.reset();
    cursor.library.SetResultSetMode(false);
    cursor.library.SetParameter(DbParameter::kInMessageSize, NumFromInteger(kMessageSize));
    cursor.library.SetParameter(DbParameter::kOutMessageSize, NumFromInteger(kMessageSize));
  });
}

// Oracle's brands, and any other server whose driver lists the parameters of its procedures. The
// embedded database has no stored procedures.
bool CallsProcedures(const SqlCursor& cursor) {
  const long brand = NumToLong(DbToNumber(cursor.library.GetParameter(DbParameter::kBrand)));
  if (std::ranges::find(kOracleBrands, brand) != std::end(kOracleBrands)) return true;
  return brand != Raw(DbBrand::kEmbedded) && cursor.library.DescribesProcedures();
}

// The box is the only report: such a fault is not stored as the cursor's last error, so no When
// SqlError block sees it.
SqlResult Refuse(const PlsqlFault& fault) {
  SqlFatalErrorBox(fault.Text());
  return false;
}

}  // namespace

SqlResult SqlPLSQLCommand(SqlHandle handle, std::string_view command) {
  const std::shared_ptr<SqlCursor> cursor = SqlCurCheck(handle);
  if (!cursor) return false;
  if (!CallsProcedures(*cursor)) return Refuse({StringId::kPlsqlNotOracle});
  Prepare(handle, command);

  const HITEM context = ExecCurrentContext().statement;
  const auto call = SplitCall(command);
  if (const auto* fault = std::get_if<PlsqlFault>(&call)) return Refuse(*fault);
  const auto arguments = EvaluateAll(std::get<CallText>(call), context);
  if (const auto* fault = std::get_if<PlsqlFault>(&arguments)) return Refuse(*fault);
  const auto& argumentList = std::get<std::vector<PlsqlArgument>>(arguments);

  std::vector<DbProcedure> overloads;
  const std::string name(std::get<CallText>(call).name);
  if (!cursor->Attempt([&] { overloads = cursor->library.DescribeProcedure(name); })) {
    return SqlHandleError(handle);
  }
  const auto match = PlsqlMatchOverload(overloads, argumentList);
  if (const auto* fault = std::get_if<PlsqlFault>(&match)) return Refuse(*fault);

  // The handle is looked up again here, because evaluating the arguments can run application code
  // that disconnects the cursor.
  return SqlWithPolicy(handle, [&](SqlCursor& target) {
    return Call(target, overloads[std::get<size_t>(match)], argumentList, context);
  });
}

}  // namespace parlotte
