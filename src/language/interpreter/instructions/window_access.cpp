// The values of child windows, and the finding and checking of window handles.
#include "language/interpreter/instructions/window_access.h"

#include "language/interpreter/errors.h"
#include "language/interpreter/instructions/instruction_set.h"
#include "language/interpreter/machine.h"
#include "outline/item_data.h"
#include "outline/navigation.h"
#include "platform/controls/button.h"
#include "platform/user/queue.h"
#include "platform/user/scroll_bar.h"
#include "platform/user/window.h"
#include "resources/string_id.h"
#include "windows/formats/field_format.h"
#include "windows/identity.h"
#include "windows/item_state.h"
#include "windows/item_text.h"
#include "windows/window_data.h"

namespace parlotte::exec {
namespace {

using enum Opcode;

// These two apply only when a field states no positive limit of its own; see MaxLengthOfField.
constexpr size_t kDefaultFieldLength = 100;
constexpr size_t kDefaultMultilineLength = 1000;
// A field's Number or Date/Time is read from no more than this much of its text.
constexpr size_t kLongestValueText = 100;

HWND Valid(HWND window) {
  if (!IsWindow(window)) ExecFatalError(StringId::kWindowHandleInvalid);
  return window;
}

// The container is not checked here: a window from an operand has passed ValidWindow, while the
// form and MDI window are used as the context gives them.
HWND ChildOf(HWND container, const Node& id, const Frame& frame) {
  return WndGetItemWindow({container, frame.Word(id)});
}

// Null when the container has no such child, which then reads as empty.
HWND NamedWindow(const Node& node, const Frame& frame) {
  switch (ContainerOfWindow(node)) {
    case WindowContainer::kForm: return ChildOf(vm.context.hWndForm, node[0], frame);
    case WindowContainer::kMdiWindow: return ChildOf(vm.context.hWndMDI, node[0], frame);
    case WindowContainer::kOperand: return ChildOf(ValidWindow(node[0], frame), node[1], frame);
    // The current item is itself the window, so no id operand is read. Unlike a missing child, a
    // window that no longer exists is a fatal error here.
    case WindowContainer::kCurrentItem: return Valid(vm.context.hWndItem);
    default: ThrowDamagedData();
  }
}

void SetWindow(const Node& node, Frame& frame, HWND window) { frame.Out(node).SetU16(0, window); }

// Text that is no value of the field's type reads as NULL.
template <Converted<NumberValue> (*Convert)(std::string_view, const FieldFormat&)>
void ReadFieldValue(const Node& node, Frame& frame) {
  const HWND field = NamedWindow(node, frame);
  const std::string text = WndGetItemText(field);
  // The view points into text, which must therefore stay a named local until the conversion is
  // done. Of a text of 120 characters the first 100 are converted; a shorter one is used whole.
  const std::string_view valueText = std::string_view(text).substr(0, kLongestValueText);
  frame.SetNumber(node, Convert(valueText, FmtGetFieldFormat(field)).value);
}

void ReadFieldString(const Node& node, Frame& frame) {
  const HWND field = NamedWindow(node, frame);
  std::string text = WndGetItemText(field);
  // The mask belongs to the field's format, so its characters are taken out unless the interpreter
  // is set to keep them.
  if (!vm.keepsMask) text = StripInputMask(text, FmtGetFieldFormat(field));
  frame.SetString(node, StringRef(text));
}

void SetFieldNumber(const Node& node, Frame& frame) {
  const HWND field = NamedWindow(node, frame);
  // The number is written in the field's own format, the same one that ReadFieldValue uses to read
  // it back.
  WndSetItemText(field, NumberToText(frame.Number(node.last()), FmtGetFieldFormat(field)).value);
}

void SetFieldDate(const Node& node, Frame& frame) {
  const HWND field = NamedWindow(node, frame);
  WndSetItemText(field, DateToText(frame.Number(node.last()), FmtGetFieldFormat(field)).value);
}

void SetFieldString(const Node& node, Frame& frame) {
  // The text is copied out, so that it does not depend on the taken string lasting beyond this
  // statement.
  const std::string text(frame.TakeString(node.last()).text());
  WndSetItemText(NamedWindow(node, frame), text);
}

void ReadScrollPosition(const Node& node, Frame& frame) {
  // SB_CTL means that the window is itself a scroll bar control, not a window with a standard bar
  // along its edge.
  frame.SetNumber(node, NumFromInteger(GetScrollPos(NamedWindow(node, frame), SB_CTL)));
}

void SetScrollPosition(const Node& node, Frame& frame) {
  // Scroll positions are signed, so the low word is widened with its sign: 0xFFFF is set as -1,
  // not as 65535.
  SetScrollPos(NamedWindow(node, frame), SB_CTL,
               SignedLowWord(NumToWord(frame.Number(node.last()))));
}

void ReadCheck(const Node& node, Frame& frame) {
  frame.SetNumber(node, NumFromInteger(SendMessage(NamedWindow(node, frame), BM_GETCHECK).low()));
}

void SetCheck(const Node& node, Frame& frame) {
  // Any true number sets the check fully on; the third, undetermined state of a button cannot be
  // set from here.
  WndSetButtonCheck(NamedWindow(node, frame), frame.IsTrue(node.last()) ? Check::kOn : Check::kOff);
}

// A child that the container lacks is no error here: the node gets a null handle, which the code
// can test for.
void FindChildWindow(const Node& node, Frame& frame) {
  SetWindow(node, frame, NamedWindow(node, frame));
}

HWND WindowOfItem(HITEM item) {
  if (ItemGetType(item) != ItemType::kListBox) return ItemGetHwnd(item);
  // A list box is not recorded with its item; the window around it knows it by its number.
  HITEM holder = ItemParent(item);
  while (holder && !ItemGetHwnd(holder)) holder = ItemParent(holder);
  // No item above has a window, so there is nothing to ask for the list box. The empty result
  // becomes a fatal error in FindWindowOfItem.
  if (!holder) return {};
  return WndGetItemWindow({ItemGetHwnd(holder), ItemGetDlgItem(item)});
}

void FindWindowOfItem(const Node& node, Frame& frame) {
  const HWND window = WindowOfItem(frame.Item(node[0]));
  if (!window) ExecFatalError(StringId::kVariableReferenceProblem);
  SetWindow(node, frame, window);
}

// Validity is judged by whether the handle leads to an item, not by IsWindow as in Valid, because
// the callers need the item itself.
HITEM ItemOfValidWindow(const Node& node, const Frame& frame) {
  const HITEM item = WndGetItem(HWND{frame.Word(node)});
  if (!item) ExecFatalError(StringId::kWindowHandleInvalid);
  return item;
}

// Looks a symbol up in the item of the window at run time and leaves the offset as a word, the
// form in which OffsetOfVariable reads an offset operand.
void FindOffsetInWindow(const Node& node, Frame& frame) {
  const auto offset =
      SymWindowVarValue(SymbolIndex{frame.Word(node[0])}, ItemOfValidWindow(node[1], frame));
  // This tests whether an offset was found, not its value, so a variable at offset 0 passes.
  if (!offset) ExecFatalError(StringId::kVariableNotInWindow);
  frame.Out(node).SetU16(0, *offset);
}

// Makes one of three tests, the loosest first: derived from the expected class, an instance of
// exactly that class, or the very item expected. When both flags are set, the derived test alone
// decides.
void CheckWindow(const Node& node, Frame& frame) {
  const HITEM item = ItemOfValidWindow(node[0], frame);
  const HITEM expected = frame.Item(node[1]);
  if (node.typeByte & kCheckDerivedFlag) {
    if (!ClsIsKindOf(item, expected)) ExecFatalError(StringId::kHandleNotOfDerivedClass);
  } else if (node.typeByte & kCheckClassFlag) {
    const auto instance = ClsInstanceOf(item);
    // An item that is no instance of a class has no classItem to compare, so it is turned away
    // before the pointer is followed.
    if (!instance || instance->classItem != expected) ExecFatalError(StringId::kHandleNotOfClass);
  } else if (item != expected) {
    ExecFatalError(StringId::kHandleNotOfTemplate);
  }
  // The handle passes through unchanged, so the node can serve directly as the window operand of
  // another.
  frame.Out(node).SetU16(0, frame.Word(node[0]));
}

// The search starts with the window itself and climbs by parents. It ends with null when the top
// is passed without a match.
HWND TemplateAtOrAbove(HWND window, HITEM item) {
  while (window && WndGetItem(window) != item) window = WndGetAppParent(window);
  return window;
}

void FindTemplateAboveForm(const Node& node, Frame& frame) {
  // The form itself can match. When nothing does, the node gets a null handle, whereas
  // FindTemplateAboveWindow ends in a fatal error.
  SetWindow(node, frame, TemplateAtOrAbove(vm.context.hWndForm, frame.Item(node[0])));
}

void FindTemplateAboveWindow(const Node& node, Frame& frame) {
  // The search begins at the parent, so the given window is never its own answer, even if it was
  // made from the wanted item.
  const HWND parent = WndGetAppParent(ValidWindow(node[0], frame));
  SetWindow(node, frame, Valid(TemplateAtOrAbove(parent, frame.Item(node[1]))));
}

void FindWindowAboveForm(const Node& node, Frame& frame) {
  HWND window = vm.context.hWndForm;
  // The type byte is the number of steps up: 0 gives the form itself, 2 the parent of its parent.
  for (int level = 0; level < node.typeByte; ++level) window = WndGetAppParent(window);
  SetWindow(node, frame, window);
}

void GiveMdiWindow(const Node& node, Frame& frame) { SetWindow(node, frame, vm.context.hWndMDI); }

void GiveFormWindow(const Node& node, Frame& frame) { SetWindow(node, frame, vm.context.hWndForm); }

void GiveControlId(const Node& node, Frame& frame) {
  frame.Out(node).SetU16(0, ItemGetDlgItem(WndGetItem(vm.context.hWndItem)));
}

// An operand, when present, is the id of a child to look up in the form or MDI window; without
// one, that window's own item is given. Neither the table nor the type byte counts this operand,
// so its presence is read from the node.
void GiveItemOfWindow(const Node& node, Frame& frame) {
  const bool isOfMdi = (node.typeByte & kTypeByteKindMask) == kItemOfMdiWindow;
  HWND window = isOfMdi ? vm.context.hWndMDI : vm.context.hWndForm;
  if (!node.operands.empty()) window = ChildOf(window, node[0], frame);
  frame.Out(node).SetU32(0, Raw(WndGetItem(window)));
}

}  // namespace

HWND ValidWindow(const Node& node, const Frame& frame) { return Valid(HWND{frame.Word(node)}); }

size_t MaxLengthOfField(const Node& node, const Frame& frame) {
  const HWND field = NamedWindow(node, frame);
  // A limit of zero or less counts as none stated, and the default then depends on the item's
  // type: 1000 characters for a multiline field, 100 for anything else.
  if (const int length = WndGetMaxDataLength(field); length > 0) return static_cast<size_t>(length);
  return WndGetItemType(field) == ItemType::kMultilineField ? kDefaultMultilineLength
                                                            : kDefaultFieldLength;
}

// The counts leave out the container and the child's id, which OperandsOfTypeByte adds for the
// reads and stores of child windows. kSetScrollPosition has 1 here for the value; with its
// container given as an operand it needs 1 + 2 = 3.
void DefineWindowAccess(InstructionSet& set) {
  set[kReadFieldNumber] = {ReadFieldValue<TextToNumber>};
  set[kReadFieldString] = {ReadFieldString};
  set[kReadFieldDate] = {ReadFieldValue<TextToDate>};
  set[kSetFieldNumber] = {SetFieldNumber, 1};
  set[kSetFieldString] = {SetFieldString, 1};
  set[kSetFieldDate] = {SetFieldDate, 1};
  set[kReadScrollPosition] = {ReadScrollPosition};
  set[kSetScrollPosition] = {SetScrollPosition, 1};
  set[kReadCheck] = {ReadCheck};
  set[kSetCheck] = {SetCheck, 1};
  set[kChildWindow] = {FindChildWindow};
  set[kWindowOfItem] = {FindWindowOfItem, 1};
  set[kOffsetInWindow] = {FindOffsetInWindow, 2};
  set[kCheckWindow] = {CheckWindow, 2};
  set[kTemplateAboveForm] = {FindTemplateAboveForm, 1};
  set[kTemplateAboveWindow] = {FindTemplateAboveWindow, 2};
  set[kWindowAboveForm] = {FindWindowAboveForm};
  set[kMdiWindow] = {GiveMdiWindow};
  set[kFormWindow] = {GiveFormWindow};
  set[kItemControlId] = {GiveControlId};
  // Shares its handler with kItemControlId: both give the id recorded with the current item.
  set[kItemColumnId] = {GiveControlId};
  set[kItemOfWindow] = {GiveItemOfWindow};
}

}  // namespace parlotte::exec
