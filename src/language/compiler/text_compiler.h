// Compiles texts while an application runs: for evaluation, and for SQL and report variables.
// It needs only what a compiled application stores, not its source.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <variant>

#include "base/bytes.h"
#include "language/compiler/compile_error.h"
#include "language/model/symbols.h"

namespace parlotte {

enum class TextKind { kExpression, kCondition, kSet, kCall, kReturn };

// What the special names __I and __B stand for: a place in the buffer that the code is run with.
struct SqlSlot {
  uint16_t offset = 0;
  ValueClass valueClass = ValueClass::kNone;
};

struct TextOptions {
  HITEM context{};     // names are looked up as for a statement at this item
  bool quiet = false;  // no error box
  // The code will run later, perhaps for another window, so it must find its windows afresh.
  bool sqlReferences = false;
  SqlSlot slot;
};

struct CompiledText {
  ByteVector block;                           // a CodeBlock
  ValueClass valueClass = ValueClass::kNone;  // of the value, or of a Set's target
  bool isLongString = false;
  std::shared_ptr<void> literals;  // keeps the block's strings alive
};

// The text is that of a statement without its keyword.
std::variant<CompiledText, CompileError> CmpCompileText(std::string_view text, TextKind kind,
                                                        const TextOptions& options);

// What a plain name means to a statement at an item.
std::optional<Symbol> CmpResolveInItemContext(std::string_view name, HITEM context);

}  // namespace parlotte
