#include "language/compiler/check/calls.h"

#include "base/words.h"
#include "language/compiler/check/arguments.h"
#include "language/compiler/check/call_context.h"
#include "language/compiler/check/class_message_sends.h"
#include "language/compiler/check/expressions.h"
#include "language/compiler/declarations/external_functions.h"
#include "language/model/call_records.h"
#include "language/model/catalogue.h"
#include "language/model/declaration_types.h"
#include "outline/predicates.h"

namespace parlotte::compiler {
namespace {

using enum Opcode;

constexpr size_t kMostParameters = 74;

std::vector<Parameter> DeclaredParameters(HITEM section, Parameter::Passing passing) {
  std::vector<Parameter> parameters;
  for (HITEM item : ItemChildren(section)) parameters.push_back(Parameter::Declared(item, passing));
  return parameters;
}

Opcode NumberResultOpcode(ExternalType type) {
  switch (type) {
    case ExternalType::kChar: return kResultChar;
    case ExternalType::kInt: return kResultInt;
    case ExternalType::kLong: return kResultLong;
    case ExternalType::kFloat: return kResultFloat;
    case ExternalType::kDouble: return kResultDouble;
    case ExternalType::kNumber: return kResultNumber;
    default: return kResultUnsigned;
  }
}

// Turns the result of a built-in or external function into a value.
CodePtr ConvertResult(const CodePtr& call, ValueClass valueClass, ExternalType type) {
  const auto convert = [&](Opcode opcode) { return Instruction(opcode, valueClass, {call}); };
  switch (valueClass) {
    case ValueClass::kNumber: return convert(NumberResultOpcode(type));
    case ValueClass::kString: return Instruction(kCopyString, valueClass, {convert(kResultString)});
    case ValueClass::kHandle: return convert(kResultHandle);
    case ValueClass::kDateTime: return convert(kResultDate);
    case ValueClass::kTemplate: return convert(kResultTemplate);
    default: return call;
  }
}

class CallChecker {
 public:
  CallChecker(CheckContext& context, const Syntax& node)
      : context_(context),
        call_(*node.As<Call>()),
        position_(node.position),
        callee_(CmpResolveCallee(context, *call_.callee)) {}

  Operand Check(CallUse use) {
    if (callee_.symbol.type == ItemType::kFunction) return CallInternal(use);
    return callee_.symbol.flags.Has(SymbolFlag::kBuiltin) ? CallBuiltin() : CallLibrary();
  }

 private:
  Operand CallInternal(CallUse use) {
    const HITEM function = callee_.symbol.item;
    CheckArguments(DeclaredParameters(ItemFindChild(function, ItemType::kParameters),
                                      Parameter::Passing::kInternal));

    const bool isStatement = use == CallUse::kStatement;
    const bool isLateBound = WithoutParentheses(*call_.callee).As<Name>()->lateBound;
    const ValueClass result = ReturnClassOf(function);
    const auto context = isLateBound ? LateBoundContext : CmpCallContext;
    CodePtr code = MakeCall(kCallFunction, context(context_, callee_, isStatement), result);
    if (result == ValueClass::kString) code = Instruction(kCopyString, result, {code});
    return {code, result};
  }

  Operand CallLibrary() {
    const HITEM function = callee_.symbol.item;
    const ExternalSignature signature = SignatureOfExternal(function);
    CheckArguments(signature.parameters);
    return CallExternal({.library = ItemParent(function),
                         .function = function,
                         .number = signature.ordinal,
                         .hasStructures = signature.hasStructures},
                        signature.result);
  }

  Operand CallBuiltin() {
    const std::optional<SymbolSignature> signature = SymSignatureOfIndex(callee_.symbol.index);
    if (!signature) Fail(StringId::kBuiltinWithoutSignature);

    auto builtin = BuiltinId{signature->number};
    if (builtin == BuiltinId::VexSendClassMessage ||
        builtin == BuiltinId::VexSendClassMessageNamed) {
      builtin = CheckClassMessageSend(*signature);
    } else if (TakesWindowParameters(builtin)) {
      builtin = CheckWindowCreation(*signature);
    } else {
      CheckArguments(signature->parameters);
    }
    return CallExternal({.number = Raw(builtin)}, signature->result);
  }

  // The compiler finds the handler, and passes it and its offset before the message.
  BuiltinId CheckClassMessageSend(const SymbolSignature& signature) {
    const std::vector<Syntax*>& written = call_.arguments;
    const size_t first = BuiltinId{signature.number} == BuiltinId::VexSendClassMessageNamed ? 1 : 0;
    if (written.size() != signature.parameters.size()) Fail(StringId::kWrongArgumentCount);

    const HITEM named = first > 0 ? CmpCheckValue(context_, *written.at(0)).namedItem : HITEM{};
    if (first > 0 && !ItemIsClass(named)) FailAt(position_, StringId::kClassNameExpected, 1);
    const Operand message = CmpCheckValue(context_, *written.at(first));
    if (message.valueClass != ValueClass::kNumber || !message.code->isLeaf()) {
      Fail(StringId::kConstantExpressionExpected);
    }
    const ClassMessageSend send = CmpClassMessageSend(
        context_.site, named, NumToWord(NumberOfLeaf(*message.code)), position_);

    PassConstant(Raw(send.handler), ExternalType::kDword);
    PassConstant(send.offset, ExternalType::kWord);
    for (size_t index = first; index < written.size(); ++index) {
      CheckArgument(index, Parameter::External(signature.parameters[index]));
    }
    return send.builtin;
  }

  void PassConstant(uint32_t value, ExternalType type) {
    const Operand constant{NumberLeaf(NumFromInteger(value)), ValueClass::kNumber};
    arguments_.push_back(
        PassValue(constant, Parameter::External({ItemType::kExternalNumber, type}), 0, position_));
  }

  // A template brings its window parameters. Anything else in its place is the window's name.
  BuiltinId CheckWindowCreation(const SymbolSignature& signature) {
    auto builtin = BuiltinId{signature.number};
    std::vector<Parameter> parameters = ExternalParameters(signature.parameters);
    if (call_.arguments.empty() || parameters.empty()) Fail(StringId::kWrongArgumentCount);

    const Operand window = CmpCheckValue(context_, *call_.arguments.front());
    if (window.valueClass == ValueClass::kTemplate) {
      const HITEM section = ItemFindChild(window.namedItem, ItemType::kWindowParameters);
      for (const Parameter& parameter : DeclaredParameters(section, Parameter::Passing::kWindow)) {
        parameters.push_back(parameter);
      }
    } else {
      if (call_.arguments.size() > parameters.size()) Fail(StringId::kWindowParametersByName);
      if (builtin == BuiltinId::VexCreateWindow) builtin = BuiltinId::VexCreateWindowFromStr;
      if (builtin == BuiltinId::VexModalDialog) builtin = BuiltinId::VexModalDialogFromStr;
      parameters.front() = Parameter::External({ItemType::kExternalString, ExternalType::kLpStr});
    }
    arguments_.push_back(PassValue(window, parameters.front(), 1, position_));
    CheckArguments(parameters);
    return builtin;
  }

  static std::vector<Parameter> ExternalParameters(const std::vector<TypePair>& types) {
    std::vector<Parameter> parameters;
    for (TypePair type : types) parameters.push_back(Parameter::External(type));
    return parameters;
  }

  void CheckArguments(const std::vector<TypePair>& types) {
    CheckArguments(ExternalParameters(types));
  }

  // Checks those that have not been passed yet.
  void CheckArguments(const std::vector<Parameter>& parameters) {
    if (parameters.size() > kMostParameters) Fail(StringId::kTooManyParameters);
    if (call_.arguments.size() != parameters.size()) Fail(StringId::kWrongArgumentCount);
    for (size_t index = arguments_.size(); index < parameters.size(); ++index) {
      CheckArgument(index, parameters[index]);
    }
  }

  void CheckArgument(size_t index, const Parameter& parameter) {
    arguments_.push_back(CmpCheckArgument(context_, *call_.arguments[index], parameter, index + 1));
  }

  Operand CallExternal(CallDescriptor descriptor, TypePair result) const {
    descriptor.returnType = result.external;
    const ValueClass valueClass = Parameter::External(result).valueClass;
    const CodePtr call = MakeCall(kCallExternal, Leaf(descriptor.Encode()), valueClass);
    return {ConvertResult(call, valueClass, result.external), valueClass};
  }

  CodePtr MakeCall(Opcode opcode, const CodePtr& callee, ValueClass result) const {
    std::vector<CodePtr> operands{callee};
    for (const Argument& argument : arguments_) {
      operands.insert(operands.end(), {argument.value, argument.copyBack});
    }
    return Instruction(opcode, result, std::move(operands));
  }

  [[noreturn]] void Fail(StringId message) const { FailAt(position_, message); }

  CheckContext& context_;
  const Call& call_;
  size_t position_;
  Reference callee_;
  std::vector<Argument> arguments_;
};

}  // namespace

Operand CmpCheckCall(CheckContext& context, const Syntax& node, CallUse use) {
  return CallChecker(context, node).Check(use);
}

}  // namespace parlotte::compiler
