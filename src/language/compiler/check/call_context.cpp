#include "language/compiler/check/call_context.h"

#include "base/words.h"
#include "language/compiler/check/access_paths.h"
#include "language/compiler/check/window_handles.h"
#include "language/compiler/declarations/late_bound_tables.h"
#include "language/model/late_binding.h"
#include "outline/predicates.h"

namespace parlotte::compiler {
namespace {

CodePtr BaseSwitch(Opcode opcode, std::vector<CodePtr> operands, uint8_t typeByte = 0) {
  return Instruction(opcode, FunctionReference::kSize, std::move(operands), typeByte);
}

// The operands of a kSwitchScope; those left empty are left out.
struct ScopeChange {
  CodePtr Around(const CodePtr& function) const {
    std::vector<CodePtr> operands{function};
    uint8_t typeByte = Raw(kind);
    const auto add = [&](const CodePtr& operand, uint8_t flag) {
      if (!operand) return;
      operands.push_back(operand);
      typeByte |= flag;
    };
    add(window, 0);
    add(objectOffset != 0 ? WordLeaf(objectOffset) : nullptr, kSwitchObjectOffsetFlag);
    add(item, kSwitchItemFlag);
    add(classOffset != 0 ? WordLeaf(classOffset) : nullptr, kSwitchClassOffsetFlag);
    return BaseSwitch(Opcode::kSwitchScope, std::move(operands), typeByte);
  }

  ScopeSwitch kind;
  CodePtr window;
  uint16_t objectOffset = 0;
  CodePtr item;  // becomes the window item, by which late-bound calls know the real class
  uint16_t classOffset = 0;
};

// The switch that takes the object base to a base of that kind, if there is one.
std::optional<ScopeSwitch> SwitchToBase(VariableKind kind) {
  switch (kind) {
    case VariableKind::kLocal: return ScopeSwitch::kLocalObject;
    case VariableKind::kGlobal: return ScopeSwitch::kGlobalObject;
    case VariableKind::kForm: return ScopeSwitch::kOuterObject;
    case VariableKind::kObject: return ScopeSwitch::kMemberObject;
    case VariableKind::kClass: return ScopeSwitch::kClassPart;
    case VariableKind::kWindow: return ScopeSwitch::kWindow;
    case VariableKind::kChildObject: return ScopeSwitch::kChildWindow;
    default: return std::nullopt;
  }
}

// object.f()
CodePtr EnterObject(const CheckContext& context, const Reference& callee, const CodePtr& function) {
  const Reference& object = *callee.qualifier;
  const AccessPath path = ObjectPath(context, object).Plus(callee.homeOffset);
  const CodePtr item = ItemLeaf(object.symbol.item);
  // The elements of an array that was passed in may be of a derived class, which only they know.
  if (path.isInElement() && !(object.index && ItemIsWindowParameter(object.symbol.item))) {
    return BaseSwitch(Opcode::kEnterElement, {function, path.anchor, WordLeaf(path.offset), item});
  }
  const std::optional<ScopeSwitch> kind = SwitchToBase(path.kind);
  if (kind && !path.lookedUpOffset) {
    return ScopeChange{*kind, path.anchor, path.offset, item}.Around(function);
  }
  return BaseSwitch(Opcode::kEnterObject,
                    {function, ObjectReferenceTo(context, object, 0), WordLeaf(callee.homeOffset)});
}

// The item of the live window of the object or window that the code is written in.
CodePtr LiveItemOf(const CodeSite& site, HITEM owner) {
  if (!site.classItem) return ItemLeaf(owner);
  if (owner != site.window) return nullptr;  // Only the object's own messages run its code.
  return Instruction(Opcode::kItemOfWindow, kLongSize, {},
                     ItemIsMdiWindow(owner) ? kItemOfMdiWindow : kItemOfForm);
}

// A function of the code's own object or window: only a base moves, if anything does.
CodePtr StayInWindow(const CodeSite& site, const Reference& callee, const CodePtr& function) {
  const uint16_t offset = callee.homeOffset;
  if (ItemIsClass(callee.symbol.scope) && !site.isDirectlyInClass()) {
    return ScopeChange{ScopeSwitch::kClassPart, nullptr, offset, LiveItemOf(site, callee.owner)}
        .Around(function);
  }
  if (offset == 0) return function;
  if (site.isDirectlyInClass()) {
    return ScopeChange{.kind = ScopeSwitch::kMemberObject, .objectOffset = offset}.Around(function);
  }
  return ScopeChange{.kind = ScopeSwitch::kBasePart, .classOffset = offset}.Around(function);
}

// A function of another window: entering it sets the bases of ClsWindowBases, and they move on.
CodePtr EnterWindow(const CheckContext& context, const Reference& callee, const CodePtr& function) {
  const HITEM owner = callee.owner;
  const CodePtr window = OwnerWindowOf(context, callee);
  if (ItemIsClass(owner)) {
    return ScopeChange{ScopeSwitch::kWindowClassPart, window, callee.homeOffset, ItemLeaf(owner)}
        .Around(function);
  }
  const BaseOffsets entered = ClsWindowBases(owner);
  ScopeChange change{ItemIsFormOrMdi(owner) ? ScopeSwitch::kWindow : ScopeSwitch::kChildWindow,
                     window};
  if (ItemIsClass(callee.symbol.scope)) {
    change.objectOffset = callee.homeOffset - entered.object;
  } else {
    change.classOffset = entered.classPart - callee.homeOffset;
  }
  const bool basesFit = change.objectOffset == 0 && change.classOffset == 0;
  return basesFit ? BaseSwitch(Opcode::kEnterWindow, {function, window}) : change.Around(function);
}

}  // namespace

CodePtr CmpCallContext(const CheckContext& context, const Reference& callee, bool isStatement) {
  const CodeSite& site = context.site;
  CodePtr function = Leaf(FunctionReference{callee.symbol.item, isStatement}.Encode());
  if (!callee.owner) return function;
  if (callee.qualifier && callee.qualifier->namesObjectVariable()) {
    return EnterObject(context, callee, function);
  }
  const bool isOwn =
      !callee.qualifier && (callee.owner == site.object || callee.owner == site.window);
  return isOwn ? StayInWindow(site, callee, function) : EnterWindow(context, callee, function);
}

CodePtr LateBoundContext(const CheckContext& context, const Reference& callee, bool isStatement) {
  const HITEM owner = callee.owner;
  if (!owner) return CmpCallContext(context, callee, isStatement);

  const SymbolIndex key = *SymIndexOfName(callee.symbol.name);
  const std::optional<LateBinding> binding =
      context.atRunTime ? VirtFunFind(owner, key) : VirtFunLookupForCall(owner, key);
  if (!binding) FailAt(callee.position, StringId::kUndefinedFunction, callee.symbol.name);

  FunctionSignature signature = SignatureOfFunction(callee.symbol.item);
  const CodePtr call = Leaf(LateBoundCall{.isOptional = isStatement,
                                          .key = Raw(key),
                                          .classOffset = binding->inside.window,
                                          .objectOffset = binding->inside.instance,
                                          .returnClass = signature.returnClass,
                                          .argumentTypes = std::move(signature.parameterTypes)}
                                .Encode());
  if (!callee.qualifier && owner == context.site.classItem && context.site.isDirectlyInClass()) {
    return BaseSwitch(Opcode::kLateBound, {call});
  }
  // The call checks the class itself, and accepts one that is derived.
  const CodePtr window =
      callee.qualifier ? callee.qualifier->handle : OwnerWindowOf(context, callee);
  return BaseSwitch(Opcode::kLateBound, {call, window, ItemLeaf(owner)}, kLateBoundThroughWindow);
}

}  // namespace parlotte::compiler
