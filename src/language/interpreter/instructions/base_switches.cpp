// The records that head a call and move the bases to the callee's window or object. The call has
// saved the context, and brings it back. language/model/classes.h says where the bases must point.
#include "language/interpreter/errors.h"
#include "language/interpreter/instructions/instruction_set.h"
#include "language/interpreter/instructions/window_access.h"
#include "language/interpreter/machine.h"
#include "language/interpreter/storage.h"
#include "language/model/late_binding.h"
#include "outline/navigation.h"
#include "outline/predicates.h"
#include "resources/string_id.h"
#include "windows/item_text.h"

namespace parlotte::exec {
namespace {

using enum Opcode;

// As a control id: the handle is that of the child itself.
constexpr uint16_t kHandleIsChild = 0xFFFF;

// Makes the context that of a message to the window, within the same statement.
void Enter(HWND window) {
  ExecContext entered = ExecContextOfWindow(window);
  entered.statement = vm.context.statement;
  entered.wParam = vm.context.wParam;
  entered.lParam = vm.context.lParam;
  vm.context = entered;
  ExecPublishSysVars();
}

// A switch gives the function in its first operand as its own value.
template <Handler Switch>
void SwitchFor(const Node& node, Frame& frame) {
  frame.Out(node).Put(0, frame.In(node[0]).First(FunctionReference::kSize));
  Switch(node, frame);
}

void EnterWindow(const Node& node, Frame& frame) { Enter(ValidWindow(node[1], frame)); }

void EnterChildWindow(const Node& node, Frame& frame) {
  const HWND window = ValidWindow(node[1], frame);
  const uint16_t id = frame.Word(node[2]);
  const HWND child = id == kHandleIsChild ? window : WndGetItemWindow({window, id});
  Enter(child ? child : window);
  vm.context.objectBase = vm.context.objectBase + frame.Word(node[3]);
}

void EnterElement(const Node& node, Frame& frame) {
  vm.context.outerBase = FarPtr::Unpack(frame.Long(node[1]));
  vm.context.objectBase = vm.context.outerBase + frame.Word(node[2]);
  vm.context.windowItem = frame.Item(node[3]);
}

void EnterObject(const Node& node, Frame& frame) {
  const auto object = ObjectReference::Read(frame.In(node[1]));
  vm.context.objectBase = object.address + frame.Word(node[2]);
  vm.context.windowItem = object.classItem;
}

// The operands of a kSwitchScope, of which the type byte says which are there.
struct ScopeOperands {
  HWND window{};
  uint16_t objectOffset = 0;
  HITEM item{};
  uint16_t classOffset = 0;
};

ScopeOperands ReadScopeOperands(const Node& node, const Frame& frame) {
  ScopeOperands read;
  size_t next = 1;
  if (HasWindowOperand(KindOfSwitch(node))) read.window = ValidWindow(node[next++], frame);
  if (node.typeByte & kSwitchObjectOffsetFlag) read.objectOffset = frame.Word(node[next++]);
  if (node.typeByte & kSwitchItemFlag) read.item = frame.Item(node[next++]);
  if (node.typeByte & kSwitchClassOffsetFlag) read.classOffset = frame.Word(node[next++]);
  return read;
}

// The offset of a class's part from the instance of the window that was entered.
uint16_t PartOfWindow(HITEM classItem) {
  const HITEM item = vm.context.windowItem;
  const auto instance = !item ? std::nullopt : ClsInstanceOf(item);
  const auto offset = instance ? ClsBaseOffset(instance->classItem, classItem) : std::nullopt;
  if (!offset) ExecFatalError(StringId::kHandleNotOfDerivedClass);
  return *offset;
}

void SwitchScope(const Node& node, Frame& frame) {
  auto [window, objectOffset, item, classOffset] = ReadScopeOperands(node, frame);
  ExecContext& context = vm.context;
  if (window) Enter(window);
  switch (KindOfSwitch(node)) {
    case ScopeSwitch::kOuterObject: context.objectBase = context.outerBase; break;
    case ScopeSwitch::kGlobalObject: context.objectBase = context.outerBase = vm.globals; break;
    case ScopeSwitch::kLocalObject:
      context.objectBase = context.outerBase = vm.locals ? vm.locals->LocalsAddress() : FarPtr{};
      break;
    case ScopeSwitch::kMemberObject: break;
    case ScopeSwitch::kChildWindow:
    case ScopeSwitch::kWindow: context.classBase = context.classBase + -classOffset; break;
    case ScopeSwitch::kEnclosingPart: objectOffset = -objectOffset; [[fallthrough]];
    case ScopeSwitch::kBasePart: context.classBase = context.classBase + classOffset; break;
    case ScopeSwitch::kClassPart: context.objectBase = context.classBase; break;
    case ScopeSwitch::kWindowClassPart:
      objectOffset += PartOfWindow(std::exchange(item, {}));
      break;
    default: ThrowDamagedData();
  }
  context.objectBase = context.objectBase + objectOffset;
  if (item) context.windowItem = item;
}

std::optional<LateBoundTarget> FindTarget(const Node& node, const Frame& frame,
                                          const LateBoundCall& call) {
  const HITEM item = vm.context.windowItem;
  if (!item) return std::nullopt;
  const bool isOfOtherClass =
      node.typeByte == kLateBoundThroughWindow && !ClsIsKindOf(item, frame.Item(node[2]));
  return isOfOtherClass ? std::nullopt : VirtFunResolve(item, call);
}

// Entering a window through a class puts the object base at that class's part, and for a top-level
// window the class base with it.
void EnterThroughClass(HWND window, HITEM classItem) {
  Enter(window);
  ExecContext& context = vm.context;
  const auto instance = ClsInstanceOf(context.windowItem);
  const auto part = instance ? ClsBaseOffset(instance->classItem, classItem) : std::nullopt;
  context.objectBase = context.objectBase + part.value_or(0);
  if (ItemIsTopLevelWindow(context.windowItem)) context.classBase = context.objectBase;
}

// The code of a class runs on the object base alone. A window's own function takes the class base
// that its window has, wherever the object base of that window now lies.
void MoveBases(HITEM item, const LateBoundTarget& target) {
  ExecContext& context = vm.context;
  context.objectBase = context.objectBase + target.objectBaseStep;
  if (ItemIsClass(ItemEnclosingScope(ItemParent(target.function)))) {
    context.classBase = context.classBase + target.classBaseStep;
    return;
  }
  const BaseOffsets window = ClsWindowBases(item);
  context.classBase = context.objectBase + static_cast<uint16_t>(window.classPart - window.object);
}

void BindLate(const Node& node, Frame& frame) {
  const auto call = LateBoundCall::Read(node[0].literal);
  if (node.typeByte == kLateBoundThroughWindow) {
    EnterThroughClass(ValidWindow(node[1], frame), frame.Item(node[2]));
  }
  const auto target = FindTarget(node, frame, call);
  if (!target) {
    if (!call.isOptional) ExecFatalError(StringId::kHandleNotOfDerivedClass);
    return FunctionReference{.nothingToRun = true}.Write(frame.Out(node));
  }
  if (const auto mismatch = VirtFunCheckCall(call, target->function)) ExecFatalError(*mismatch);
  MoveBases(vm.context.windowItem, *target);
  FunctionReference{target->function}.Write(frame.Out(node));
}

}  // namespace

void DefineBaseSwitches(InstructionSet& set) {
  set[kEnterWindow] = {SwitchFor<EnterWindow>, 2};
  set[kEnterChildWindow] = {SwitchFor<EnterChildWindow>, 4};
  set[kEnterElement] = {SwitchFor<EnterElement>, 4};
  set[kEnterObject] = {SwitchFor<EnterObject>, 3};
  set[kSwitchScope] = {SwitchFor<SwitchScope>, 1};
  set[kLateBound] = {BindLate, 1};
}

}  // namespace parlotte::exec
