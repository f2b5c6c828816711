#include "language/interpreter/evaluator.h"

#include <utility>

#include "base/scope.h"
#include "language/interpreter/instructions/instruction_set.h"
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

// The reads that a move into the SQL buffer can take its value from, by the store that makes it.
constexpr std::pair<Opcode, Opcode> kMoves[] = {
    {Opcode::kStoreNumber, Opcode::kReadNumber},
    {Opcode::kStoreDate, Opcode::kReadDate},
    {Opcode::kStoreString, Opcode::kReadString},
};

// The read of the variable that the program moves into the SQL buffer, if that is all it does.
const Node* MovedRead(const Node& root) {
  if (KindOfVariable(root) != VariableKind::kSqlBuffer || root.operands.empty()) return nullptr;
  const Node& source = root.last();
  for (const auto& [store, read] : kMoves) {
    if (root.opcode == store && source.opcode == read) return &source;
  }
  return nullptr;
}

// The store of a variable that the program makes from the SQL buffer, if that is all it does.
const Node* StoreFromBuffer(const Node& root) {
  for (const auto& [store, read] : kMoves) {
    if (root.opcode != store || root.operands.empty() || !root.operands.back()) continue;
    const Node& source = root.last();
    const bool fromBuffer =
        source.opcode == read && KindOfVariable(source) == VariableKind::kSqlBuffer;
    return fromBuffer && KindOfVariable(root) != VariableKind::kSqlBuffer ? &root : nullptr;
  }
  return nullptr;
}

size_t MovedSize(Opcode opcode) {
  const bool isString = opcode == Opcode::kReadString || opcode == Opcode::kStoreString;
  return isString ? sizeof(HSTRING) : NumberValue::kSize;
}

}  // namespace

LoadedCode::LoadedCode(ConstBytes block)
    : program_(HaltOnDamage([&] { return std::make_shared<const Program>(block); })) {
  if (const Node* store = StoreFromBuffer(program_->root())) {
    if (const std::optional<Shortcut> variable = ShortcutOfVariable(*store)) {
      storedVariable_ = std::make_shared<const Shortcut>(*variable);
      storedSize_ = MovedSize(store->opcode);
    }
  }
  const Node* read = MovedRead(program_->root());
  const std::optional<Shortcut> variable = read ? ShortcutOfVariable(*read) : std::nullopt;
  if (!variable || variable->kind == VariableKind::kSqlBuffer) return;
  movedVariable_ = std::make_shared<const Shortcut>(*variable);
  movedSize_ = MovedSize(read->opcode);
}

std::optional<ConstBytes> LoadedCode::MovedVariable() const {
  if (!movedVariable_ || vm.evaluationDepth >= kMaxNesting) return std::nullopt;
  const uint8_t* place = movedVariable_->Variable(movedSize_);
  return place ? std::optional(ConstBytes(place, movedSize_)) : std::nullopt;
}

std::optional<Bytes> LoadedCode::StoredVariable() const {
  if (!storedVariable_ || vm.evaluationDepth >= kMaxNesting) return std::nullopt;
  uint8_t* place = storedVariable_->Variable(storedSize_);
  return place ? std::optional(Bytes(place, storedSize_)) : std::nullopt;
}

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
  if (!vm.gate.isRunning || !item) return fallback;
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
