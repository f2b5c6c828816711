/*
 * Searches the constant table of built-ins by name or by id, from front to back.
 */
#include "language/model/catalogue.h"

#include <algorithm>

#include "language/model/catalogue_table.h"

namespace parlotte {
namespace {

template <typename Key>
const BuiltinDecl* FindBy(Key (BuiltinDecl::*field)() const, Key key) {
  // The key is compared with what the member function returns for an entry. The result points into
  // the table itself, so nobody has to release it.
  const auto* found = std::ranges::find(catalogue::kDeclarations, key, field);
  return found == std::end(catalogue::kDeclarations) ? nullptr : found;
}

}  // namespace

std::span<const BuiltinDecl> BuiltinCatalogue() { return catalogue::kDeclarations; }

const BuiltinDecl* FindBuiltinDecl(std::string_view name) {
  return FindBy(&BuiltinDecl::name, name);
}

const BuiltinDecl* FindBuiltinDecl(BuiltinId id) { return FindBy(&BuiltinDecl::id, id); }

}  // namespace parlotte
