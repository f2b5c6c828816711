/*
 * Picks the overload of a stored procedure that a list of evaluated arguments fits, or explains
 * why none does. Overloads are tried in the order given, each parameter by parameter, and the
 * first without a fault wins.
 */
#include "sql/plsql_match.h"

#include <optional>

#include "base/format.h"
#include "resources/string_id.h"

namespace parlotte {
namespace {

std::string_view KindName(DbParameterKind kind) {
  switch (kind) {
    case DbParameterKind::kNumber: return "Number";
    case DbParameterKind::kString: return "String";
    case DbParameterKind::kDateTime: return "Date/Time";
    case DbParameterKind::kUnknown: break;
  }
  return "*unknown*";
}

std::optional<PlsqlFault> FaultOf(const DbProcedureParameter& parameter,
                                  const PlsqlArgument& argument, size_t number) {
  // Array and kind are compared first, so an argument that is of the wrong kind and also no
  // variable is reported as a datatype mismatch.
  if (parameter.isArray != argument.isArray)
    return PlsqlFault{StringId::kPlsqlArrayMismatch, number};
  if (parameter.kind != argument.kind) {
    return PlsqlFault{StringId::kPlsqlDatatypeMismatch, number, argument.kind, parameter.kind};
  }
  if (parameter.mode != DbParameterMode::kIn && !argument.isVariable) {
    return PlsqlFault{StringId::kPlsqlNotReceivable, number};
  }
  return std::nullopt;
}

std::optional<PlsqlFault> FaultOf(const DbProcedure& overload,
                                  std::span<const PlsqlArgument> arguments) {
  const std::span<const DbProcedureParameter> parameters = overload.parameters;
  for (size_t i = 0; i < parameters.size(); ++i) {
    // Parameters are compared before the counts, so with three arguments for two parameters, a
    // wrong kind in the first is what gets reported.
    if (i >= arguments.size()) return PlsqlFault{StringId::kPlsqlCountMismatch};
    if (auto fault = FaultOf(parameters[i], arguments[i], i + 1)) return fault;
  }
  if (parameters.size() < arguments.size()) return PlsqlFault{StringId::kPlsqlCountMismatch};
  return std::nullopt;
}

}  // namespace

std::string PlsqlFault::Text() const {
  const std::string_view format = LoadString(id);
  if (id == StringId::kPlsqlDatatypeMismatch) {
    return Format(format, static_cast<int>(parameter), KindName(ours), KindName(theirs));
  }
  // Zero stands for no position, and the text is then returned without formatting.
  return parameter == 0 ? std::string(format) : Format(format, static_cast<int>(parameter));
}

std::variant<size_t, PlsqlFault> PlsqlMatchOverload(std::span<const DbProcedure> overloads,
                                                    std::span<const PlsqlArgument> arguments) {
  // An empty list keeps kPlsqlNoMatch; otherwise the fault of the last overload tried is returned.
  PlsqlFault last{StringId::kPlsqlNoMatch};
  for (size_t i = 0; i < overloads.size(); ++i) {
    const std::optional<PlsqlFault> fault = FaultOf(overloads[i], arguments);
    if (!fault) return i;
    last = *fault;
  }
  return last;
}

}  // namespace parlotte
