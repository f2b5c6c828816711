/*
 * Records why opening a report failed and, where the caller wants it, shows a message. Set writes
 * the code first, and then the variable's value on entry and the state of the interpreter decide
 * whether a box appears. The two naming functions turn a value class and a variable type into the
 * words for a type mismatch.
 */
#include "print/reports/report_errors.h"

#include "language/interpreter/run.h"
#include "language/model/item_error.h"
#include "support/reports/report_protocol.h"

namespace parlotte {
namespace {

// The value that asks for the message to be shown.
constexpr int kShowMessages = 1;

StringId MessageOf(RptError error) {
  switch (error) {
    case RptError::kLoadDLL: return StringId::kRptErrLoadDLL;
    case RptError::kMaxRpts: return StringId::kRptErrMaxRpts;
    case RptError::kBind: return StringId::kRptErrBind;
    case RptError::kFilenameLength: return StringId::kRptErrFilenameLength;
    case RptError::kFileOpen: return StringId::kRptErrFileOpen;
    case RptError::kRptWindow: return StringId::kRptErrRptWindow;
    case RptError::kRptOpen: return StringId::kRptErrRptOpen;
    case RptError::kPrtOpen: return StringId::kRptErrPrtOpen;
    case RptError::kCount: return StringId::kRptErrCount;
    case RptError::kInput: return StringId::kRptErrInput;
    case RptError::kType: return StringId::kRptErrType;
    case RptError::kNone: break;
  }
  // Reached for kNone and for a number outside the enum; Set returns before asking for kNone's
  // message.
  return StringId{};
}

}  // namespace

int RptErrorVariable::Set(RptError error, int number, std::string_view name,
                          std::string_view otherName) {
  // Overwrites the caller's variable, but onEntry_ keeps the first value. If the variable held 1,
  // Set(kNone) makes it 0, and a later Set(kBind) still shows its message.
  variable_ = static_cast<int>(error);
  if (error == RptError::kNone) return 0;
  // The code is already stored by now, so a silent failure can still be read from the variable.
  if (onEntry_ != kShowMessages && ExecIsRunning()) return 0;
  if (error == RptError::kType) {
    ErrBoxItem(MessageOf(error), number, name, otherName);
  } else {
    ErrBoxItem(MessageOf(error), number, name);
  }
  return 0;
}

std::string_view RptInputClassName(ValueClass inputClass) {
  switch (inputClass) {
    case ValueClass::kNumber: return "Number";
    case ValueClass::kString: return "String";
    case ValueClass::kHandle: return "Handle";
    case ValueClass::kDateTime: return "Date/Time";
    case ValueClass::kTemplate: return "Template";
    default: return "Undefined";
  }
}

std::string_view RptVariableTypeName(uint16_t variableType) {
  switch (variableType) {
    case kVarDateTime: return "Date/Time";
    case kVarNumber: return "Number";
    case kVarString: return "String";
    case kVarObject: return "Object";
    default: return "Undefined";
  }
}

}  // namespace parlotte
