// Calls of built-in and external functions, and the conversions around them.
#include <algorithm>

#include "language/interpreter/calls/native_call.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/instructions/instruction_set.h"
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

Value TakeArgument(const Node& operand, Passing passing, Frame& frame) {
  if (!IsStringForm(passing.form)) return Narrow(frame.In(operand), passing.form);
  StringRef string = frame.TakeString(operand);
  const bool needsRoom = passing.isReceive && passing.form != Form::kString;
  if (needsRoom && operand.opcode == kReadFieldString) {
    string = WithRoomOfField(string, operand, frame);
  }
  return Value(std::move(string));
}

Value Invoke(const CallDescriptor& callee, Form result, std::span<const Passing> passings,
             std::span<Value> values) {
  if (!callee.library) {
    const auto& findBuiltin = vm.hooks.findBuiltin;
    const BuiltinEntry entry = findBuiltin ? findBuiltin(callee.number) : nullptr;
    if (!entry) FailNoSuchFunction();
    return entry(values);
  }
  const auto function = Cached(vm.caches.externalFunctions, callee.function,
                               [&](HITEM) { return LoadExternal(callee); });
  return CallNative(function->address, result, passings, function->layout, values);
}

void CallExternal(const Node& call, Frame& frame) {
  RunArguments(call, frame);
  std::vector<Passing> passings;
  std::vector<Value> values;
  passings.reserve(ArgumentCount(call));
  values.reserve(ArgumentCount(call));
  for (size_t i = 0; i < ArgumentCount(call); ++i) {
    const Node& argument = Argument(call, i);
    const Passing passing = passings.emplace_back(kPassings[Raw(argument.opcode)]);
    if (passing.form == Form::kVoid) ThrowDamagedData();
    values.push_back(TakeArgument(argument[0], passing, frame));
  }

  const auto callee = CallDescriptor::Read(frame.In(call[0]));
  const auto form = FormOfResult(callee.returnType);
  const Value result = form ? Invoke(callee, *form, passings, values) : Value();

  for (size_t i = 0; i < values.size(); ++i) {
    const Node& operand = Argument(call, i)[0];
    if (passings[i].isReceive && !operand.isLeaf()) {
      WriteExternal(frame.Out(operand), passings[i].form, values[i]);
    }
  }
  RunCopyBacks(call, frame);
  WriteExternal(frame.Out(call), form.value_or(Form::kVoid), result);
}

// The call itself converts its arguments, once all have been computed.
void MarkArgument(const Node&, Frame&) {}

void ConvertBack(const Node& node, Frame& frame) {
  const Form form = kReturnedForms[Raw(node.opcode)];
  if (IsStringForm(form)) return frame.SetString(node, frame.TakeString(node[0]));
  Widen(frame.In(node[0]), form, frame.Out(node));
}

}  // namespace

void DefineExternalCalls(InstructionSet& set) {
  set[kCallExternal] = {CallExternal, 1, Operands::kRunByHandler};
  for (const Conversion& each : kByValue) set[each.opcode] = {MarkArgument, 1};
  for (const Conversion& each : kResults) set[each.opcode] = {ConvertBack, 1};
  for (const Conversion& each : kByReference) {
    set[each.opcode] = {MarkArgument, 1};
    set[PartnerOf(each.opcode)] = {ConvertBack, 1};
  }
}

}  // namespace parlotte::exec
