// Calls of the application's own functions, and Return.
#include <algorithm>
#include <array>
#include <span>

#include "base/scope.h"
#include "language/interpreter/calls/call_expression.h"
#include "language/interpreter/calls/function.h"
#include "language/interpreter/calls/pure_function.h"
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
    function.hasStringParameters |= held == ValueClass::kString;
  }
  function.holdsReferences = function.hasStringParameters || function.locals.holdsReferences();
  function.isOnNumbers = info.returnClass == ValueClass::kNumber &&
                         std::ranges::all_of(function.parameters, [](const Parameter& parameter) {
                           return parameter.held == ValueClass::kNumber;
                         });
  return std::make_shared<const Function>(std::move(function));
}

const std::shared_ptr<const Function>& FindFunction(const Node& call, HITEM item) {
  LastCallee& last = call.lastCallee;
  if (!last.function || last.item != item || last.runNumber != vm.runNumber) {
    last.function = &CachedFunction(item);
    last.item = item;
    last.runNumber = vm.runNumber;
    const Function& function = **last.function;
    last.isPlain = last.named && !last.named->nothingToRun && !function.holdsReferences &&
                   function.parameters.size() == ArgumentCount(call);
    last.isOnNumbers = last.isPlain && function.isOnNumbers && !last.hasCopyBacks;
    last.pure = last.isOnNumbers && function.parameters.size() <= kMostPureParameters
                    ? PureFormOf(item)
                    : nullptr;
  }
  return *last.function;
}

// The variables of one call, from the passing of its arguments to their copying back. Those of a
// plain function hold no strings or arrays: they need no making and no releasing.
template <bool kIsPlain>
class Activation {
 public:
  [[gnu::always_inline]] explicit Activation(const std::shared_ptr<const Function>& cached)
      : function_(*cached),
        running_{&cached, nullptr, vm.runningFunctions},
        area_(function_.info.localsSize, function_.info.parametersSize) {
    if (kIsPlain || !function_.locals.holdsReferences()) {
      area_.PutLocals(function_.locals.startingValues());
    } else if (!function_.locals.Initialize(area_.locals())) {
      ExecFatalError(StringId::kNoMemoryForLocals);
    }
    vm.runningFunctions = &running_;
  }

  [[gnu::always_inline]] ~Activation() {
    vm.runningFunctions = running_.outer;
    if (!kIsPlain && function_.holdsReferences) Release();
  }
  Activation(const Activation&) = delete;
  Activation& operator=(const Activation&) = delete;

  void TakeArguments(const Node& call, Frame& frame) {
    if (ArgumentCount(call) != function_.parameters.size()) ThrowDamagedData();
    for (size_t i = 0; i < ArgumentCount(call); ++i) {
      TakeArgument(function_.parameters[i], Argument(call, i), frame);
    }
  }

  // Of a function that holds no strings or arrays, whose variables can therefore be made before
  // its arguments are computed: a Number that a shortcut computes goes straight to its place.
  void ComputeArguments(const Node& call, Frame& frame) {
    const std::span<const Parameter> parameters = function_.parameters;
    for (size_t i = 0; i < parameters.size(); ++i) {
      const Parameter& parameter = parameters[i];
      const Node& argument = Argument(call, i);
      if (parameter.held == ValueClass::kNumber && argument.shortcut) {
        const ScaledNumber value = argument.shortcut->Run();
        if (!GaveUp(value)) {
          PiecesOf(value).Store(NumberPlaceOf(parameter));
          continue;
        }
      }
      frame.Run(argument);
      TakeArgument(parameter, argument, frame);
    }
  }

  // Of a function that takes only Numbers.
  void TakeNumbers(std::span<const NumberTerm* const> arguments, const Program& program) {
    const Parameter* parameter = function_.parameters.data();
    for (const NumberTerm* argument : arguments) {
      argument->Evaluate(program).pieces().Store(NumberPlaceOf(*parameter++));
    }
  }

  // The call's result on machine words, once the arguments have been taken, when its function has
  // that form and each argument is an integer of a word.
  std::optional<int64_t> TryPurely(const LastCallee& last) const {
    // The code of an argument may have ended the run, and with it the form.
    if (!last.pure || last.runNumber != vm.runNumber) return std::nullopt;
    std::array<int64_t, kMostPureParameters> words{};
    for (size_t i = 0; i < function_.parameters.size(); ++i) {
      const NumberPieces pieces = NumberPieces::Load(NumberPlaceOf(function_.parameters[i]));
      if (!pieces.HoldsWord()) return std::nullopt;
      words[i] = pieces.low;
    }
    return RunPurely(*last.pure, std::span(words).first(function_.parameters.size()));
  }

  void RunActions(HITEM item) {
    const ScopedValue locals(vm.locals, &area_);
    const ScopedValue parameters(vm.parameters, &area_);
    const ScopedValue bindContext(vm.bindContext, item);
    function_.actions->Run();
  }

  // A copy-back reads the callee's parameter and stores it in the caller's variable.
  [[gnu::always_inline]] void CopyBack(const Node& call, Frame& frame) {
    if (call.lastCallee.hasCopyBacks) RunCopyBacks(call, frame);
  }

  ValueClass returnClass() const { return function_.info.returnClass; }

 private:
  void RunCopyBacks(const Node& call, Frame& frame) {
    const ScopedValue callerParameters(vm.callerParameters, vm.parameters);
    const ScopedValue parameters(vm.parameters, &area_);
    for (size_t i = 0; i < ArgumentCount(call); ++i) {
      if (const Node* copyBack = CopyBackOf(call, i)) frame.Run(*copyBack);
    }
  }

  void TakeArgument(const Parameter& parameter, const Node& argument, Frame& frame) {
    if (parameter.held == ValueClass::kNumber) {
      NumberPieces::Load(frame.In(argument).data()).Store(NumberPlaceOf(parameter));
    } else if (parameter.held == ValueClass::kString) {
      const StringRef string = frame.TakeString(argument);
      StringRef own = parameter.isReceive ? string : string.Duplicate();
      PutHandleIn(PlaceOf(parameter), own.Detach());
    } else {
      CopyValue(PlaceOf(parameter), frame.In(argument), parameter.held);
    }
  }

  // The place was checked against the size of the parameters when the function was read.
  uint8_t* NumberPlaceOf(const Parameter& parameter) const {
    return area_.parameters().data() + parameter.offset;
  }

  void Release() const {
    function_.locals.Release(area_.locals());
    for (const Parameter& parameter : function_.parameters) {
      if (parameter.held == ValueClass::kString) ReleaseStringIn(PlaceOf(parameter));
    }
  }

  Bytes PlaceOf(const Parameter& parameter) const {
    return area_.parameters().From(parameter.offset);
  }

  // The caches, or the call itself, hold on to it until the call ends.
  const Function& function_;
  RunningFunction running_;
  LocalArea area_;
};

// What a call that names its function changes of the context, and puts back as it ends: it stays in
// the caller's window and object, and so changes only the statement.
class CallerStatement {
 public:
  CallerStatement() : statement_(vm.context.statement) {}
  ~CallerStatement() {
    if (!hasLeft_) Leave();
  }
  CallerStatement(const CallerStatement&) = delete;
  CallerStatement& operator=(const CallerStatement&) = delete;

  void Leave() {
    hasLeft_ = true;
    vm.context.statement = statement_;
    ExecPublishSysVars();
    if (!vm.retiredBlocks.empty()) FreeRetiredBlocks();
  }

 private:
  HITEM statement_;
  bool hasLeft_ = false;
};

// Likewise of any call: one that does not name its function may move to another window or object.
class CallerContext {
 public:
  explicit CallerContext(bool staysInWindow) {
    if (staysInWindow) {
      statement_.emplace();
    } else {
      whole_.emplace();
    }
  }
  CallerContext(const CallerContext&) = delete;
  CallerContext& operator=(const CallerContext&) = delete;

  void Leave() {
    if (statement_) statement_->Leave();
    whole_.reset();
  }

 private:
  std::optional<CallerStatement> statement_;
  std::optional<ExecContextScope> whole_;
};

[[gnu::always_inline]] inline void Deliver(ReturnValue& returned, ValueClass valueClass,
                                           Bytes place) {
  if (valueClass == ValueClass::kNumber) {
    return NumberPieces::Load(returned.number.bytes().data()).Store(place.data());
  }
  switch (valueClass) {
    case ValueClass::kDateTime: return CopyValue(place, returned.date.bytes(), valueClass);
    case ValueClass::kHandle: return place.SetU16(0, returned.handle);
    case ValueClass::kString: return PutHandleIn(place, returned.string.Detach());
    default: return;
  }
}

// Most arguments are literals, or computed by a shortcut: neither needs the evaluator.
void RunArgument(const Node& argument, Frame& frame) {
  if (argument.isLeaf()) return;
  if (!argument.shortcut || !frame.SetScaled(argument, argument.shortcut->Run())) {
    frame.Run(argument);
  }
}

// The function of a call that names it, once this run has read it, when it holds no strings or
// arrays and the call gives each parameter an argument.
const std::shared_ptr<const Function>* PlainCallee(const Node& call) {
  const LastCallee& last = call.lastCallee;
  return last.isPlain && last.runNumber == vm.runNumber ? last.function : nullptr;
}

// From the passing of the arguments to the delivery of the result.
template <bool kIsPlain, typename Caller>
[[gnu::always_inline]] inline void Run(const Node& call, Frame& frame,
                                       Activation<kIsPlain>& activation, Caller& callerContext,
                                       HITEM function) {
  CallLevel level(0);
  activation.RunActions(function);
  callerContext.Leave();
  activation.CopyBack(call, frame);
  Deliver(level.returned(), activation.returnClass(), frame.Out(call));
}

void CallFunction(const Node& call, Frame& frame) {
  if (const auto* plain = PlainCallee(call)) {
    Activation<true> activation(*plain);
    activation.ComputeArguments(call, frame);
    CallerStatement callerStatement;
    if (const auto result = activation.TryPurely(call.lastCallee)) {
      callerStatement.Leave();
      return NumberPieces::Of(*result).Store(frame.Out(call).data());
    }
    return Run(call, frame, activation, callerStatement, call.lastCallee.item);
  }
  for (size_t i = 0; i < ArgumentCount(call); ++i) RunArgument(Argument(call, i), frame);
  const std::optional<FunctionReference>& named = call.lastCallee.named;
  CallerContext callerContext(named.has_value());
  if (!named) frame.Run(call[0]);  // It may move the bases to the callee's window or object.
  const auto callee = named ? *named : FunctionReference::Read(frame.In(call[0]));
  if (callee.nothingToRun) return;

  Activation<false> activation(FindFunction(call, callee.function));
  activation.TakeArguments(call, frame);
  Run(call, frame, activation, callerContext, callee.function);
}

void NoteNamedFunction(Node& call) {
  if (call[0].isLeaf()) call.lastCallee.named = FunctionReference::Read(call[0].literal);
  for (size_t i = 0; i < ArgumentCount(call); ++i) {
    if (CopyBackOf(call, i)) call.lastCallee.hasCopyBacks = true;
  }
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

const std::shared_ptr<const Function>& CachedFunction(HITEM item) {
  return Cached(vm.caches.functions, item, LoadFunction);
}

HeldNumber CallNumberFunction(const NumberTerm& call, const Program& program) {
  const LastCallee& last = call.node->lastCallee;
  if (!last.isOnNumbers || last.runNumber != vm.runNumber) return RunInFrame(program, *call.node);
  Activation<true> activation(*last.function);
  activation.TakeNumbers(call.arguments, program);
  CallerStatement callerStatement;
  if (const auto result = activation.TryPurely(last)) {
    callerStatement.Leave();
    return HeldNumber::Of(NumberPieces::Of(*result));
  }
  CallLevel level(0);
  activation.RunActions(last.item);
  callerStatement.Leave();
  return HeldNumber::Of(NumberPieces::Load(level.returned().number.bytes().data()));
}

void DefineFunctionCalls(InstructionSet& set) {
  set[kCallFunction] = {CallFunction, 1, Operands::kRunByHandler, NoteNamedFunction};
  set[kReturnNumber] = {ReturnNumber, 1};
  set[kReturnDate] = {ReturnDate, 1};
  set[kReturnHandle] = {ReturnHandle, 1};
  set[kReturnString] = {ReturnString, 1};
}

}  // namespace parlotte::exec
