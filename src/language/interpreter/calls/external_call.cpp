// Calls of built-in and external functions, and the conversions around them.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "base/scope.h"
#include "language/interpreter/calls/native_call.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/instructions/instruction_set.h"
#include "language/interpreter/instructions/transfer.h"
#include "language/interpreter/instructions/window_access.h"
#include "language/interpreter/libraries.h"
#include "language/interpreter/machine.h"
#include "language/model/symbols.h"
#include "outline/item_data.h"
#include "outline/navigation.h"
#include "resources/string_id.h"

namespace parlotte::exec {

struct ExternalFunction {
  std::shared_ptr<ExternalLibrary> library;
  void* address = nullptr;
  std::vector<ParameterSlot> layout;
};

// Where the call finds an argument.
enum class Source : uint8_t {
  kComputed,  // in the place of its node
  kConstant,  // converted once, when linked
  kLent,      // the string of a variable, lent without a reference
  kInPlace,   // the string of a variable, lent, and what the callee leaves goes straight back
  kVariable,  // a value that is no String, read where the variable lies when the call is made
};

// How the call gets an argument and what it does with it afterwards.
struct ArgumentPlan {
  const Node* operand = nullptr;
  Passing passing;
  Source source = Source::kComputed;
  const Node* copyBack = nullptr;    // null for none
  Value constant;                    // of an argument that is constant
  std::optional<Shortcut> variable;  // that finds the variable of a kVariable
  ValueClass variableClass{};        // and what the variable holds
};

// Where a direct call finds an argument.
enum class DirectSource : uint8_t {
  kInteger,          // the constant
  kIntegerInPlace,   // in the place of its node
  kNumber,           // in the place of its node, or the literal
  kTextOfVariable,   // the string of a variable, lent
  kTextInPlace,      // the string of a literal, or of a temporary that keeps it until the end
  kReceivedInPlace,  // as Source::kInPlace
};

// How a direct call reads an argument.
struct DirectStep {
  DirectSource source;
  Form form;
  size_t size = 0;       // of the value in a place
  int64_t constant = 0;  // of an integer
  const Node* operand = nullptr;
  // How a call by a shortcut finds the variable that the operand reads, if it can. Those of the
  // running function it finds the quickest way.
  std::optional<Shortcut> variable;
  bool isFrameVariable = false;

  bool IsTakenByShortcut() const { return operand->isLeaf() || variable; }
};

// What a call node knows once it is linked.
struct ExternalCall {
  CallDescriptor callee;
  std::optional<Form> result;
  std::vector<Passing> passings;  // for a function of a library
  std::vector<ArgumentPlan> arguments;
  std::vector<size_t> received;    // the arguments that go back to the places of their nodes
  std::vector<size_t> returning;   // the arguments stored back or copied back, in order
  BuiltinEntry builtin = nullptr;  // found by the first call, which later calls go straight to
  // Likewise, of a built-in whose direct entry takes every argument as it lies.
  const DirectBuiltin* direct = nullptr;
  // Nothing when some argument cannot be read as it lies.
  std::optional<std::vector<DirectStep>> directSteps;
  bool lends = false;
  bool givesBack = false;  // lends, or has arguments that go back to variables
  // Every argument is a constant or a variable that the call reads itself, and none goes back.
  bool readsOnlyAsItLies = false;
  // The conversion of an integer result, which the call does itself, into that node's place,
  // and the form in which that node reads the result.
  const Node* widened = nullptr;
  Form widenedFrom = Form::kVoid;
};

// A built-in call while it runs. When code may first change variables during it, its receive
// arguments go back to their variables and what it holds then is kept: when it returns, only the
// arguments it wrote since go back again, so that what the code stored stays otherwise.
struct CallInProgress {
  const ExternalCall& call;
  std::span<Value> values;
  Frame& frame;
  // The arguments as they were when it was settled; none before.
  std::unique_ptr<const std::vector<Value>> settled;
};

namespace {

using enum Opcode;

struct Conversion {
  Opcode opcode;
  Form form;
};

constexpr Conversion kByValue[] = {
    {kPassBool, Form::kInt16},     {kPassDate, Form::kDecimal},   {kPassHandle, Form::kHandle},
    {kPassByte, Form::kUInt8},     {kPassChar, Form::kInt8},      {kPassDouble, Form::kDouble},
    {kPassDword, Form::kUInt32},   {kPassFloat, Form::kFloat},    {kPassInt, Form::kInt16},
    {kPassLong, Form::kInt32},     {kPassNumber, Form::kDecimal}, {kPassWord, Form::kUInt16},
    {kPassHString, Form::kString}, {kPassText, Form::kText},      {kPassBuffer, Form::kBuffer},
    {kPassTemplate, Form::kItem},  {kPassObject, Form::kObject},
};

// Each has a partner that converts the value back, kReceiveDistance further on.
constexpr Conversion kByReference[] = {
    {kPassHandleRef, Form::kHandle},      {kPassBoolRef, Form::kInt16},
    {kPassDateRef, Form::kDecimal},       {kPassByteRef, Form::kUInt8},
    {kPassCharRef, Form::kInt8},          {kPassDoubleRef, Form::kDouble},
    {kPassDwordRef, Form::kUInt32},       {kPassFloatRef, Form::kFloat},
    {kPassIntRef, Form::kInt16},          {kPassLongRef, Form::kInt32},
    {kPassNumberRef, Form::kDecimal},     {kPassWordRef, Form::kUInt16},
    {kPassReceiveHString, Form::kString}, {kPassReceiveText, Form::kText},
    {kPassHStringRef, Form::kString},     {kPassReceiveBuffer, Form::kBuffer},
};
constexpr int kReceiveDistance = Raw(kReceiveHandle) - Raw(kPassHandleRef);

constexpr Conversion kResults[] = {
    {kResultDouble, Form::kDouble},   {kResultNumber, Form::kDecimal},
    {kResultFloat, Form::kFloat},     {kResultLong, Form::kInt32},
    {kResultDate, Form::kDecimal},    {kResultHandle, Form::kHandle},
    {kResultString, Form::kString},   {kResultTemplate, Form::kItem},
    {kResultInt, Form::kInt16},       {kResultChar, Form::kInt8},
    {kResultUnsigned, Form::kUInt32},
};

constexpr Opcode PartnerOf(Opcode byReference) {
  return static_cast<Opcode>(Raw(byReference) + kReceiveDistance);
}

// By opcode: how an argument is passed, and from what form a value is converted back.
constexpr auto kPassings = [] {
  std::array<Passing, kOpcodeCount> passings{};
  for (const auto [opcode, form] : kByValue) passings[Raw(opcode)] = {form, false};
  for (const auto [opcode, form] : kByReference) passings[Raw(opcode)] = {form, true};
  return passings;
}();

constexpr auto kReturnedForms = [] {
  std::array<Form, kOpcodeCount> forms{};
  for (const auto [opcode, form] : kByReference) forms[Raw(PartnerOf(opcode))] = form;
  for (const auto [opcode, form] : kResults) forms[Raw(opcode)] = form;
  return forms;
}();

[[noreturn]] void FailNoSuchFunction() { ExecFatalError(StringId::kExternalFunctionNotFound); }

std::shared_ptr<const ExternalFunction> LoadExternal(const CallDescriptor& callee) {
  const auto library = vm.libraries.find(callee.library);
  if (library == vm.libraries.end()) FailNoSuchFunction();
  const uint16_t ordinal =
      ItemGetNumber(ItemFindChild(callee.function, ItemType::kExportOrdinal), DataCode::kInt);
  ExternalFunction function{library->second,
                            library->second->Find(SymNameOfItem(callee.function), ordinal)};
  if (!function.address) FailNoSuchFunction();
  if (const auto layout = ItemFindData(callee.function, DataCode::kStruct)) {
    function.layout = ReadParameterLayout(*layout);
  }
  return std::make_shared<const ExternalFunction>(std::move(function));
}

// A field cannot be given a buffer length as a variable can, so its text gets all the room that the
// field has.
StringRef WithRoomOfField(const StringRef& text, const Node& field, const Frame& frame) {
  ByteVector bytes = text.bytes().ToVector();
  bytes.resize(std::max(bytes.size(), MaxLengthOfField(field, frame) + 1));
  return StringRef::FromBytes(bytes);
}

// What a received string goes back through when it is stored in its variable unchanged.
bool ReturnsToItsVariable(const Node& operand, const Node* copyBack) {
  if (!copyBack || copyBack->opcode != kStoreString || copyBack->typeByte != operand.typeByte) {
    return false;
  }
  const Opcode received = copyBack->last().opcode;
  if (received != kReceiveHString && received != kReceiveHStringRef) return false;
  const bool hasOffset = operand.typeByte & kVariableOffsetFlag;
  return !hasOffset || (operand[0].isLeaf() && (*copyBack)[0].isLeaf() &&
                        operand[0].literal.U16(0) == (*copyBack)[0].literal.U16(0));
}

// A text lent by its variable is not released from the place of the argument, which stays empty.
bool ReleasesOnly(const Node& operand, const Node* copyBack) {
  return !copyBack || (copyBack->opcode == kReleaseString &&
                       (*copyBack)[0].resultOffset == operand.resultOffset);
}

Source SourceOf(const Node& operand, Passing passing, const Node* copyBack, bool readsOnly) {
  if (!IsStringForm(passing.form) && !passing.isReceive && operand.isLeaf()) {
    return Source::kConstant;
  }
  if (!readsOnly || !IsLendableString(operand)) return Source::kComputed;
  if (!passing.isReceive) {
    return IsStringForm(passing.form) && ReleasesOnly(operand, copyBack) ? Source::kLent
                                                                         : Source::kComputed;
  }
  const bool returns = passing.form == Form::kString && ReturnsToItsVariable(operand, copyBack);
  return returns ? Source::kInPlace : Source::kComputed;
}

// A string still lent is the variable's own: nothing replaced it, nor could the variable change.
void PutBack(const Node& operand, Value& value, Frame& frame) {
  StringRef& string = value.string();
  if (!string.isLent()) {
    PutHandleIn(PlaceOfVariable(operand, frame, sizeof(HSTRING)), string.Detach());
  }
}

// The same, where the argument keeps its string.
void ShareBack(const Node& operand, const Value& value, Frame& frame) {
  const HSTRING string = value.string().handle();
  const Bytes place = PlaceOfVariable(operand, frame, sizeof(HSTRING));
  if (HandleIn(place) != string) PutHandleIn(place, Share(string));
}

// What goes back to the variables of a call's receive arguments.
enum class GivingBack : uint8_t {
  kAll,      // when it returns, and no code has run in it
  kKeeping,  // when code first may change variables; the arguments keep their strings
  kChanged,  // when it returns after that: what it wrote since
};

template <GivingBack kWhat>
void GiveBack(const ExternalCall& call, std::span<Value> values, Frame& frame,
              std::span<const Value> settled = {}) {
  const auto skips = [&](size_t i) {
    return kWhat == GivingBack::kChanged && values[i].IsSameAs(settled[i]);
  };
  for (const size_t i : call.received) {
    if (skips(i)) continue;
    const ArgumentPlan& argument = call.arguments[i];
    WriteExternal(frame.Out(*argument.operand), argument.passing.form, values[i]);
  }
  for (const size_t i : call.returning) {
    if (skips(i)) continue;
    const ArgumentPlan& argument = call.arguments[i];
    if (argument.source == Source::kInPlace) {
      if constexpr (kWhat == GivingBack::kKeeping) {
        ShareBack(*argument.operand, values[i], frame);
      } else {
        PutBack(*argument.operand, values[i], frame);
      }
    }
    if (argument.copyBack) frame.Run(*argument.copyBack);
  }
}

[[gnu::noinline]] void GiveBackChanged(CallInProgress& running) {
  GiveBack<GivingBack::kChanged>(running.call, running.values, running.frame, *running.settled);
}

void Settle(CallInProgress& running) {
  GiveBack<GivingBack::kKeeping>(running.call, running.values, running.frame);
  running.settled =
      std::make_unique<const std::vector<Value>>(running.values.begin(), running.values.end());
}

// Lists a running call that lends strings or gives arguments back, until it returns or is settled.
class Unsettled {
 public:
  explicit Unsettled(CallInProgress& running) : depth_(vm.unsettledCalls.size()) {
    if (running.call.givesBack) vm.unsettledCalls.push_back(&running);
  }
  ~Unsettled() {
    if (vm.unsettledCalls.size() > depth_) vm.unsettledCalls.resize(depth_);
  }
  Unsettled(const Unsettled&) = delete;
  Unsettled& operator=(const Unsettled&) = delete;

 private:
  size_t depth_;
};

BuiltinEntry FindBuiltin(uint16_t number) {
  const BuiltinEntry entry = vm.hooks.findBuiltin ? vm.hooks.findBuiltin(number) : nullptr;
  if (!entry) FailNoSuchFunction();
  return entry;
}

constexpr size_t kMostDirectArguments = 8;

std::optional<DirectSource> DirectSourceOf(const ArgumentPlan& argument) {
  const Passing passing = argument.passing;
  const bool isComputed = argument.source == Source::kComputed;
  if (argument.source == Source::kInPlace) return DirectSource::kReceivedInPlace;
  if (passing.isReceive) return std::nullopt;
  if (IsIntegerForm(passing.form)) {
    return isComputed ? DirectSource::kIntegerInPlace : DirectSource::kInteger;
  }
  if (passing.form == Form::kDecimal) return DirectSource::kNumber;
  if (IsStringForm(passing.form)) {
    return isComputed ? DirectSource::kTextInPlace : DirectSource::kTextOfVariable;
  }
  return std::nullopt;
}

DirectKind KindOf(DirectSource source) {
  switch (source) {
    case DirectSource::kInteger:
    case DirectSource::kIntegerInPlace: return DirectKind::kInteger;
    case DirectSource::kNumber: return DirectKind::kNumber;
    case DirectSource::kReceivedInPlace: return DirectKind::kOutString;
    default: return DirectKind::kText;
  }
}

// A shortcut reads a Number or a String of a variable itself, which it would otherwise take from
// the place of the operand's node.
std::optional<Shortcut> VariableOf(const Node& operand, DirectSource source) {
  const bool readsNumber =
      (source == DirectSource::kIntegerInPlace || source == DirectSource::kNumber) &&
      operand.opcode == kReadNumber && operand.computed.empty();
  const bool lends =
      source == DirectSource::kTextOfVariable || source == DirectSource::kReceivedInPlace;
  return readsNumber || lends ? ShortcutOfVariable(operand) : std::nullopt;
}

std::optional<std::vector<DirectStep>> DirectStepsOf(const ExternalCall& call) {
  if (call.callee.library || !call.result || !IsIntegerForm(*call.result) ||
      call.arguments.size() > kMostDirectArguments) {
    return std::nullopt;
  }
  std::vector<DirectStep> steps;
  for (const ArgumentPlan& argument : call.arguments) {
    const std::optional<DirectSource> source = DirectSourceOf(argument);
    if (!source) return std::nullopt;
    DirectStep& step = steps.emplace_back(DirectStep{*source, argument.passing.form});
    const bool isNumber =
        source == DirectSource::kIntegerInPlace || source == DirectSource::kNumber;
    step.size = isNumber ? NumberValue::kSize : sizeof(HSTRING);
    if (source == DirectSource::kInteger) step.constant = argument.constant.integer();
    step.operand = argument.operand;
    step.variable = VariableOf(*argument.operand, *source);
    step.isFrameVariable = step.variable && step.variable->IsFrameVariable();
  }
  return steps;
}

// The direct entry of the call's built-in, if it takes the arguments as they lie.
const DirectBuiltin* DirectEntryOf(const ExternalCall& call) {
  if (!call.directSteps || !vm.hooks.findDirectBuiltin) return nullptr;
  const DirectBuiltin* direct = vm.hooks.findDirectBuiltin(call.callee.number);
  const auto kindOf = [](const DirectStep& step) { return KindOf(step.source); };
  const bool fits =
      direct && std::ranges::equal(direct->parameters, *call.directSteps, {}, {}, kindOf);
  return fits ? direct : nullptr;
}

// Only a call of the very function that the general entry gives goes straight to its direct entry,
// not one of a stand-in.
void FindDirect(ExternalCall& call) {
  const DirectBuiltin* direct = DirectEntryOf(call);
  if (direct && direct->entry == call.builtin) call.direct = direct;
}

Value Invoke(ExternalCall& call, std::span<Value> values) {
  if (!call.result) return {};
  if (!call.callee.library) {
    if (!call.builtin) {
      call.builtin = FindBuiltin(call.callee.number);
      FindDirect(call);
    }
    return call.builtin(values);
  }
  const auto function = Cached(vm.caches.externalFunctions, call.callee.function,
                               [&](HITEM) { return LoadExternal(call.callee); });
  return CallNative(function->address, *call.result, call.passings, function->layout, values);
}

// What the reads of variables that hold no String give.
constexpr std::pair<Opcode, ValueClass> kReads[] = {
    {kReadDate, ValueClass::kDateTime},
    {kReadHandle, ValueClass::kHandle},
    {kReadNumber, ValueClass::kNumber},
    {kReadLong, ValueClass::kTemplate},
};

std::optional<ValueClass> ClassOfRead(Opcode opcode) {
  const auto* read = std::ranges::find(kReads, opcode, &std::pair<Opcode, ValueClass>::first);
  return read == std::end(kReads) ? std::nullopt : std::optional(read->second);
}

// The variable of an argument that is such a read, passed by value.
std::optional<Shortcut> PassedVariable(const ArgumentPlan& argument) {
  const Node& operand = *argument.operand;
  const bool isPlain = argument.source == Source::kComputed && !argument.passing.isReceive &&
                       !IsStringForm(argument.passing.form) && !argument.copyBack &&
                       !operand.isLeaf() && IsPlainRead(operand) && ClassOfRead(operand.opcode);
  return isPlain ? ShortcutOfVariable(operand) : std::nullopt;
}

// When every argument is a constant or such a variable, no argument runs code, so the call can
// read the variables itself, in the order of the arguments, without their nodes.
void ReadVariablesAtCall(Node& node, ExternalCall& call) {
  std::vector<std::optional<Shortcut>> variables;
  for (const ArgumentPlan& argument : call.arguments) {
    variables.push_back(PassedVariable(argument));
    if (!variables.back() && argument.source != Source::kConstant) return;
  }
  for (size_t i = 0; i < variables.size(); ++i) {
    if (!variables[i]) continue;
    ArgumentPlan& argument = call.arguments[i];
    argument.source = Source::kVariable;
    argument.variable = variables[i];
    argument.variableClass = *ClassOfRead(argument.operand->opcode);
    std::erase(node.computed, argument.operand);
  }
  call.readsOnlyAsItLies = !call.givesBack && node.computed.empty();
}

// The record of an argument only says how to pass it, so the call runs what lies under that.
void PrepareCall(Node& node) {
  if (!node[0].isLeaf()) ThrowDamagedData();
  ExternalCall call{CallDescriptor::Read(node[0].literal)};
  call.result = FormOfResult(call.callee.returnType);
  bool readsOnly = true;
  for (size_t i = 0; i < ArgumentCount(node); ++i) readsOnly &= IsPlainRead(Argument(node, i)[0]);
  bool putsBack = false;
  for (size_t i = 0; i < ArgumentCount(node); ++i) {
    const Node& argument = Argument(node, i);
    const Passing passing = call.passings.emplace_back(kPassings[Raw(argument.opcode)]);
    if (passing.form == Form::kVoid) ThrowDamagedData();
    const Node& operand = argument[0];
    const Node* copyBack = CopyBackOf(node, i);
    Source source = SourceOf(operand, passing, copyBack, readsOnly);
    // Two received strings may go back to one variable, and the first must not free what the
    // second still lends.
    if (source == Source::kInPlace && std::exchange(putsBack, true)) source = Source::kComputed;
    const bool isLent = source == Source::kLent || source == Source::kInPlace;
    call.arguments.push_back(
        {&operand, passing, source, isLent ? nullptr : copyBack,
         source == Source::kConstant ? Narrow(operand.literal, passing.form) : Value()});
    call.lends |= isLent;
    operand.isDoneAbove |= isLent;
    if (passing.isReceive && !operand.isLeaf() && !isLent) call.received.push_back(i);
    if (source == Source::kInPlace || call.arguments.back().copyBack) call.returning.push_back(i);
    for (const Node* computed : argument.computed) {
      if (!isLent || computed != &operand) node.computed.push_back(computed);
    }
  }
  call.givesBack = call.lends || !call.received.empty() || !call.returning.empty();
  call.directSteps = DirectStepsOf(call);
  if (!call.directSteps) ReadVariablesAtCall(node, call);
  node.externalCall = std::make_shared<ExternalCall>(std::move(call));
}

// The values of a call's arguments, which never move: moving a lent one would own it. They lie on
// the stack unless there are many.
class ArgumentValues {
 public:
  static constexpr size_t kOnStack = 12;

  explicit ArgumentValues(size_t count)
      : values_(count <= kOnStack ? reinterpret_cast<Value*>(onStack_.data())
                                  : std::allocator<Value>().allocate(count)),
        capacity_(count) {}
  ~ArgumentValues() {
    std::destroy_n(values_, size_);
    if (capacity_ > kOnStack) std::allocator<Value>().deallocate(values_, capacity_);
  }
  ArgumentValues(const ArgumentValues&) = delete;
  ArgumentValues& operator=(const ArgumentValues&) = delete;

  template <typename... Arguments>
  void Add(Arguments&&... arguments) {
    std::construct_at(values_ + size_, std::forward<Arguments>(arguments)...);
    ++size_;
  }
  std::span<Value> values() const { return {values_, size_}; }
  Value& operator[](size_t index) const { return values_[index]; }

 private:
  alignas(Value) std::array<std::byte, kOnStack * sizeof(Value)> onStack_;
  Value* values_;
  size_t size_ = 0;
  size_t capacity_;
};

void AddArgument(ArgumentValues& values, const Node& operand, Passing passing, Frame& frame) {
  const bool needsRoom = passing.isReceive && passing.form != Form::kString;
  if (!IsStringForm(passing.form)) {
    values.Add(Narrow(frame.In(operand), passing.form));
  } else if (needsRoom && operand.opcode == kReadFieldString) {
    values.Add(WithRoomOfField(frame.TakeString(operand), operand, frame));
  } else {
    values.Add(frame.TakeString(operand));
  }
}

// The value goes through a place of its own, as its node would leave it. False when the variable is
// not there.
bool AddVariableAsItLies(ArgumentValues& values, const ArgumentPlan& argument) {
  const size_t size = ValueSize(argument.variableClass);
  const uint8_t* variable = argument.variable->Variable(size);
  if (!variable) return false;
  if (argument.variableClass == ValueClass::kHandle && argument.passing.form == Form::kHandle) {
    values.Add(int64_t{ConstBytes(variable, size).U16(0)});  // what the place would narrow to
    return true;
  }
  std::array<uint8_t, kPlaceSize> place{};
  CopyValue(place, {variable, size}, argument.variableClass);
  values.Add(Narrow(place, argument.passing.form));
  return true;
}

// Where the variable is not there, the node reads it, and reports what it finds.
void AddVariable(ArgumentValues& values, const ArgumentPlan& argument, Frame& frame) {
  if (AddVariableAsItLies(values, argument)) return;
  frame.Run(*argument.operand);
  AddArgument(values, *argument.operand, argument.passing, frame);
}

void SetText(DirectArgument& argument, HSTRING string) {
  const std::string_view text = StrText(string);
  argument.text = text.data();
  argument.length = text.size();
}

// The same arguments as the general way, read where they lie. The function runs no code, so no
// lent string can be released while it runs, nor can any variable move.
[[gnu::noinline]] void CallDirect(const Node& node, const ExternalCall& call, Frame& frame) {
  std::array<DirectArgument, kMostDirectArguments> arguments;
  std::optional<StringRef> received;
  Bytes receivedPlace;
  DirectArgument* argument = arguments.data();
  for (const DirectStep& step : *call.directSteps) {
    switch (step.source) {
      case DirectSource::kInteger: argument->integer = step.constant; break;
      case DirectSource::kIntegerInPlace:
        argument->integer = NarrowInteger(frame.In(*step.operand), step.form);
        break;
      case DirectSource::kNumber: argument->number = frame.In(*step.operand).data(); break;
      case DirectSource::kTextOfVariable:
        SetText(*argument, LentString(*step.operand, frame).handle);
        break;
      case DirectSource::kTextInPlace: SetText(*argument, HandleIn(frame.In(*step.operand))); break;
      case DirectSource::kReceivedInPlace:
        receivedPlace = PlaceOfVariable(*step.operand, frame, sizeof(HSTRING));
        argument->received = &received.emplace(StringRef::Lent{HandleIn(receivedPlace)});
        break;
    }
    ++argument;
  }
  const int64_t result = call.direct->call(arguments.data());
  // A string still lent is the variable's own, as PutBack finds.
  if (received && !received->isLent()) PutHandleIn(receivedPlace, received->Detach());
  if (call.widened) {
    WidenInteger(result, call.widenedFrom, frame.Out(*call.widened));
  } else {
    WriteExternal(frame.Out(node), *call.result, Value(result));
  }
}

// Where a shortcut finds the variable of an argument; null when it is not there.
uint8_t* VariableOfStep(const DirectStep& step, size_t size) {
  const Shortcut& variable = *step.variable;
  if (!step.isFrameVariable) return variable.Variable(size);
  if (!vm.locals) return nullptr;
  const Bytes area =
      variable.kind == VariableKind::kLocal ? vm.locals->locals() : vm.parameters->parameters();
  return area.Holds(variable.offset, size) ? area.data() + variable.offset : nullptr;
}

// As CallDirect, but on places that the variables' shortcuts find. It gives up before the call,
// while it has changed nothing, or not at all.
ScaledNumber CallDirectByShortcut(const Shortcut& shortcut) {
  const ExternalCall& call = *shortcut.call->externalCall;
  if (!call.direct) return kGivesUp;  // until the first call, by the nodes, has found it
  // The variables hold what running built-ins have left in them, as for the nodes.
  KeepLentStrings();
  std::array<DirectArgument, kMostDirectArguments> arguments;
  std::optional<StringRef> received;
  uint8_t* receivedPlace = nullptr;
  DirectArgument* argument = arguments.data();
  for (const DirectStep& step : *call.directSteps) {
    const size_t size = step.size;
    uint8_t* variable = step.variable ? VariableOfStep(step, size) : nullptr;
    const ConstBytes place(variable ? variable : step.operand->literal.data(), size);
    if (step.variable && !variable) return kGivesUp;
    switch (step.source) {
      case DirectSource::kInteger: argument->integer = step.constant; break;
      case DirectSource::kIntegerInPlace:
        argument->integer = NarrowInteger(place, step.form);
        break;
      case DirectSource::kNumber: argument->number = place.data(); break;
      case DirectSource::kReceivedInPlace:
        receivedPlace = variable;
        argument->received = &received.emplace(StringRef::Lent{HandleIn(place)});
        break;
      default: SetText(*argument, HandleIn(place));
    }
    ++argument;
  }
  const int64_t result = call.direct->call(arguments.data());
  if (received && !received->isLent()) {
    PutHandleIn({receivedPlace, sizeof(HSTRING)}, received->Detach());
  }
  return {WrappedInteger(result, call.widenedFrom), 0};
}

[[gnu::noinline]] void CallGeneral(const Node& node, ExternalCall& call, Frame& frame) {
  ArgumentValues values(call.arguments.size());
  for (const ArgumentPlan& argument : call.arguments) {
    switch (argument.source) {
      case Source::kConstant: values.Add(argument.constant); break;
      case Source::kLent:
      case Source::kInPlace: values.Add(LentString(*argument.operand, frame)); break;
      case Source::kVariable: AddVariable(values, argument, frame); break;
      default: AddArgument(values, *argument.operand, argument.passing, frame);
    }
  }

  CallInProgress running{call, values.values(), frame};
  const Value result = [&] {
    const Unsettled unsettled(running);
    return call.builtin ? call.builtin(values.values()) : Invoke(call, values.values());
  }();
  if (running.settled) [[unlikely]] {
    GiveBackChanged(running);
  } else {
    GiveBack<GivingBack::kAll>(call, values.values(), frame);
  }
  if (call.widened) {
    WidenInteger(result.integer(), call.widenedFrom, frame.Out(*call.widened));
  } else {
    WriteExternal(frame.Out(node), call.result.value_or(Form::kVoid), result);
  }
}

void CallExternal(const Node& node, Frame& frame) {
  ExternalCall& call = *node.externalCall;
  return call.direct ? CallDirect(node, call, frame) : CallGeneral(node, call, frame);
}

// The call itself converts its arguments, once all have been computed.
void MarkArgument(const Node&, Frame&) {}

// A BOOL is a signed word, so a function that answers -1 through one gives -1, though the
// conversion that such calls are compiled with reads other results of a word unsigned.
Form ReturnedForm(const Node& node) {
  const Form form = kReturnedForms[Raw(node.opcode)];
  if (node.opcode != kResultUnsigned || node.operands.empty() || !node.operands[0]) return form;
  const ExternalCall* call = node[0].externalCall.get();
  return call && call->callee.returnType == ExternalType::kBool ? Form::kInt16 : form;
}

void ConvertBack(const Node& node, Frame& frame) {
  const Form form = ReturnedForm(node);
  if (IsStringForm(form)) return frame.MoveString(node[0], frame.Out(node));
  Widen(frame.In(node[0]), form, frame.Out(node));
}

void CallConverted(const Node& node, Frame& frame) { CallExternal(node[0], frame); }

// The call that a program is nothing but, with or without the conversion of its result.
const ExternalCall* CallOfRoot(const Node& root) {
  if (root.opcode == kCallExternal) return root.externalCall.get();
  return root.handler == CallConverted ? root[0].externalCall.get() : nullptr;
}

// The result of a built-in or external function goes from its record to the record above it. An
// integer result the call converts itself, and then the record above makes the call: the record
// above reads an integer of as many bytes as the call writes, which is the integer wrapped to the
// form that it reads.
void PrepareConversion(Node& node) {
  const Node& callNode = node[0];
  if (callNode.opcode != kCallExternal) return;
  const Form form = ReturnedForm(node);
  ExternalCall& call = *callNode.externalCall;
  const bool readsAsWritten = IsIntegerForm(form) && call.result && IsIntegerForm(*call.result) &&
                              SizeOf(*call.result) == SizeOf(form);
  if (!readsAsWritten || call.widened) return;
  call.widened = &node;
  call.widenedFrom = form;
  node.handler = CallConverted;
  node.computed = callNode.computed;
  callNode.isDoneAbove = true;
}

}  // namespace

std::optional<Shortcut> ShortcutOfDirectCall(const Node& conversion) {
  const Node& callNode = conversion[0];
  if (callNode.opcode != kCallExternal || !callNode.externalCall) return std::nullopt;
  const ExternalCall& call = *callNode.externalCall;
  // A call of a built-in that has no direct entry would only give up each time.
  if (call.widened != &conversion || !DirectEntryOf(call) ||
      !std::ranges::all_of(*call.directSteps, &DirectStep::IsTakenByShortcut)) {
    return std::nullopt;
  }
  const bool receives = std::ranges::any_of(*call.directSteps, [](const DirectStep& step) {
    return step.source == DirectSource::kReceivedInPlace;
  });
  return Shortcut{.compute = CallDirectByShortcut, .call = &callNode, .stores = receives};
}

// As a frame would run it: lent strings are kept first, and the call counts as one evaluation more.
// Nothing has been done when it gives up.
bool CallWithoutFrame(const Node& root) {
  const ExternalCall* call = CallOfRoot(root);
  if (!call || !call->readsOnlyAsItLies || !call->builtin || vm.evaluationDepth >= kMaxNesting) {
    return false;
  }
  KeepLentStrings();
  ArgumentValues values(call->arguments.size());
  for (const ArgumentPlan& argument : call->arguments) {
    if (argument.source == Source::kConstant) {
      values.Add(argument.constant);
    } else if (!AddVariableAsItLies(values, argument)) {
      return false;
    }
  }
  const ScopedValue deeper(vm.evaluationDepth, vm.evaluationDepth + 1);
  call->builtin(values.values());
  return true;
}

void SettleRunningCalls() {
  std::vector<CallInProgress*> calls;
  calls.swap(vm.unsettledCalls);
  for (CallInProgress* running : calls) {
    for (Value& value : running->values) value.Own();
  }
  // The outer calls first: what an inner one leaves came later.
  for (CallInProgress* running : calls) Settle(*running);
  calls.clear();
  if (vm.unsettledCalls.empty()) vm.unsettledCalls.swap(calls);
}

void OwnLentArguments() {
  for (CallInProgress* running : vm.unsettledCalls) {
    for (Value& value : running->values) value.Own();
  }
}

void DefineExternalCalls(InstructionSet& set) {
  set[kCallExternal] = {CallExternal, 1, Operands::kRunByHandler, PrepareCall};
  for (const Conversion& each : kByValue) set[each.opcode] = {MarkArgument, 1};
  for (const Conversion& each : kResults)
    set[each.opcode] = {ConvertBack, 1, {}, PrepareConversion};
  for (const Conversion& each : kByReference) {
    set[each.opcode] = {MarkArgument, 1};
    set[PartnerOf(each.opcode)] = {ConvertBack, 1};
  }
}

}  // namespace parlotte::exec
