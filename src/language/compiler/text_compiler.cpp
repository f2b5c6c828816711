/*
 * Compiles a text by checking it into a tree and flattening that to code, and turns a thrown error
 * into a returned one. The code refers to strings that the context holds, so the result shares
 * ownership of that context.
 */
#include "language/compiler/text_compiler.h"

#include "language/compiler/check/expressions.h"

namespace parlotte {
namespace {

using compiler::CheckContext;
using compiler::CodeSite;

// Owns the context of a compile, and with it the reference to each literal string.
struct LiteralOwner {
  ~LiteralOwner() {
    for (HSTRING literal : context.literals) StrRelease(literal);
  }

  CheckContext context{CodeSite(HITEM{})};
};

}  // namespace

std::variant<CompiledText, CompileError> CmpCompileText(std::string_view text, TextKind kind,
                                                        const TextOptions& options) {
  // Made before the check, so that strings gathered before an error are released on that path too.
  // On success the last copy of the result releases them.
  const auto owner = std::make_shared<LiteralOwner>();
  owner->context = {.site = CodeSite(options.context),
                    .settings = compiler::ReferenceSettings::Read(),
                    .atRunTime = true,
                    .sqlReferences = options.sqlReferences,
                    .slot = options.slot};
  try {
    const compiler::Operand root = compiler::CmpCheckText(owner->context, text, kind);
    return CompiledText{compiler::CmpFlattenToCode(*root.code), root.valueClass, root.isLongString,
                        owner};
  } catch (const CompileError& error) {
    if (!options.quiet) CmpReportError(error);
    return error;
  }
}

std::optional<Symbol> CmpResolveInItemContext(std::string_view name, HITEM context) {
  try {
    const std::optional<compiler::Member> member = CodeSite(context).Find(name);
    // A name that is not found gives nothing without a message, whereas a lookup that throws is
    // reported first.
    return member ? std::optional(member->symbol) : std::nullopt;
  } catch (const CompileError& error) {
    CmpReportError(error);
    return std::nullopt;
  }
}

}  // namespace parlotte
