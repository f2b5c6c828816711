// The built-ins that compile and run a text in a saved execution context.

#include "base/text.h"
#include "base/words.h"
#include "builtins/binding.h"
#include "language/compiler/text_compiler.h"
#include "language/interpreter/context.h"
#include "language/interpreter/debugger.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/evaluator.h"
#include "services/non_local_exit.h"

namespace parlotte {
namespace {

// The codes 1 to 5 tell the caller which kind of value arrived. EVAL_If leaves its answer in the
// number, while EVAL_Set and EVAL_NoValue fill no variable.
enum EvalResult {
  EVAL_Failed = 0,
  EVAL_Number = 1,
  EVAL_String = 2,
  EVAL_Date = 3,
  EVAL_Handle = 4,
  EVAL_Template = 5,
  EVAL_NoValue = 10,
  EVAL_Set = 99,
  EVAL_If = 100,
};

// The caller's variables. The one that suits the value's type receives it.
struct Receivers {
  NumberValue& number;
  StringRef& string;
  NumberValue& date;
  HWND& window;
};

// Takes the keyword off the text, if it has one.
TextKind ConsumeKeyword(std::string_view& text) {
  const auto consume = [&](std::string_view keyword) {
    // A text shorter than the keyword gives a shorter piece, which cannot match. The space is part
    // of the keyword, so "set x = 1" matches but "SETTING" does not.
    if (ToUpper(text.substr(0, keyword.size())) != keyword) return false;
    text.remove_prefix(keyword.size());
    return true;
  };
  if (consume("SET ")) return TextKind::kSet;
  return consume("IF ") ? TextKind::kCondition : TextKind::kExpression;
}

// The compiler's value class picks the receiver, and the other variables keep what they held. A
// class without a case gives EVAL_Failed though no error was raised.
EvalResult Deliver(const Value& value, ValueClass valueClass, const Receivers& to) {
  switch (valueClass) {
    case ValueClass::kNumber: to.number = value.number(); return EVAL_Number;
    case ValueClass::kString: to.string = value.string(); return EVAL_String;
    // A Date/Time is read through number() too; only the receiver and the code tell it from a
    // Number.
    case ValueClass::kDateTime: to.date = value.number(); return EVAL_Date;
    case ValueClass::kHandle: to.window = binding::FromValue<HWND>(value); return EVAL_Handle;
    case ValueClass::kTemplate: to.number = NumFromInteger(value.integer()); return EVAL_Template;
    case ValueClass::kNone: return EVAL_NoValue;
    default: return EVAL_Failed;
  }
}

EvalResult Run(const CompiledText& text, TextKind kind, const Receivers& to) {
  const LoadedCode code(text.block);
  if (kind == TextKind::kSet) {
    // An assignment is run for its effect, so no value class is asked for.
    code.Evaluate();
    return EVAL_Set;
  }
  const Value value = code.Evaluate(text.valueClass);
  if (kind != TextKind::kCondition) return Deliver(value, text.valueClass, to);
  // The caller gets a plain truth value, not the number that the condition came to.
  to.number = NumFromBool(NumIsTrue(value.number()));
  return EVAL_If;
}

// A failure gives the error's number, and how much of the text had been read by then.
EvalResult VexCompileAndEvaluate(std::string_view text, int& error, size_t& errorPosition,
                                 NumberValue& number, StringRef& string, NumberValue& date,
                                 HWND& window, bool quiet, const StringRef& savedContext) {
  // A context that cannot be decoded ends the call before anything is changed, the error variables
  // included.
  const std::optional<ExecContext> context = ExecContext::Decode(savedContext.bytes());
  if (!context) return EVAL_Failed;
  const ExecContextScope scope(*context);
  const ScopedValue<bool> silence = ExecSilenceErrors(quiet);
  // The old watch state is captured here, before the next line turns watching off, and is put back
  // on every way out.
  const ScopeExit restoreWatch([was = ExecDebugIsWatching()] { ExecDebugSetWatch(was); });
  ExecDebugSetWatch(false);

  const TextKind kind = ConsumeKeyword(text);
  const auto compiled = CmpCompileText(text, kind, {.context = context->statement, .quiet = quiet});
  if (const auto* fault = std::get_if<CompileError>(&compiled)) {
    error = Raw(fault->id);
    errorPosition = fault->position;
    return EVAL_Failed;
  }

  // This stands if the run raises an error, since the assignment inside ExcCatch is then skipped.
  EvalResult result = EVAL_Failed;
  const Receivers receivers{number, string, date, window};
  error = ExcCatch([&] {
            result = Run(std::get<CompiledText>(compiled), kind, receivers);
          }).value_or(0);
  // The whole text had compiled, so all of it counts as read, without the keyword: 5 for "IF A =
  // 1".
  if (error != 0) errorPosition = text.size();
  return result;
}

// The bytes encoded here are what VexCompileAndEvaluate decodes as its saved context.
StringRef VexContextCurrent() { return StringRef::FromBytes(ExecCurrentContext().Encode()); }

// Empty unless the debugger has stopped the run.
StringRef VexContextBreak() {
  const std::optional<ExecContext> context = ExecDebugStoppedContext();
  return context ? StringRef::FromBytes(context->Encode()) : StringRef();
}

}  // namespace

BuiltinFamily EvaluationBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexCompileAndEvaluate),
      PARLOTTE_BUILTIN(VexContextCurrent),
      PARLOTTE_BUILTIN(VexContextBreak),
  };
}

}  // namespace parlotte
