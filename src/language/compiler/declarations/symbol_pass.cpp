/*
 * Walks the system's names and the application's declarations, and enters each name in one table
 * with its type, scope and offset. Run sets the order, and Named is the common way in for the
 * application's items. Classes and windows pass a scope down to their functions, variables and
 * objects. Offsets are copied from the items, except those of the system variables, which are
 * taken from an Area here.
 */
#include "language/compiler/declarations/symbol_pass.h"

#include "base/text.h"
#include "base/words.h"
#include "language/compiler/declarations/constants.h"
#include "language/compiler/declarations/declaration_text.h"
#include "language/compiler/declarations/external_functions.h"
#include "language/compiler/declarations/variable_layout.h"
#include "language/model/catalogue.h"
#include "language/model/classes.h"
#include "language/model/constants.h"
#include "language/model/declaration_types.h"
#include "language/model/system_variables.h"

namespace parlotte::compiler {
namespace {

Symbol SymbolOfType(std::string_view name, ItemType type, Flags<SymbolFlag> flags = {}) {
  // These three flags follow from the type and replace whatever the caller passed for them; the
  // caller's other flags are kept.
  flags.Set(SymbolFlag::kReceive, ItemTypeIsReceiveParam(type));
  flags.Set(SymbolFlag::kLongString, ItemTypeIsLongString(type));
  flags.Set(SymbolFlag::kBoolean, ItemTypeIsBooleanKind(type));
  return {.name = std::string(name),
          .type = type,
          .valueClass = ItemTypeValueClass(type),
          .flags = flags};
}

ItemType DeclarationTypeOf(ConstantType type) {
  switch (type) {
    case ConstantType::kBoolean: return ItemType::kBoolean;
    case ConstantType::kDateTime: return ItemType::kDateTime;
    case ConstantType::kTemplate: return ItemType::kExternalTemplate;
    default: return ItemType::kNumber;
  }
}

class SymbolPass {
 public:
  explicit SymbolPass(Compilation& compilation) : compilation_(compilation) {}

  void Run() {
    // The system's names go in first, so a clash is reported against the application's item: Named
    // is the caller that turns a refusal by Add into an error.
    SystemNames();
    const HITEM globals = GlobalDeclarations();
    for (HITEM constant : ConstantItems()) Constant(constant);
    Variables(globals, ItemType::kVariables, {});
    for (HITEM resource : ItemsIn(globals, ItemType::kResources)) Named(resource, {});
    for (HITEM function : ExternalFunctions()) Named(function, {});
    Functions(globals, {});
    for (HITEM classItem : ClassDefinitions()) Class(classItem);
    for (HITEM window : AllWindows()) Window(window);
    if (!table_.Commit()) FailOn(globals, StringId::kSectionFull);
  }

 private:
  struct Scope {
    HITEM item{};
    ScopeKind kind = ScopeKind::kGlobal;
  };

  void SystemNames() {
    for (const BuiltinDecl& builtin : BuiltinCatalogue()) {
      const auto parameters = builtin.parameters();
      table_.Add(SymbolOfType(builtin.name(), ItemType::kExternalFunction, SymbolFlag::kBuiltin),
                 SymbolSignature{
                     Raw(builtin.id()), builtin.result(), {parameters.begin(), parameters.end()}});
    }
    SystemVariables();
    for (const PredefinedConstant& constant : PredefinedConstants()) {
      table_.Add(SymbolOfType(constant.name, DeclarationTypeOf(constant.type),
                              {SymbolFlag::kConstant, SymbolFlag::kPredefined}));
    }
  }

  void SystemVariables() {
    const HITEM section = ItemFindChild(GlobalDeclarations(), ItemType::kVariables);
    // The offset stored on the section is the size of all globals, statics included. If it is 40,
    // a first system variable of 8 bytes lies at 40 and the next one at 48.
    Area globals(ItemGetVarOffset(section));
    for (const SystemVariable& variable : kSystemVariables) {
      Symbol symbol = SymbolOfType(variable.name, variable.type);
      symbol.flags.Set(SymbolFlag::kArray, variable.isArray);
      symbol.value = globals.Take(ValueSize(symbol.valueClass), section);
      table_.Add(std::move(symbol));
    }
    // The grown size is written back, so a second run without a new layout would take the space
    // for the system variables again.
    Store(section, DataCode::kVarOffset, globals.size());
  }

  void Class(HITEM classItem) {
    Named(classItem, {});
    const Scope members{classItem, ScopeKind::kClassMember};
    Variables(classItem, ItemType::kInstanceVariables, members);
    Functions(classItem, members);
    Objects(classItem, members.kind, ScopeKind::kToolBarObject);
    // Class variables have the class as their scope but lie among the globals, hence kGlobal and
    // not the kind of the other members.
    Variables(classItem, ItemType::kClassVariables, {classItem, ScopeKind::kGlobal});
  }

  void Window(HITEM window) {
    // A window inside an MDI window is named in the scope of that window; if there is none, its
    // name is global.
    const HITEM mdiWindow = ClsHomeOf(ItemParent(window));
    Named(window, {mdiWindow, !mdiWindow ? ScopeKind::kGlobal : ScopeKind::kMdiMember});
    if (ItemIsMdiWindow(window)) {
      Members(window, ScopeKind::kMdiMember, ScopeKind::kMdiObject);
    } else {
      Members(window, ScopeKind::kWindowMember, ScopeKind::kToolBarObject);
    }
    Variables(window, ItemType::kWindowParameters, {window, ScopeKind::kWindowParameter});
  }

  // Those of a window or child table.
  void Members(HITEM window, ScopeKind kind, ScopeKind toolKind) {
    Functions(window, {window, kind});
    Variables(window, ItemType::kWindowVariables, {window, kind});
    Objects(window, kind, toolKind);
  }

  void Objects(HITEM container, ScopeKind kind, ScopeKind toolKind) {
    for (HITEM object : ClsChildWindows(container)) {
      if (!ObjTypeIsNamedWindow(ItemGetType(object))) continue;
      // Items hang under a section of their owner, so the owner, which may be a tool bar, is the
      // grandparent.
      const bool isTool = TypeIsToolBar(ItemGetType(ItemGrandparent(object)));
      Named(object, {container, isTool ? toolKind : kind});
      // A child table is an object of its container and a container itself, so Members and Objects
      // call each other until no child table is left. The kinds stay the same at every depth; only
      // the scope item changes.
      if (ItemIsChildTable(object)) Members(object, kind, toolKind);
    }
  }

  void Functions(HITEM owner, Scope scope) {
    for (HITEM function : FunctionsOf(owner)) {
      Named(function, scope);
      Variables(function, ItemType::kParameters, {function, ScopeKind::kParameter});
      Variables(function, ItemType::kLocalVariables, {function, ScopeKind::kLocal});
      // Static variables are scoped to the function, but the layout puts them among the globals,
      // so their kind differs from that of the locals.
      Variables(function, ItemType::kStaticVariables, {function, ScopeKind::kGlobal});
    }
  }

  void Variables(HITEM owner, ItemType section, Scope scope) {
    for (HITEM variable : ItemsIn(owner, section)) {
      const std::string text = ItemValueText(variable);
      // A blank line declares nothing and is no error.
      if (Trim(text).empty()) continue;
      if (!IsVariableDeclaration(text)) FailOn(variable, StringId::kIllegalSymbol);
      Flags<SymbolFlag> flags;
      flags.Set(SymbolFlag::kArray, BoundsText(text).has_value());
      // Must follow the kArray line: empty flags mean that there are no bounds, so a window
      // parameter that is an array gets kArray alone.
      flags.Set(SymbolFlag::kObjectParameter, flags.empty() && ItemIsWindowParameter(variable));
      Named(variable, scope, flags);
    }
  }

  void Constant(HITEM constant) {
    // Named reads only the identifier at the start of the text, so a missing value has to be
    // caught here.
    if (ItemValueText(constant).find('=') == std::string::npos) {
      FailOn(constant, StringId::kConstantWithoutValue);
    }
    Named(constant, {}, SymbolFlag::kConstant);
  }

  void Named(HITEM item, Scope scope, Flags<SymbolFlag> flags = {}) {
    compilation_.Step();
    Symbol symbol = SymbolOfType(LeadingIdentifier(ItemValueText(item)), ItemGetType(item), flags);
    if (symbol.name.empty()) FailOn(item, StringId::kIllegalSymbol);
    symbol.item = item;
    symbol.scope = scope.item;
    symbol.kind = scope.kind;
    // For a variable this is the place that the layout stored on the item; a table built before
    // the layout would copy an outdated one.
    symbol.value = ItemGetVarOffset(item);
    if (!table_.Add(std::move(symbol))) FailOn(item, StringId::kDuplicateSymbol);
  }

  Compilation& compilation_;
  SymbolTableBuilder table_;
};

}  // namespace

void CmpBuildSymbolTable(Compilation& compilation) { SymbolPass(compilation).Run(); }

}  // namespace parlotte::compiler
