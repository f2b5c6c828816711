#include "language/compiler/check/code_site.h"

#include "language/compiler/compile_error.h"
#include "language/model/classes.h"
#include "outline/item_text.h"
#include "outline/predicates.h"

namespace parlotte::compiler {
namespace {

std::optional<Member> FindDeclared(std::string_view name, HITEM scope, uint16_t homeOffset = 0) {
  std::optional<Symbol> symbol = SymFindInScope(name, scope);
  if (!symbol) return std::nullopt;
  return Member{std::move(*symbol), scope, homeOffset};
}

std::optional<Member> FindInPart(std::string_view name, ClassPart part) {
  std::optional<Member> member = FindMember(name, part.classItem);
  if (member) member->homeOffset += part.offset;
  return member;
}

std::optional<Member> FindInBases(std::string_view name, HITEM classItem) {
  std::optional<Member> found;
  for (const ClassPart& base : ClsBases(classItem)) {
    std::optional<Member> member = FindInPart(name, base);
    if (!member) continue;
    if (found) {
      throw MakeReport(HITEM{}, StringId::kRedundantlyInherited, name, NameOf(classItem),
                       NameOf(found->owner), NameOf(base.classItem));
    }
    found = std::move(member);
  }
  return found;
}

std::optional<Member> FindInherited(std::string_view name, HITEM item) {
  if (ItemIsClass(item)) return FindInBases(name, item);
  for (const Origin& origin : ClsOrigins(item)) {
    if (auto member = FindDeclared(name, origin.item, origin.homeOffset)) return member;
  }
  const std::optional<ClassPart> instance = ClsInstanceOf(item);
  return instance ? FindInPart(name, *instance) : std::nullopt;
}

void NoteFirst(HITEM& innermost, HITEM item, bool qualifies) {
  if (qualifies && !innermost) innermost = item;
}

}  // namespace

std::optional<Member> FindMember(std::string_view name, HITEM owner) {
  std::optional<Member> member = FindDeclared(name, owner);
  if (!member) member = FindInherited(name, owner);
  if (member) member->owner = owner;
  return member;
}

CodeSite::CodeSite(HITEM statement) : home(ClsHomeOf(statement)) {
  bool passedClassMember = false;
  for (HITEM item : ItemAndAncestors(statement)) {
    const bool isClass = ItemIsClass(item);
    if (ItemIsScope(item) || ItemIsFromClass(item)) {
      // What an outer window inherits is hidden from the windows within it.
      const bool isClassMember = ItemIsClassChild(item) || ItemIsObjectInClass(item);
      scopes.push_back({item, isClass || !window || (isClassMember && !passedClassMember)});
      passedClassMember |= isClassMember;
    }
    NoteFirst(function, item, ItemGetType(item) == ItemType::kFunction);
    NoteFirst(object, item, isClass || ItemIsWindowObject(item));
    NoteFirst(window, item, ItemIsFormOrMdi(item));
    NoteFirst(classItem, item, isClass);
  }
}

std::optional<Member> CodeSite::Find(std::string_view name) const {
  for (const Scope& scope : scopes) {
    auto member =
        scope.showsInherited ? FindMember(name, scope.item) : FindDeclared(name, scope.item);
    if (member) return member;
  }
  return FindDeclared(name, HITEM{});
}

ItemType ObjectTypeOf(HITEM item) { return ClassMappedType(ItemGetType(item)); }

std::string NameOf(HITEM item) {
  const std::string text = ItemValueText(item);
  return text.empty() ? SymNameOfItem(item) : text;
}

}  // namespace parlotte::compiler
