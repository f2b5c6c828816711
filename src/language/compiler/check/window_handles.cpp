#include "language/compiler/check/window_handles.h"

#include "base/words.h"
#include "language/model/classes.h"
#include "outline/item_data.h"
#include "outline/predicates.h"

namespace parlotte::compiler {
namespace {

CodePtr Handle(Opcode opcode, std::vector<CodePtr> operands = {}, uint8_t typeByte = 0) {
  return Instruction(opcode, ValueClass::kHandle, std::move(operands), typeByte);
}

CodePtr Handle(const ChildLocator& child) {
  return Handle(Opcode::kChildWindow, child.operands, Raw(child.container));
}

ChildLocator ChildOf(const CodePtr& container, const CodePtr& controlId) {
  switch (container->opcode) {
    case Opcode::kFormWindow: return {WindowContainer::kForm, {controlId}};
    case Opcode::kMdiWindow: return {WindowContainer::kMdiWindow, {controlId}};
    default: return {WindowContainer::kOperand, {container, controlId}};
  }
}

// A handle that the text says is of a template or class, checked if the application asks for that.
CodePtr CheckedHandle(const CheckContext& context, const Reference& window) {
  if (!context.settings.runtimeChecks) return window.handle;
  const HITEM item = window.symbol.item;
  uint8_t check = window.namesClass() ? kCheckClassFlag : 0;
  // The window of an object in a class is always that of a class child.
  if (ItemIsObjectInClass(item)) check = kCheckClassFlag | kCheckDerivedFlag;
  return Handle(Opcode::kCheckWindow, {window.handle, ItemLeaf(item)}, check);
}

CodePtr WindowOfClass(const CodeSite& site, HITEM classItem, size_t position) {
  if (classItem != site.classItem) FailAt(position, StringId::kWindowClassFromOutside);
  if (ItemIsMdiWindow(classItem)) return Handle(Opcode::kMdiWindow);
  if (!site.window) return Handle(ChildLocator{WindowContainer::kCurrentItem});
  if (site.window == classItem) return Handle(Opcode::kFormWindow);
  constexpr uint8_t kLevelsAboveChildTable = 1;
  return Handle(Opcode::kWindowAboveForm, {}, kLevelsAboveChildTable);
}

// A window that holds the code is the instance that runs it; any other must have only one.
CodePtr TopLevelWindow(const CheckContext& context, HITEM window) {
  const HITEM current = context.site.window;
  const bool holdsCode = window == current || ItemIsDescendantOf(window, current);
  if (!holdsCode || (context.sqlReferences && context.settings.singleInstances)) {
    return Handle(Opcode::kWindowOfItem, {ItemLeaf(window)});
  }
  if (ItemIsMdiWindow(window)) return Handle(Opcode::kMdiWindow);
  if (window == current && !context.sqlReferences) return Handle(Opcode::kFormWindow);
  return Handle(Opcode::kTemplateAboveForm, {ItemLeaf(window)});
}

// Whether hWndForm is the window of a child table.
bool IsCurrentTable(const CheckContext& context, HITEM item) {
  return item == context.site.window && !context.sqlReferences;
}

}  // namespace

ChildLocator LocateChild(const CheckContext& context, const Reference& child) {
  switch (child.form) {
    case Reference::Form::kMyValue: return {WindowContainer::kCurrentItem};
    case Reference::Form::kSemiQualified:
      return {WindowContainer::kOperand,
              {child.handle, LookUpInWindow(child.symbol, child.handle)}};
    case Reference::Form::kColumnNumber:
      return ChildOf(OwnerWindowOf(context, child), WordLeaf(LowWord(child.symbol.value)));
    default:
      return ChildOf(OwnerWindowOf(context, child), WordLeaf(ItemGetDlgItem(child.symbol.item)));
  }
}

CodePtr CmpWindowHandleOf(const CheckContext& context, const Reference& window) {
  if (window.handle && window.form == Reference::Form::kPlain) {
    return CheckedHandle(context, window);
  }
  if (window.namesChildWindow()) return Handle(LocateChild(context, window));
  if (window.followsHandle()) {
    FailAt(window.position, StringId::kMdiChildThroughMdiHandle, window.symbol.name);
  }
  return WindowOfItem(context, window.symbol.item, window.position);
}

CodePtr OwnerWindowOf(const CheckContext& context, const Reference& member) {
  return member.qualifier ? CmpWindowHandleOf(context, *member.qualifier)
                          : WindowOfItem(context, member.owner, member.position);
}

CodePtr WindowOfItem(const CheckContext& context, HITEM item, size_t position) {
  if (ItemIsClass(item)) return WindowOfClass(context.site, item, position);
  if (item == ClsHomeOf(item)) return TopLevelWindow(context, item);
  if (IsCurrentTable(context, item)) return Handle(Opcode::kFormWindow);

  const CodePtr container =
      WindowOfItem(context, ItemEnclosingFormOrMdi(ItemParent(item)), position);
  return Handle(ChildOf(container, WordLeaf(ItemGetDlgItem(item))));
}

CodePtr LookUpInWindow(const Symbol& symbol, const CodePtr& handle) {
  return Instruction(Opcode::kOffsetInWindow, kWordSize,
                     {WordLeaf(Raw(symbol.index)), ValueOfEarlier(handle)});
}

}  // namespace parlotte::compiler
