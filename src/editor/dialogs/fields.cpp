/*
 * Ties edit controls to item texts through a Field attached to each control and a subclass
 * procedure that notes in Editor().editedField which of them is being edited. AedFieldFill shows a
 * text, and AedCommitField writes it back when the control's modify flag is set. That flag is the
 * only record of unsaved typing, so showing a stored text clears it and stepping a value sets it.
 */
#include "editor/dialogs/fields.h"

#include <algorithm>

#include "base/scope.h"
#include "base/text.h"
#include "editor/design/design.h"
#include "editor/dialogs/tool_dialogs.h"
#include "language/compiler/compiler.h"
#include "outline/choices.h"
#include "outline/item_text.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "outline/type_groups.h"
#include "platform/controls/edit.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"
#include "resources/string_id.h"
#include "services/dialogs.h"
#include "services/message_box.h"

namespace parlotte {
namespace {

constexpr Message kMsgRefocus = 1432;

struct Field {
  ItemText text;
  WNDPROC classProcedure = nullptr;
  // Storing may put up a message box, which lets other messages in. While this is set, a nested
  // commit of changed text answers false and AedFieldFill leaves the typed text alone.
  bool isCommitting = false;
};

bool IsChanged(HWND control) { return static_cast<bool>(SendMessage(control, EM_GETMODIFY)); }

void ShowStoredText(HWND control, ItemText text) {
  const std::string stored = ItemGetDisplayValue(text.item, text.attribute).text;
  if (stored != GetWindowText(control)) SetWindowText(control, stored);
  SendMessage(control, EM_SETMODIFY, false);
}

void SelectAll(HWND control) { SendMessage(control, EM_SETSEL, 0, MakeLong(0, INT16_MAX)); }

bool UserDropsValue(const std::string& typed) {
  ReleaseCapture();
  const TopWindowsDisabled disabled;
  return MessageBoxId(StringId::kValueNotAllowedIgnore, MB_YESNO | MB_ICONEXCLAMATION, typed) ==
         IDYES;
}

// True means that the field is settled, not that the value was kept: once the user agrees to drop
// a refused value, AedCommitField puts the stored text back.
bool Store(ItemText text, const std::string& typed) {
  if (text.attribute == ItemType::kIconFile) return AedStoreIconFile(text.item, typed);
  return ItemSetValueFromEditor(text.item, text.attribute, typed) || UserDropsValue(typed);
}

void Enter(HWND control) {
  // If the pending edit cannot be settled, the field that holds it stays the edited one.
  if (Editor().editedField == control || AedCommitPendingEdit()) Editor().editedField = control;
}

LResult AEDEDITSUBCLASS(HWND control, Message message, WParam wParam, LParam lParam) {
  if (message == kMsgRefocus) {
    SetFocus(control);
    SelectAll(control);
    return 0;
  }
  const LResult result = CallWindowProc(WindowAttachment<Field>(control)->classProcedure, control,
                                        message, wParam, lParam);
  if (message == WM_SETFOCUS) Enter(control);
  if (message == WM_DESTROY && Editor().editedField == control) Editor().editedField = {};
  return result;
}

}  // namespace

bool AedStoreIconFile(HITEM window, const std::string& name) {
  const std::string oldName = ItemValueText(window, ItemType::kIconFile);
  if (!ItemSetValueNoClass(window, ItemType::kIconFile, name) || !CmpLoadIconFile(window)) {
    ItemSetValueNoClass(window, ItemType::kIconFile, oldName);
    return false;
  }
  AppMarkModified(window);
  return true;
}

ItemText AedViewCarrier(HITEM item) {
  if (const HITEM title = ItemFindChild(item, ItemType::kMenuTitle))
    return {title, ItemType::kSelf};
  return {item, ItemType::kSelf};
}

void AedFieldFill(HWND control, ItemText text) {
  Field* field = EnsureWindowAttachment<Field>(control);
  if (!field) return;
  // Done once only: a second call would hand back AEDEDITSUBCLASS itself, which would then call
  // itself without end.
  if (!field->classProcedure) field->classProcedure = SetWindowProc(control, AEDEDITSUBCLASS);
  if (field->isCommitting || (field->text == text && IsChanged(control))) return;
  field->text = text;
  ShowStoredText(control, text);
}

bool AedCommitField() {
  const HWND control = Editor().editedField;
  Field* field = WindowAttachment<Field>(control);
  if (!field || !IsChanged(control)) return true;
  if (field->isCommitting) return false;

  const ItemText text = field->text;
  field->isCommitting = true;
  // The control may be gone after storing, so its attachment is looked up again instead of using
  // the old pointer.
  const ScopeExit done([&] {
    if (Field* living = WindowAttachment<Field>(control)) living->isCommitting = false;
  });
  if (!Store(text, GetWindowText(control))) {
    PostMessage(control, kMsgRefocus);
    return false;
  }
  ShowStoredText(control, text);
  return true;
}

bool AedFinishFieldEdit() {
  if (!AedCommitField()) return false;
  // A field that keeps the focus stays the edited one, as no new WM_SETFOCUS would come to name it
  // again.
  if (GetFocus() != Editor().editedField) Editor().editedField = {};
  return true;
}

std::optional<SearchState::Place> AedEditedFieldPlace() {
  const HWND control = Editor().editedField;
  const Field* field = WindowAttachment<Field>(control);
  if (!field) return std::nullopt;
  const size_t selectionEnd = SendMessage(control, EM_GETSEL).high();
  return SearchState::Place{field->text, selectionEnd};
}

void AedSpinValue(HWND control, int delta) {
  const Field* field = WindowAttachment<Field>(control);
  if (!field) return;
  const std::vector<Choice> choices = ListChoices(ItemTypeChoiceClass(field->text.attribute));
  // Taking the focus makes this control the edited field, unless another field's text is refused;
  // the step is then dropped.
  SetFocus(control);
  if (choices.empty() || Editor().editedField != control) return;

  const std::string shown = GetWindowText(control);
  const auto isShown = [&](const Choice& choice) { return EqualsIgnoringCase(choice.text, shown); };
  const auto count = std::ssize(choices);
  // Text that matches no choice counts as the last one. With three choices, a step of 1 from there
  // gives (2 + 1 + 3) % 3 = 0, and a step of -1 from the first gives (0 - 1 + 3) % 3 = 2.
  const auto index = std::min(std::ranges::find_if(choices, isShown) - choices.begin(), count - 1);
  SetWindowText(control, choices[(index + delta + count) % count].text);
  // Setting the text clears the flag, and without it AedCommitField would not store the choice.
  SendMessage(control, EM_SETMODIFY, true);
  SelectAll(control);
}

}  // namespace parlotte
