#include "language/compiler/check/references.h"

#include <algorithm>
#include <limits>

#include "language/compiler/check/expressions.h"
#include "language/compiler/check/places.h"
#include "language/model/classes.h"
#include "language/model/declaration_types.h"
#include "language/model/variable_records.h"
#include "outline/class_lookup.h"
#include "outline/predicates.h"

namespace parlotte::compiler {
namespace {

constexpr std::string_view kMyValue = "MyValue";
constexpr std::string_view kIntoSlot = "__I";
constexpr std::string_view kBindSlot = "__B";

// What the text does with a name.
enum class Use { kValue, kQualifier, kCallee };

// What stands before a dot: a window handle, or else a reference.
struct Qualifier {
  CodePtr handle;
  std::shared_ptr<const Reference> reference;
};

bool IsWindowScope(ScopeKind kind) {
  return kind == ScopeKind::kWindowMember || kind == ScopeKind::kMdiMember ||
         kind == ScopeKind::kMdiObject || kind == ScopeKind::kToolBarObject;
}

std::vector<Symbol> WindowMembersNamed(std::string_view name) {
  std::vector<Symbol> symbols = SymLookup(name);
  std::erase_if(symbols, [](const Symbol& symbol) { return !IsWindowScope(symbol.kind); });
  return symbols;
}

bool HaveSameType(const Symbol& a, const Symbol& b) {
  if (a.type != b.type) return false;
  if (!ItemTypeIsVariable(a.type)) {
    return WindowValueOf(a.item).valueClass == WindowValueOf(b.item).valueClass;
  }
  const VarDesc first = DescribeVariable(a.item);
  const VarDesc second = DescribeVariable(b.item);
  return first.bounds == second.bounds && first.classItem == second.classItem;
}

Reference Resolve(CheckContext& context, const Syntax& node, Use use);

// Resolves one name, after its qualifier.
class NameResolver {
 public:
  NameResolver(CheckContext& context, const Name& name, size_t position, Use use)
      : context_(context), site_(context.site), name_(name), position_(position), use_(use) {}

  Reference Result() {
    if (!name_.qualifier) return Unqualified();
    const Qualifier qualifier = ResolveQualifier(WithoutParentheses(*name_.qualifier));
    if (qualifier.handle) return AfterHandle(qualifier.handle);
    if (use_ == Use::kCallee && name_.lateBound) CheckLateBoundQualifier(*qualifier.reference);
    return InQualifier(qualifier.reference);
  }

 private:
  Reference Unqualified() const {
    if (name_.text == kMyValue) return MyValue();
    if (name_.text == kIntoSlot || name_.text == kBindSlot) return Slot();
    if (use_ == Use::kCallee && name_.lateBound && !site_.classItem) {
      Fail(StringId::kLateBoundOutsideClass);
    }
    std::optional<Member> member = FindVisible();
    if (!member) FailUndefined();
    Reference reference = Make(std::move(*member));
    if (reference.namesClass() && use_ == Use::kQualifier) FindOwnPart(reference);
    return reference;
  }

  // A name in the open scopes, or else the one member of that name in any window.
  std::optional<Member> FindVisible() const {
    if (std::optional<Member> member = site_.Find(name_.text)) return member;
    if (context_.settings.fullyQualified) return std::nullopt;
    const std::vector<Symbol> symbols = WindowMembersNamed(name_.text);
    if (symbols.empty()) return std::nullopt;
    if (symbols.size() > 1) Fail(StringId::kAmbiguousWindowMember);
    return Member{symbols.front(), symbols.front().scope};
  }

  // Without a handle, a class qualifier means that part of the innermost scope which has one.
  void FindOwnPart(Reference& classReference) const {
    for (const CodeSite::Scope& scope : site_.scopes) {
      if (const auto offset = ClsPartOffset(scope.item, classReference.symbol.item)) {
        classReference.owner = scope.item;
        classReference.homeOffset = *offset;
        return;
      }
    }
  }

  Reference MyValue() const {
    const WindowValue value = WindowValueOf(site_.object);
    if (value.valueClass == ValueClass::kNone) {
      const bool isInObject = site_.classItem || ItemIsFromClass(site_.object);
      Fail(isInObject ? StringId::kMyValueWithoutValue : StringId::kMyValueOutsideObject);
    }
    return Make({{.name = name_.text, .item = site_.object, .type = ObjectTypeOf(site_.object)}},
                Reference::Form::kMyValue);
  }

  Reference Slot() const {
    const SqlSlot& slot = context_.slot;
    if (slot.valueClass == ValueClass::kNone) FailUndefined();
    return Make({{.name = name_.text, .valueClass = slot.valueClass, .value = slot.offset}},
                Reference::Form::kSqlSlot);
  }

  Qualifier ResolveQualifier(const Syntax& node) const {
    if (!IsReference(node)) {
      const Operand result = CmpCheckValue(context_, node);
      if (result.valueClass != ValueClass::kHandle) Fail(StringId::kBadlyFormedReference);
      return {.handle = result.code};
    }
    Reference reference = Resolve(context_, node, Use::kQualifier);
    if (reference.isWholeArray()) {
      FailAt(node.position, StringId::kArrayNeedsIndex, reference.symbol.name);
    }
    if (reference.symbol.valueClass == ValueClass::kHandle && !reference.namesChildWindow()) {
      if (reference.followsHandle()) Fail(StringId::kSeveralWindowHandles);
      return {.handle = CmpCompileRead(context_, reference).code};
    }
    if (reference.form == Reference::Form::kSemiQualified) Fail(StringId::kSemiQualifiedNotAllowed);
    if (reference.form != Reference::Form::kPlain) Fail(StringId::kBadlyFormedReference);
    return {.reference = std::make_shared<Reference>(std::move(reference))};
  }

  // After a handle comes the template or class of its window, or a member of whatever window it is.
  Reference AfterHandle(const CodePtr& handle) const {
    if (use_ == Use::kCallee) Fail(StringId::kCallThroughBareHandle);
    std::optional<Reference> reference = use_ == Use::kQualifier ? Template() : std::nullopt;
    if (!reference) reference = SemiQualified();
    reference->handle = handle;
    return std::move(*reference);
  }

  std::optional<Reference> Template() const {
    const std::vector<Symbol> symbols = SymLookup(name_.text);
    const auto isTemplate = [](const Symbol& symbol) {
      return ItemTypeIsClass(symbol.type) || ObjTypeIsNamedWindow(symbol.type);
    };
    if (std::ranges::none_of(symbols, isTemplate)) return std::nullopt;
    std::optional<Member> member = FindVisible();
    if (!member || !isTemplate(member->symbol)) return std::nullopt;
    if (!ItemTypeHasWindow(ObjectTypeOf(member->symbol.item))) {
      Fail(StringId::kFunctionalClassWithHandle);
    }
    return Make(std::move(*member));
  }

  // The objects of a class's tool bar are not those of any one window that a handle can name.
  Reference SemiQualified() const {
    std::vector<Symbol> symbols = WindowMembersNamed(name_.text);
    std::erase_if(symbols, [this](const Symbol& symbol) {
      if (symbol.kind == ScopeKind::kWindowMember) return false;
      const bool isObject =
          symbol.kind == ScopeKind::kMdiObject || symbol.kind == ScopeKind::kToolBarObject;
      return context_.settings.oldScopeRules || (isObject && ItemIsClass(symbol.scope));
    });
    if (symbols.empty()) {
      const std::optional<Symbol> global = SymFindInScope(name_.text);
      const bool isTemplate =
          global && (ItemIsTopLevelWindow(global->item) || ItemIsClass(global->item));
      Fail(isTemplate ? StringId::kSuperfluousObjectName : StringId::kSemiQualifiedUndefined);
    }
    for (const Symbol& symbol : symbols) {
      if (!HaveSameType(symbols.front(), symbol)) Fail(StringId::kSemiQualifiedInconsistent);
    }
    if (ItemIsMdiChildWindow(symbols.front().item)) Fail(StringId::kMdiChildThroughMdiHandle);
    return Make({symbols.front()}, Reference::Form::kSemiQualified);
  }

  void CheckLateBoundQualifier(const Reference& qualifier) const {
    if (!qualifier.namesClass()) Fail(StringId::kLateBoundNeedsClass);
    if (!qualifier.handle) Fail(StringId::kLateBoundNeedsHandle);
  }

  Reference InQualifier(const std::shared_ptr<const Reference>& qualifier) const {
    const HITEM item = qualifier->symbol.item;
    if (!qualifier->namesClass() && !ItemIsWindowObject(item)) FailUndefined();

    std::optional<Member> member =
        FindMember(name_.text,
                   qualifier->namesObjectVariable() ? ClsOfObject(item, ClassLink::kStored) : item);
    if (!member) return PartOf(qualifier);
    Reference reference = Make(std::move(*member));
    if (qualifier->namesClass() && !qualifier->handle) {
      SkipClassQualifier(reference, *qualifier);
    } else {
      reference.qualifier = qualifier;
    }
    return reference;
  }

  // A class after a window or object, as in window.Class.member.
  Reference PartOf(const std::shared_ptr<const Reference>& qualifier) const {
    std::optional<Symbol> symbol = SymFindInScope(name_.text);
    if (use_ != Use::kQualifier || !symbol || !ItemTypeIsClass(symbol->type) ||
        qualifier->namesClass()) {
      FailUndefined();
    }
    if (qualifier->namesObjectVariable()) Fail(StringId::kClassQualifierOnVariable);
    const HITEM owner = qualifier->symbol.item;
    const std::optional<uint16_t> offset = ClsPartOffset(owner, symbol->item);
    if (!offset) FailNotDerived(position_, owner, symbol->item);

    Reference reference = Make({std::move(*symbol), owner, *offset});
    reference.qualifier = qualifier;
    return reference;
  }

  // A class qualifier only says where to look: the member is one of the owner of that part.
  void SkipClassQualifier(Reference& member, const Reference& part) const {
    if (member.symbol.kind == ScopeKind::kGlobal) return;
    if (!part.owner) {
      if (member.namesChildWindow()) Fail(StringId::kWindowClassFromOutside);
      if (!site_.object) Fail(StringId::kClassQualifierOutsideClass);
      FailNotDerived(position_, site_.classItem ? site_.classItem : site_.object, part.symbol.item);
    }
    member.owner = part.owner;
    member.homeOffset += part.homeOffset;
    member.qualifier = part.qualifier;
  }

  Reference Make(Member member, Reference::Form form = Reference::Form::kPlain) const {
    return {std::move(member), form, position_};
  }

  [[noreturn]] void Fail(StringId message) const { FailAt(position_, message, name_.text); }

  [[noreturn]] void FailUndefined() const {
    Fail(use_ == Use::kCallee ? StringId::kUndefinedFunction : StringId::kUndefinedSymbol);
  }

  CheckContext& context_;
  const CodeSite& site_;
  const Name& name_;
  size_t position_;
  Use use_;
};

Reference ResolveElement(CheckContext& context, const Element& element, size_t position) {
  if (!IsReference(*element.array)) FailAt(position, StringId::kArrayExpected);
  Reference reference = Resolve(context, *element.array, Use::kValue);
  if (!reference.isWholeArray()) FailAt(position, StringId::kArrayExpected);

  const Operand index = CmpCheckValue(context, *element.index);
  if (index.valueClass != ValueClass::kNumber) FailAt(position, StringId::kNumericIndexExpected);
  reference.index = index.code;
  return reference;
}

Reference ResolveColumn(CheckContext& context, const ColumnNumber& column, size_t position) {
  if (!IsReference(*column.table)) FailAt(position, StringId::kColumnNeedsTable);
  auto table = std::make_shared<Reference>(Resolve(context, *column.table, Use::kQualifier));
  const HITEM tableItem = table->symbol.item;
  if (!TypeIsTableWindow(table->symbol.type)) FailAt(position, StringId::kColumnNeedsTable);

  const double number = NumToDouble(column.number);
  if (number < 1 || number > std::numeric_limits<int16_t>::max()) {
    FailAt(position, StringId::kInvalidColumnNumber);
  }
  const auto index = static_cast<uint16_t>(number - 1);
  const Symbol symbol{.item = ItemGetColumn(tableItem, index),
                      .type = ItemType::kColumn,
                      .value = uint32_t{kFirstColumnId} + index,
                      .kind = ScopeKind::kWindowMember};
  return {{symbol, tableItem}, Reference::Form::kColumnNumber, position, std::move(table)};
}

Reference Resolve(CheckContext& context, const Syntax& written, Use use) {
  const Syntax& node = WithoutParentheses(written);
  if (const auto* element = node.As<Element>()) {
    return ResolveElement(context, *element, node.position);
  }
  if (const auto* column = node.As<ColumnNumber>()) {
    return ResolveColumn(context, *column, node.position);
  }
  return NameResolver(context, *node.As<Name>(), node.position, use).Result();
}

}  // namespace

bool Reference::namesClass() const { return ItemTypeIsClass(symbol.type); }

bool Reference::namesTopLevelWindow() const { return TypeIsTopOrMdi(symbol.type); }

bool Reference::namesChildWindow() const {
  return ObjTypeIsNamedWindow(symbol.type) && !namesTopLevelWindow();
}

bool Reference::namesFunction() const {
  return symbol.type == ItemType::kFunction || symbol.type == ItemType::kExternalFunction;
}

bool IsReference(const Syntax& written) {
  const Syntax& node = WithoutParentheses(written);
  return node.As<Name>() || node.As<Element>() || node.As<ColumnNumber>();
}

Reference CmpResolveName(CheckContext& context, const Syntax& node) {
  Reference reference = Resolve(context, node, Use::kValue);
  if (reference.namesFunction()) {
    FailAt(reference.position, StringId::kFunctionNotCalled, reference.symbol.name);
  }
  return reference;
}

Reference CmpResolveCallee(CheckContext& context, const Syntax& node) {
  if (!IsReference(node)) FailAt(node.position, StringId::kBadlyFormedReference);
  Reference reference = Resolve(context, node, Use::kCallee);
  if (!reference.namesFunction()) {
    FailAt(reference.position, StringId::kUndefinedFunction, reference.symbol.name);
  }
  return reference;
}

void FailNotDerived(size_t position, HITEM item, HITEM classItem) {
  const std::string wanted = NameOf(classItem);
  if (ItemIsClass(item)) FailAt(position, StringId::kCurrentClassNotDerived, NameOf(item), wanted);
  if (const std::optional<ClassPart> instance = ClsInstanceOf(item)) {
    FailAt(position, StringId::kObjectClassNotDerived, NameOf(instance->classItem), wanted);
  }
  FailAt(position, StringId::kObjectNotDerived, NameOf(item), wanted);
}

}  // namespace parlotte::compiler
