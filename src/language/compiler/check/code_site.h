// The place in the outline where a statement stands, and the names that can be seen from there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/model/symbols.h"

namespace parlotte::compiler {

// A symbol, and the way by which it was found.
struct Member {
  Symbol symbol;
  // The scope that declares or inherits it; none for a name of the application.
  HITEM owner{};
  // The home of the declaration, from that of the owner (see language/model/classes.h).
  uint16_t homeOffset = 0;
};

// The member that a window, class or object declares or inherits. Throws CompileError when two
// bases supply it.
std::optional<Member> FindMember(std::string_view name, HITEM owner);

// What encloses a statement: the innermost of each, or none.
struct CodeSite {
  explicit CodeSite(HITEM statement);

  // Looks in the open scopes from the inside out, and then among the application's names.
  std::optional<Member> Find(std::string_view name) const;

  bool isDirectlyInClass() const { return classItem && object == classItem; }

  HITEM function{};
  HITEM object{};  // a window, a window object or a class
  HITEM window{};  // one of those that can hold child windows
  HITEM home{};
  HITEM classItem{};

  struct Scope {
    HITEM item{};
    bool showsInherited = false;
  };
  std::vector<Scope> scopes;  // innermost first
};

// The type of a window object, or of the objects of a class.
ItemType ObjectTypeOf(HITEM item);

// The name of an item for a message, also when the file has no source.
std::string NameOf(HITEM item);

}  // namespace parlotte::compiler
