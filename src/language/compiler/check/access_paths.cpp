/*
 * Works out where a variable or object lies at run time and turns that into operands for
 * instructions. An AccessPath joins a kind, an optional anchor computed by code, and an offset
 * that is either a number or itself looked up by code. CmpRefPath chooses the path by the
 * reference's form and scope; members go through DeclaringHome and OwnerHome, which may come back
 * to ObjectPath when the owner is itself an object. ObjectPath and ObjectReferenceTo build on the
 * result for array elements, parameters and parts of objects.
 */
#include "language/compiler/check/access_paths.h"

#include "base/words.h"
#include "language/compiler/check/window_handles.h"
#include "language/model/call_records.h"
#include "language/model/classes.h"
#include "outline/class_lookup.h"
#include "outline/predicates.h"

namespace parlotte::compiler {
namespace {

constexpr uint16_t kClassInObjectReference = kLongSize;

// The place at the address that lies in another.
AccessPath Indirect(const AccessPath& pointer) {
  // The long stored at the path becomes the anchor of a new path, whose offset starts again at 0.
  return {VariableKind::kAddress, pointer.Apply(Opcode::kReadLong, kLongSize)};
}

// The home of a window, class or object that the text gives no handle for.
AccessPath HomeOfItem(const CheckContext& context, HITEM item, size_t position) {
  const CodeSite& site = context.site;
  const HITEM home = ClsHomeOf(item);
  if (ItemIsClass(home)) {
    // Without a handle, a class member can be reached only from code of the same class; from
    // elsewhere there is no telling which object is meant, so compiling fails at the reference.
    if (home != site.home) FailAt(position, StringId::kWindowClassFromOutside);
    return {site.isDirectlyInClass() ? VariableKind::kObject : VariableKind::kClass};
  }
  CodePtr window = WindowOfItem(context, home, position);
  // The form has a kind of its own and needs no anchor, so the window code is dropped.
  if (window->opcode == Opcode::kFormWindow) return {VariableKind::kForm};
  return {VariableKind::kWindow, std::move(window)};
}

// The home of the template or class in hWnd.Template, found from its window.
AccessPath HomeOfWindow(const CheckContext& context, const Reference& window) {
  const HITEM item = window.symbol.item;
  AccessPath path{ItemIsTopLevelWindow(item) ? VariableKind::kWindow : VariableKind::kChildObject,
                  CmpWindowHandleOf(context, window)};
  if (window.namesClass()) {
    // The window may be of a derived class, in which this one need not come first.
    path.lookedUpOffset = LookUpInWindow(window.symbol, path.anchor);
    return path;
  }
  // Plus takes a word, so a base of 12 is added as 65524; a member offset of 20 on top of it makes
  // 8 in word arithmetic. For a base of 0 the path stays unchanged.
  return path.Plus(-ClsWindowBases(item).object);
}

// The start of the home in which a member is declared.
AccessPath DeclaringHome(const CheckContext& context, const Reference& member);

// The first test that fits decides. A qualifier that is an object variable leads to that object's
// own path, one with a handle to the window behind it, and a child window to the home that
// declares it, which may recurse through several qualifiers. What is left is found from the item
// alone.
AccessPath OwnerHome(const CheckContext& context, const Reference& member) {
  if (!member.qualifier) return HomeOfItem(context, member.owner, member.position);
  const Reference& owner = *member.qualifier;
  if (owner.namesObjectVariable()) return ObjectPath(context, owner);
  if (owner.handle) return HomeOfWindow(context, owner);
  if (owner.namesChildWindow()) return DeclaringHome(context, owner);
  if (owner.followsHandle()) return HomeOfWindow(context, owner);
  return HomeOfItem(context, owner.symbol.item, owner.position);
}

AccessPath DeclaringHome(const CheckContext& context, const Reference& member) {
  return OwnerHome(context, member).Plus(member.homeOffset);
}

AccessPath InFunction(const CheckContext& context, const Symbol& variable, VariableKind kind) {
  return {.kind = kind,
          .offset = LowWord(variable.value),
          .boundFunction = context.sqlReferences ? variable.scope : HITEM{}};
}

// The real class of a parameter is known only when the code runs.
CodePtr RealClassOf(const CheckContext& context, const Reference& object) {
  // Any other object has the class of its declaration, which is put in as a constant. For a
  // parameter the class is read from the passed reference, one long behind its start.
  if (!object.symbol.flags.Has(SymbolFlag::kObjectParameter)) {
    return ItemLeaf(ClsOfObject(object.symbol.item, ClassLink::kStored));
  }
  return CmpRefPath(context, object)
      .Plus(kClassInObjectReference)
      .Apply(Opcode::kReadLong, kLongSize);
}

}  // namespace

AccessPath AccessPath::Plus(uint16_t bytes) const {
  if (bytes == 0) return *this;
  // A looked-up offset is known only to the running code, so no number can be added to it here.
  // The address is computed first and the bytes become an offset from it: Plus(6) gives an address
  // with offset 6, and a further Plus(4) makes that 10.
  if (lookedUpOffset) {
    return {VariableKind::kAddress, Apply(Opcode::kVariableAddress, kLongSize), bytes};
  }
  AccessPath path = *this;
  path.offset += bytes;
  return path;
}

// The order is fixed: the anchor if there is one, then exactly one offset operand. A looked-up
// offset takes precedence over the numeric one.
std::vector<CodePtr> AccessPath::Operands() const {
  std::vector<CodePtr> operands;
  if (anchor) operands.push_back(anchor);
  if (lookedUpOffset) {
    operands.push_back(lookedUpOffset);
  } else if (boundFunction) {
    operands.push_back(Instruction(Opcode::kCheckBindContext, kWordSize,
                                   {ItemLeaf(boundFunction), WordLeaf(offset)}));
  } else {
    operands.push_back(WordLeaf(offset));
  }
  return operands;
}

uint8_t AccessPath::TypeByte() const { return Raw(kind) | kVariableOffsetFlag; }

CodePtr AccessPath::Apply(Opcode opcode, size_t valueSize, const CodePtr& last) const {
  std::vector<CodePtr> operands = Operands();
  // An extra operand, such as the class for kMakeObjectReference, follows those of the path.
  if (last) operands.push_back(last);
  return Instruction(opcode, valueSize, std::move(operands), TypeByte());
}

AccessPath CmpRefPath(const CheckContext& context, const Reference& variable) {
  const Symbol& symbol = variable.symbol;
  const uint16_t offset = LowWord(symbol.value);
  // The two special forms are settled before the scope is looked at, since their paths do not
  // depend on it.
  if (variable.form == Reference::Form::kSqlSlot) {
    return {VariableKind::kSqlBuffer, nullptr, offset};
  }
  if (variable.form == Reference::Form::kSemiQualified) {
    return {VariableKind::kWindow, variable.handle, 0, LookUpInWindow(symbol, variable.handle)};
  }
  switch (symbol.kind) {
    case ScopeKind::kLocal: return InFunction(context, symbol, VariableKind::kLocal);
    case ScopeKind::kParameter: return InFunction(context, symbol, VariableKind::kParameter);
    case ScopeKind::kGlobal: return {VariableKind::kGlobal, nullptr, offset};
    default: {
      const AccessPath path = DeclaringHome(context, variable).Plus(offset);
      // For such a parameter the member's place holds an address, and the variable lies where that
      // points.
      return IsReceiveWindowParameter(symbol) ? Indirect(path) : path;
    }
  }
}

AccessPath ObjectPath(const CheckContext& context, const Reference& object) {
  const AccessPath variable = CmpRefPath(context, object);
  if (object.index) {
    // The variable holds the handle of the array. The element's address, computed from it and the
    // index, becomes the anchor with offset 0.
    const CodePtr array = variable.Apply(Opcode::kReadHandle, kWordSize);
    return {VariableKind::kAddress,
            Instruction(Opcode::kElementAddress, ObjectReference::kSize, {array, object.index})};
  }
  return object.symbol.flags.Has(SymbolFlag::kObjectParameter) ? Indirect(variable) : variable;
}

CodePtr ObjectReferenceTo(const CheckContext& context, const Reference& object,
                          uint16_t partOffset) {
  // For a whole element the kElementAddress instruction already yields a value of the size of an
  // object reference, so it is used directly.
  if (object.index && partOffset == 0) return ObjectPath(context, object).anchor;
  // A parameter passed on whole is read as the reference it already is. A part of it needs a new
  // reference, made below from the shifted address and the object's class.
  if (object.symbol.flags.Has(SymbolFlag::kObjectParameter) && partOffset == 0) {
    return CmpRefPath(context, object).Apply(Opcode::kReadObjectReference, ObjectReference::kSize);
  }
  return ObjectPath(context, object)
      .Plus(partOffset)
      .Apply(Opcode::kMakeObjectReference, ObjectReference::kSize, RealClassOf(context, object));
}

}  // namespace parlotte::compiler
