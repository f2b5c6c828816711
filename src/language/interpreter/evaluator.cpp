#include "language/interpreter/evaluator.h"

#include "base/scope.h"
#include "language/interpreter/machine.h"
#include "language/interpreter/statements.h"

namespace parlotte {

using namespace exec;

namespace {

Value Evaluate(const Program& program, ValueClass valueClass) {
  KeepLentStrings();  // A shortcut may store into a variable too.
  // Such as the moves of bind and INTO variables, which give no value.
  if (valueClass == ValueClass::kNone && !GaveUp(program.TryShortcut())) return {};
  Frame frame(program);
  frame.Run(program.root());
  return LoadValue(frame.In(program.root()), valueClass);
}

}  // namespace

LoadedCode::LoadedCode(ConstBytes block)
    : program_(HaltOnDamage([&] { return std::make_shared<const Program>(block); })) {}

Value LoadedCode::Evaluate(ValueClass valueClass, Bytes sqlBuffer) const {
  const auto program = program_;  // The code may bring about the end of its own holder.
  const ScopedValue buffer(vm.sqlBuffer, sqlBuffer);
  const ExcFrame frame;
  return HaltOnDamage([&] { return parlotte::Evaluate(*program, valueClass); });
}

std::optional<ByteVector> ExecEvalConstant(ConstBytes block, ValueClass valueClass) {
  const Program program(block);
  if (!program.IsConstant()) return std::nullopt;
  // No run is under way, so there is none to halt: an error makes the expression no constant.
  const ScopedValue silent(vm.errorsAreSilent, true);
  ByteVector bytes(ValueSize(valueClass));
  if (ExcCatch([&] { StoreValue(bytes, valueClass, Evaluate(program, valueClass)); })) {
    return std::nullopt;
  }
  return bytes;
}

bool ExecEvalItemCondition(HWND window, HITEM item, bool fallback) {
  if (!vm.isRunning || !item) return fallback;
  bool truth = fallback;
  ExcCatch([&] {
    HaltOnDamage([&] {
      const auto condition = LoadCodeOfItem(item);
      if (!condition) return;
      ExecContext context = ContextOfMenu(window, item);
      context.statement = item;
      const ExecContextScope scope(context);
      truth = IsConditionTrue(*condition);
    });
  });
  return truth;
}

}  // namespace parlotte
