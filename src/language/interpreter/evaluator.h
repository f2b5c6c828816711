// Evaluation of compiled code. Any of these may leave by a non-local exit.
#pragma once

#include <memory>
#include <optional>

#include "language/interpreter/value.h"
#include "platform/user/handles.h"

namespace parlotte {

namespace exec {
class Program;
struct Shortcut;
}  // namespace exec

// A code block, checked and made ready to run any number of times. It keeps its own copy.
class LoadedCode {
 public:
  // A damaged block is reported, and halts the run.
  explicit LoadedCode(ConstBytes block);

  // Gives the value of the block's root, which must be of that class; kNone for a statement.
  // `sqlBuffer` is where the special names __I and __B lie.
  Value Evaluate(ValueClass valueClass = ValueClass::kNone, Bytes sqlBuffer = {}) const;

  // Of a move "__B = name" whose variable lies at a fixed place (a window's or an object's does
  // not): the bytes of that variable, as the move would read them now. Nothing for a move of
  // another form, or one that would fail, which Evaluate then runs.
  std::optional<ConstBytes> MovedVariable() const;
  // Of a move "name = __I" whose variable lies at a fixed place, likewise: the bytes of the
  // variable that the move would replace now.
  std::optional<Bytes> StoredVariable() const;

 private:
  std::shared_ptr<const exec::Program> program_;
  std::shared_ptr<const exec::Shortcut> movedVariable_;  // Finds the variable of such a move.
  size_t movedSize_ = 0;
  std::shared_ptr<const exec::Shortcut> storedVariable_;  // And of a move out of the buffer.
  size_t storedSize_ = 0;
};

// The bytes of a constant expression's value; nothing when the block is not constant. The handle
// of a String carries one reference. It needs no run.
std::optional<ByteVector> ExecEvalConstant(ConstBytes block, ValueClass valueClass);

// The truth of an "Enabled when:" or "Checked when:" item in the menu that a window shows;
// `fallback` when it has no code or an exit ends it.
bool ExecEvalItemCondition(HWND window, HITEM item, bool fallback);

}  // namespace parlotte
