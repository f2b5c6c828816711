/*
 * Keeps track of the focus owner, a field or a column with its row, which may have to pass
 * validation before another takes its place. The owner and the stack of running validations are in
 * Layer().focus. WndSetFocusItem changes the owner only once the old one has been accepted. The
 * focus may move again while a validation runs, so a nested check of the same field succeeds at
 * once, and WndSetAppFocus posts its request where it must wait.
 */
#include "windows/focus.h"

#include <algorithm>

#include "base/scope.h"
#include "platform/user/user.h"
#include "windows/app_messages.h"
#include "windows/formats/field_format.h"
#include "windows/identity.h"
#include "windows/item_state.h"
#include "windows/item_text.h"
#include "windows/layer_state.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// Marks the owner as being validated, and keeps it the owner whatever takes the focus meanwhile.
class ValidationScope {
 public:
  ValidationScope() : owner_(state_.owner) { state_.validating.push_back(state_.owner.window); }
  ~ValidationScope() { state_.validating.pop_back(); }
  ValidationScope(const ValidationScope&) = delete;
  ValidationScope& operator=(const ValidationScope&) = delete;

 private:
  // Has to be declared before owner_, which is initialized through it.
  FocusState& state_ = Layer().focus;
  ScopedValue<FocusOwner> owner_;
};

bool HoldsFocus(HWND window) { return GetFocus() == window || IsChild(window, GetFocus()); }

void ReturnFocusTo(HWND field) {
  if (WndGetItemType(field) == ItemType::kColumn) field = GetParent(field);
  if (IsWindow(field) && !HoldsFocus(field)) SetFocus(field);
}

HWND ContainerOf(HWND window) { return WndSplitItemRef(window).value_or(ItemRef{}).container; }

}  // namespace

bool WndValidateFocusOwner(HWND next) {
  FocusState& state = Layer().focus;
  // An owner that has been destroyed, or whose parent is minimized, is dropped, and nothing is
  // left to validate.
  if (!IsWindow(state.owner.window) || IsIconic(GetParent(state.owner.window))) state.owner = {};
  const FocusOwner owner = state.owner;
  if (!owner.window || WndIsOnValidationStack(owner.window)) return true;

  const ValidationScope scope;
  const bool valid = WndHooks().runtime.validateField(owner.window, next, owner.row);
  // Looked up only after the hook has run, since the window may have been destroyed during it.
  if (WindowData* data = WndFindData(owner.window)) data->field.valid = valid;
  if (!valid) ReturnFocusTo(owner.window);
  return valid;
}

bool WndFocusOwnerNeedsValidation() {
  const HWND owner = Layer().focus.owner.window;
  return owner && !WndData(owner).field.valid;
}

bool WndValidateFocusItem(HWND next, AfterValidation after) {
  if (WndFocusOwnerNeedsValidation() && !WndValidateFocusOwner(next)) return false;
  // Reached only if the owner was accepted; a refusal leaves it in place.
  if (after == AfterValidation::kForgetOwner) WndClearFocusOwner();
  return true;
}

bool WndSetFocusItem(HWND field, int32_t row) {
  const FocusOwner next{field, row};
  // The row is part of the comparison, so going from row 3 to row 4 of the same column counts as a
  // change of owner.
  if (Layer().focus.owner == next) return true;
  if (!WndValidateFocusItem(field, AfterValidation::kKeepOwner)) return false;
  Layer().focus.owner = next;
  if (!WndIsColumn(field)) WndReformatField(field);
  return true;
}

void WndReformatField(HWND field) {
  const FieldState state = WndData(field).field;
  if (state.dataType != FieldDataType::kNumber && state.dataType != FieldDataType::kDateTime)
    return;
  // Validation serves here only to reformat the text, so the edited flag and the validity from
  // before are put back afterwards.
  const bool edited = WndGetFieldEdited(field);
  FmtValidateField(field, /*report=*/false);
  WndSetFieldEdited(field, edited, state.valid);
}

FocusOwner WndGetFocusOwner() { return Layer().focus.owner; }

void WndClearFocusOwner() { Layer().focus.owner = {}; }

void WndForgetFocusOwnerIn(HWND window) {
  const HWND owner = Layer().focus.owner.window;
  if (owner == window || IsChild(window, owner)) WndClearFocusOwner();
}

HWND WndValidationWindow() {
  const std::vector<HWND>& stack = Layer().focus.validating;
  return stack.empty() ? HWND{} : stack.back();
}

bool WndIsOnValidationStack(HWND window) {
  return std::ranges::count(Layer().focus.validating, window) > 0;
}

void WndNoteFocusLost() { Layer().focus.focusLost = true; }

bool WndMustDeferFocus() {
  // A validation in some other top-level window than the active one does not hold up the focus.
  return WndValidationActive() && GetTopLevelWindow(WndValidationWindow()) == GetActiveWindow();
}

HWND WndSetAppFocus(HWND window) {
  if (!(GetWindowStyle(window) & WS_VISIBLE)) return {};
  const HWND previous = GetFocus();
  if (WndMustDeferFocus()) {
    // Posted, so that the focus does not move in the middle of the validation.
    PostMessage(ContainerOf(window), kMsgSetFocus, window);
    return previous;
  }

  WndBringToTop(ContainerOf(window));
  const HWND form = GetParent(window);
  if (WndIsPushButton(window) || (WndIsPushButton(previous) && GetParent(previous) == form)) {
    SendMessage(form, WM_NEXTDLGCTL, window, true);  // The default button's frame follows.
  } else {
    SetFocus(window);
  }
  return previous;
}

bool WndIsTabStop(HWND child) {
  constexpr uint32_t kWanted = WS_TABSTOP | WS_VISIBLE;
  // A disabled child keeps WS_DISABLED in the masked value, so the comparison with the two wanted
  // bits fails.
  return (GetWindowStyle(child) & (kWanted | WS_DISABLED)) == kWanted;
}

HWND WndFirstTabStopChild(HWND window) {
  for (HWND child : ChildWindows(window)) {
    if (WndIsTabStop(child)) return child;
  }
  return {};
}

}  // namespace parlotte
