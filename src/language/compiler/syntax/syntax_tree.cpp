/*
 * Stores the nodes of a statement and attaches qualifiers to references that are already built.
 * Nodes point to each other, which works because a deque does not move its elements when it grows
 * at the end.
 */
#include "language/compiler/syntax/syntax_tree.h"

#include "language/compiler/compile_error.h"

namespace parlotte::compiler {
namespace {

// This also bounds how deep the later steps recurse.
constexpr size_t kMostNodes = 1000;

// The name that a reference begins with, if a qualifier can stand before it.
Name* LeadingName(Syntax* reference) {
  // Follows the leftmost branch down to a name: for a[1] that is a, so qualifying it with w means
  // w.a[1]. A name written ..x takes no qualifier.
  if (auto* name = std::get_if<Name>(&reference->form)) {
    if (name->qualifier) return LeadingName(name->qualifier);
    return name->lateBound ? nullptr : name;
  }
  if (const auto* inner = reference->As<Parenthesized>()) return LeadingName(inner->reference);
  if (const auto* element = reference->As<Element>()) return LeadingName(element->array);
  if (const auto* column = reference->As<ColumnNumber>()) return LeadingName(column->table);
  return nullptr;
}

}  // namespace

const Syntax& WithoutParentheses(const Syntax& node) {
  const auto* inner = node.As<Parenthesized>();
  return inner ? WithoutParentheses(*inner->reference) : node;
}

Syntax* SyntaxTree::Add(Syntax::Form form, size_t position) {
  // The 1000th node is still accepted; the next one fails.
  if (nodes_.size() == kMostNodes) FailAt(position, StringId::kStatementTooComplex);
  return &nodes_.emplace_back(Syntax{std::move(form), position});
}

Syntax* Qualify(Syntax* qualifier, bool lateBound, Syntax* member) {
  Name* name = LeadingName(member);
  if (!name) FailAt(member->position, StringId::kBadlyFormedReference);
  name->qualifier = qualifier;
  name->lateBound = lateBound;
  return member;
}

}  // namespace parlotte::compiler
