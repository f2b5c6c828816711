// The symbol table of the current application: every name that its code can use.
//
// It lies in 47 outline segments, one for each value of the name hash, and is saved with the
// application, so a file without source still knows its names. A segment holds a count, that many
// entry offsets in the order of the names, and the entries. Names are case-sensitive. A damaged
// table throws DamagedData.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/flags.h"
#include "language/model/type_pair.h"
#include "language/model/value_class.h"
#include "outline/handles.h"
#include "resources/item_type.h"

namespace parlotte {

// An entry's bucket plus 47 times its position there.
enum class SymbolIndex : uint16_t {};

// What holds a named thing.
enum class ScopeKind : uint8_t {
  kLocal = 1,
  kParameter = 2,
  kWindowMember = 3,  // of a form, dialog box or table window
  kGlobal = 4,        // also static variables and class variables
  kClassMember = 5,
  kMdiMember = 6,
  kMdiObject = 7,
  kToolBarObject = 8,
  kWindowParameter = 10,
};

enum class SymbolFlag : uint16_t {
  kArray = 0x0010,
  kBuiltin = 0x0020,
  kPredefined = 0x0040,  // a constant that no item declares
  kConstant = 0x0080,
  kReceive = 0x0100,
  kLongString = 0x0200,
  kBoolean = 0x0400,
  kHasSignature = 0x0800,
  kObjectParameter = 0x1000,  // holds an ObjectReference, not the object
};

struct Symbol {
  std::string name;
  HITEM item{};  // the declaration; none for the system's own names
  ItemType type{};
  HITEM scope{};  // the function, class or window that declares it; none for the application
  ValueClass valueClass = ValueClass::kNone;
  uint32_t value = 0;  // a variable's offset, or the HSTRING of a String constant
  ScopeKind kind = ScopeKind::kGlobal;
  Flags<SymbolFlag> flags;
  SymbolIndex index{};  // known once it is in the table

  bool isArray() const { return flags.Has(SymbolFlag::kArray); }
  // A constant that the application declares.
  bool isDeclaredConstant() const {
    return flags.Has(SymbolFlag::kConstant) && !flags.Has(SymbolFlag::kPredefined);
  }
};

// What the entry of a built-in function adds after its name.
struct SymbolSignature {
  uint16_t number = 0;
  TypePair result;
  std::vector<TypePair> parameters;
};

// The symbols of a name, the one declared last first.
std::vector<Symbol> SymLookup(std::string_view name);

// The symbol of that name that the scope itself declares; with no scope, the application's.
std::optional<Symbol> SymFindInScope(std::string_view name, HITEM scope = {});

// The index of a name's first entry, by which compiled code refers to the name.
std::optional<SymbolIndex> SymIndexOfName(std::string_view name);

Symbol SymOfIndex(SymbolIndex index);
std::optional<SymbolSignature> SymSignatureOfIndex(SymbolIndex index);

// The name that an item declares; empty if none. It searches the whole table.
std::string SymNameOfItem(HITEM item);

// Visits every symbol in table order until `visit` answers false, and says whether it never did.
bool SymEnumAll(const std::function<bool(const Symbol&)>& visit);

void SymSetValue(SymbolIndex index, uint32_t value);

// Collects symbols, and then makes them the application's table.
class SymbolTableBuilder {
 public:
  // False when the symbol's scope has that name already.
  bool Add(Symbol symbol, std::optional<SymbolSignature> signature = std::nullopt);

  // False, leaving no table, when they do not fit.
  bool Commit() const;

 private:
  struct Entry {
    Symbol symbol;
    std::optional<SymbolSignature> signature;
  };

  std::map<std::string, std::vector<Entry>, std::less<>> entriesByName_;
};

// Frees the table's segments.
void SymDiscard();

}  // namespace parlotte
