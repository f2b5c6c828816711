// Calls of the application's own functions, and Return.
#include "base/scope.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/instructions/instruction_set.h"
#include "language/interpreter/instructions/transfer.h"
#include "language/interpreter/machine.h"
#include "language/interpreter/statements.h"
#include "language/interpreter/storage.h"
#include "language/model/declaration_types.h"
#include "outline/item_data.h"
#include "outline/navigation.h"
#include "resources/string_id.h"

namespace parlotte::exec {

struct Parameter {
  uint16_t offset = 0;
  ValueClass held = ValueClass::kNone;  // kHandle for an array
  bool isReceive = false;
};

struct Function {
  FunctionInfo info;
  Layout locals;
  std::vector<Parameter> parameters;
  std::shared_ptr<const Routine> actions;
};

namespace {

using enum Opcode;

std::shared_ptr<const Function> LoadFunction(HITEM item) {
  const auto info =
      FunctionInfo::Read(ItemFindData(item, DataCode::kStruct).value_or(ConstBytes()));
  Function function{info, Layout(info.localsSize), {}, Routine::Of(info.actions)};
  function.locals.AddSection(info.locals);
  for (const HITEM declaration : ItemChildren(info.parameters)) {
    const VarDesc variable = DescribeVariable(declaration);
    const ValueClass held = variable.bounds ? ValueClass::kHandle : variable.valueClass;
    if (variable.offset + ValueSize(held) > info.parametersSize) ThrowDamagedData();
    function.parameters.push_back(
        {variable.offset, held, ItemTypeIsReceiveParam(ItemGetType(declaration))});
  }
  return std::make_shared<const Function>(std::move(function));
}

const std::shared_ptr<const Function>& FindFunction(const Node& call, HITEM item) {
  LastCallee& last = call.lastCallee;
  if (!last.function || last.item != item || last.runNumber != vm.runNumber) {
    last = {item, vm.runNumber, &Cached(vm.caches.functions, item, LoadFunction)};
  }
  return *last.function;
}

// The variables of one call, from the passing of its arguments to their copying back.
class Activation {
 public:
  explicit Activation(std::shared_ptr<const Function> function)
      : function_(std::move(function)),
        area_(function_->info.localsSize, function_->info.parametersSize) {
    if (!function_->locals.Initialize(area_.locals())) {
      ExecFatalError(StringId::kNoMemoryForLocals);
    }
  }

  ~Activation() {
    function_->locals.Release(area_.locals());
    for (const Parameter& parameter : function_->parameters) {
      if (parameter.held == ValueClass::kString) ReleaseStringIn(PlaceOf(parameter));
    }
  }

  void TakeArguments(const Node& call, Frame& frame) {
    if (ArgumentCount(call) != function_->parameters.size()) ThrowDamagedData();
    for (size_t i = 0; i < ArgumentCount(call); ++i) {
      const Parameter& parameter = function_->parameters[i];
      const Node& argument = Argument(call, i);
      if (parameter.held == ValueClass::kString) {
        const StringRef string = frame.TakeString(argument);
        StringRef own = parameter.isReceive ? string : string.Duplicate();
        PutHandleIn(PlaceOf(parameter), own.Detach());
      } else {
        CopyValue(PlaceOf(parameter), frame.In(argument), parameter.held);
      }
    }
  }

  void RunActions(HITEM item) {
    const ScopedValue locals(vm.locals, &area_);
    const ScopedValue parameters(vm.parameters, &area_);
    const ScopedValue bindContext(vm.bindContext, item);
    function_->actions->Run();
  }

  // A copy-back reads the callee's parameter and stores it in the caller's variable.
  void CopyBack(const Node& call, Frame& frame) {
    const ScopedValue callerParameters(vm.callerParameters, vm.parameters);
    const ScopedValue parameters(vm.parameters, &area_);
    for (size_t i = 0; i < ArgumentCount(call); ++i) {
      if (const Node* copyBack = CopyBackOf(call, i)) frame.Run(*copyBack);
    }
  }

  ValueClass returnClass() const { return function_->info.returnClass; }

 private:
  Bytes PlaceOf(const Parameter& parameter) const {
    return area_.parameters().From(parameter.offset);
  }

  std::shared_ptr<const Function> function_;
  LocalArea area_;
};

void Deliver(ReturnValue& returned, ValueClass valueClass, Bytes place) {
  switch (valueClass) {
    case ValueClass::kNumber: return CopyValue(place, returned.number.bytes(), valueClass);
    case ValueClass::kDateTime: return CopyValue(place, returned.date.bytes(), valueClass);
    case ValueClass::kHandle: return place.SetU16(0, returned.handle);
    case ValueClass::kString: return PutHandleIn(place, returned.string.Detach());
    default: return;
  }
}

void CallFunction(const Node& call, Frame& frame) {
  for (size_t i = 0; i < ArgumentCount(call); ++i) frame.Run(Argument(call, i));
  std::optional<ExecContextScope> calleeContext(std::in_place);
  frame.Run(call[0]);  // It may move the bases to the callee's window or object.
  const auto callee = FunctionReference::Read(frame.In(call[0]));
  if (callee.nothingToRun) return;

  Activation activation(FindFunction(call, callee.function));
  activation.TakeArguments(call, frame);
  CallLevel level(0);
  activation.RunActions(callee.function);
  calleeContext.reset();
  activation.CopyBack(call, frame);
  Deliver(level.returned(), activation.returnClass(), frame.Out(call));
}

ReturnValue& Returned() {
  if (!vm.returnValue) ThrowDamagedData();
  return *vm.returnValue;
}

void ReturnNumber(const Node& node, Frame& frame) {
  StoreFrom(node[0], frame, ValueClass::kNumber, Returned().number.bytes());
}
void ReturnDate(const Node& node, Frame& frame) { Returned().date = frame.Number(node[0]); }
void ReturnHandle(const Node& node, Frame& frame) { Returned().handle = frame.Word(node[0]); }
void ReturnString(const Node& node, Frame& frame) { Returned().string = frame.TakeString(node[0]); }

}  // namespace

void DefineFunctionCalls(InstructionSet& set) {
  set[kCallFunction] = {CallFunction, 1, Operands::kRunByHandler};
  set[kReturnNumber] = {ReturnNumber, 1};
  set[kReturnDate] = {ReturnDate, 1};
  set[kReturnHandle] = {ReturnHandle, 1};
  set[kReturnString] = {ReturnString, 1};
}

}  // namespace parlotte::exec
