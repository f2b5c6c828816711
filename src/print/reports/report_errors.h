// Why a report could not be opened or made. The code goes into the caller's error variable; its
// message is shown only when that variable held 1 before the call, or when no application runs.
#pragma once

#include <string_view>

#include "language/model/value_class.h"

namespace parlotte {

enum class RptError : int {
  kNone = 0,
  kLoadDLL = 1,
  kMaxRpts = 2,
  kBind = 3,
  kFilenameLength = 4,
  kFileOpen = 5,
  kRptWindow = 6,
  kRptOpen = 7,
  kPrtOpen = 8,
  kCount = 9,
  kInput = 10,
  kType = 11,
};

// The caller's error variable: its value when the call began, and where the code goes.
class RptErrorVariable {
 public:
  explicit RptErrorVariable(int& variable) : variable_(variable), onEntry_(variable) {}

  int onEntry() const { return onEntry_; }

  // `number` and `name` fill the messages of kBind, kInput and kType; kType also names the two
  // types that did not match. Gives 0, which is the failing call's result.
  int Set(RptError error, int number = 0, std::string_view name = {},
          std::string_view otherName = {});

 private:
  int& variable_;
  int onEntry_;
};

// The names of a value class and of a report variable type, as a type mismatch gives them.
std::string_view RptInputClassName(ValueClass inputClass);
std::string_view RptVariableTypeName(uint16_t variableType);

}  // namespace parlotte
