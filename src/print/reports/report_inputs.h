// The application values that feed a report's input items. Each is named in a list such as
// "dfName, nTotal" and compiled like an SQL bind variable, "__B = name", so that the report can ask
// for its value whenever it needs one, in the context of the code that opened the report.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/interpreter/evaluator.h"
#include "language/interpreter/value.h"
#include "language/model/value_class.h"

namespace parlotte {

// A report has at most this many inputs.
inline constexpr size_t kMostReportInputs = 500;

// The names of a list, read as the report layer has always read them: delimiters and colons before
// a name are skipped, and a name ends at a comma or a white space. Nothing for a name longer than a
// token may be, or for more names than a report takes.
std::optional<std::vector<std::string>> RptSplitInputNames(std::string_view list);

class ReportInput {
 public:
  // Nothing for a name that does not compile; the compiler shows no box of its own.
  static std::optional<ReportInput> Compile(const std::string& name, HITEM context);

  const std::string& name() const { return name_; }
  ValueClass valueClass() const { return valueClass_; }

  // The variable's value now. An exit of the code passes through.
  Value Evaluate() const;

 private:
  ReportInput(std::string name, ConstBytes code, ValueClass valueClass,
              std::shared_ptr<void> literals)
      : name_(std::move(name)),
        code_(code),
        valueClass_(valueClass),
        literals_(std::move(literals)) {}

  std::string name_;
  LoadedCode code_;
  ValueClass valueClass_;
  std::shared_ptr<void> literals_;
};

struct ReportInputs {
  std::vector<ReportInput> inputs;
  // On failure, the 1-based number of the name at fault, and the name; 0 when the list is too long.
  size_t failedNumber = 0;
  std::string failedName;
  bool ok = true;
};

ReportInputs RptParseInputNames(std::string_view list, HITEM context);

}  // namespace parlotte
