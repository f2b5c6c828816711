/*
 * Keeps the text of a live field in line with its input mask by taking over the messages that
 * would change it. WndInputMaskFilter picks these out, EditedText works out what the mask makes of
 * them, and ShowEdit puts the result into the edit control. That write is a text-changing message
 * itself, so SendUnfiltered marks the control with MaskApplied for as long as it lasts, and the
 * filter lets it pass.
 */
#include "windows/input_mask_filter.h"

#include "base/scope.h"
#include "platform/controls/controls.h"
#include "platform/user/clipboard.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"
#include "support/formats/input_mask.h"
#include "windows/formats/field_format.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// Attached to an edit control while it is given a text that suits its mask already.
struct MaskApplied {};

// Delete is caught as a key because it produces no WM_CHAR. Backspace does, and is the one control
// character that counts.
bool MayChangeText(const MSG& message) {
  switch (message.message) {
    case WM_SETTEXT:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case EM_REPLACESEL: return true;
    case WM_KEYDOWN: return message.wParam == VK_DELETE;
    case WM_CHAR: return message.wParam == VK_BACK || message.wParam >= ' ';
    default: return false;
  }
}

LResult SendUnfiltered(HWND edit, Message message, std::string_view text) {
  // ScopeExit removes the mark even if the send is unwound; a mark left behind would switch the
  // filter off for this control.
  AttachToWindow<MaskApplied>(edit);
  const ScopeExit detach([edit] { DetachFromWindow<MaskApplied>(edit); });
  return SendMessage(edit, message, 0, text);
}

std::optional<MaskEdit> EditedText(const InputMask& mask, const MSG& message) {
  const std::string text = GetWindowText(message.hwnd);
  const LResult selection = SendMessage(message.hwnd, EM_GETSEL);
  const size_t start = selection.low();
  const size_t end = selection.high();
  switch (message.message) {
    case WM_CHAR:
      if (message.wParam == VK_BACK) {
        return mask.Erase(text, start, end, InputMask::Direction::kBackward);
      }
      return mask.Replace(text, start, end, std::string(1, static_cast<char>(message.wParam)));
    case WM_PASTE: return mask.Replace(text, start, end, GetClipboardText().value_or(""));
    case EM_REPLACESEL: return mask.Replace(text, start, end, message.lParam.Text().value_or(""));
    case WM_KEYDOWN: return mask.Erase(text, start, end, InputMask::Direction::kForward);
    // WM_CUT and WM_CLEAR both replace the selection with nothing.
    default: return mask.Replace(text, start, end, "");
  }
}

// Replaces the text as the user would, so that the change is notified and can be undone.
void ShowEdit(HWND edit, const MaskEdit& result) {
  if (result.text != GetWindowText(edit)) {
    // With the whole text selected, EM_REPLACESEL exchanges all of it.
    SendMessage(edit, EM_SETSEL, 0, MakeLong(0, GetWindowTextLength(edit)));
    SendUnfiltered(edit, EM_REPLACESEL, result.text);
  }
  const int caret = static_cast<int>(result.caret);
  SendMessage(edit, EM_SETSEL, 0, MakeLong(caret, caret));
}

}  // namespace

std::string WndApplyInputMask(HWND field, std::string_view text) {
  const std::optional<InputMask> mask = InputMask::Parse(FmtGetFieldFormat(field).mask);
  return (mask ? mask->Apply(text) : std::nullopt).value_or(std::string(text));
}

std::optional<LResult> WndInputMaskFilter(HWND field, const MSG& message) {
  const HWND edit = message.hwnd;
  if (!MayChangeText(message) || !WndData(field).isLive() || WindowAttachment<MaskApplied>(edit)) {
    return std::nullopt;
  }
  const std::optional<InputMask> mask = InputMask::Parse(FmtGetFieldFormat(field).mask);
  if (!mask) return std::nullopt;

  // A text that does not suit the mask is still set, as it stands, whereas unsuitable typing is
  // refused with a beep.
  if (message.message == WM_SETTEXT) {
    return SendUnfiltered(edit, WM_SETTEXT,
                          WndApplyInputMask(field, message.lParam.Text().value_or("")));
  }
  // The copy must come first, while the text is still there and selected.
  if (message.message == WM_CUT) SendMessage(edit, WM_COPY);
  if (const std::optional<MaskEdit> result = EditedText(*mask, message)) {
    ShowEdit(edit, *result);
  } else {
    MessageBeep();
  }
  return 0;
}

}  // namespace parlotte
