/*
 * Lays an edit control or a combo box over a menu popup and works it from inside the menu's
 * message loop. InlineEditCreate fills the control, attaches its state to the window and replaces
 * the window procedure, which compares the text at WM_DESTROY and reports a change. Meanwhile
 * InlineEditorTakeInput passes keys and mouse messages on by hand, and its result tells the caller
 * whether the message is used up and whether editing is over.
 */
#include "editor/properties/inline_editor.h"

#include "editor/dialogs/tool_dialogs.h"
#include "editor/properties/values.h"
#include "outline/navigation.h"
#include "platform/controls/controls.h"
#include "platform/user/modal_loop.h"
#include "platform/user/user.h"
#include "resources/item_type_table.h"

namespace parlotte {
namespace {

constexpr int kMargin = 4;
constexpr int kShortListLines = 3;
constexpr int kLongListLines = 8;

struct InlineEditor {
  HWND field{};  // The editor itself, or the edit control of a combo box.
  WNDPROC baseProc = nullptr;
  std::string initialText;
  std::function<void(std::string)> onChanged;
};

bool HasList(const Property& property) { return property.kind() == RowKind::kTextWithList; }

bool IsMultiLine(const Property& property) {
  // kSelf stands for the item's own text, so the item's type is asked for the flag instead of the
  // attribute's.
  const bool isOwnText = property.attribute() == ItemType::kSelf;
  return ItemTypeHasFlag(isOwnText ? ItemGetType(property.carrier) : property.attribute(),
                         TypeFlag::kMultiLine);
}

uint32_t StyleFor(const Property& property) {
  // CBS_SIMPLE keeps the list in view under the edit line, so nothing has to drop down over the
  // menu. CBS_NOINTEGRALHEIGHT keeps the height that was asked for.
  if (HasList(property)) return WS_VSCROLL | CBS_SIMPLE | CBS_AUTOHSCROLL | CBS_NOINTEGRALHEIGHT;
  return ES_AUTOHSCROLL | ES_NOHIDESEL |
         (IsMultiLine(property) ? ES_MULTILINE | ES_AUTOVSCROLL : 0);
}

std::string TextOf(const Property& property) {
  if (property.kind() == RowKind::kName) return EdcItemLabel(property.carrier);
  return AttrShownText(property.carrier, property.attribute());
}

void ValueComboFill(HWND combo, const Property& property, const std::string& current) {
  for (const std::string& value : AttrValueListBuild(property.carrier, property.attribute())) {
    const WParam line = SendMessage(combo, CB_ADDSTRING, 0, value).low();
    if (value == current) SendMessage(combo, CB_SETCURSEL, line);
  }
}

LResult InlineEditorProc(HWND window, Message message, WParam wParam, LParam lParam) {
  const InlineEditor& editor = *WindowAttachment<InlineEditor>(window);
  if (message == WM_DESTROY) {
    // The text is read before the base procedure runs. A parent gets WM_DESTROY before its
    // children are destroyed, so the edit control of a combo box can still answer.
    std::string text = GetWindowText(editor.field);
    if (text != editor.initialText) editor.onChanged(std::move(text));
  }
  return CallWindowProc(editor.baseProc, window, message, wParam, lParam);
}

EditorInput TakeKey(HWND field, MSG key) {
  // Enter with Ctrl held is left to the control, so that a multi-line text can get a new line.
  const bool isEndingKey =
      key.wParam == VK_ESCAPE || (key.wParam == VK_RETURN && !IsKeyDown(VK_CONTROL));
  if (key.message == WM_KEYDOWN && isEndingKey) {
    // The Enter that opened the editor may still be held down.
    return key.lParam.high() & KF_REPEAT ? EditorInput::kTaken : EditorInput::kEndsEditing;
  }
  // Ctrl+Enter arrives as a line feed; it is passed on as the carriage return that Enter alone
  // gives.
  if (key.message == WM_CHAR && key.wParam == '\n') key.wParam = '\r';
  // Must come before TranslateMessage, which posts the character to the window named in the
  // message.
  key.hwnd = field;
  TranslateMessage(key);
  // With Alt, a key would go on to open a menu bar.
  const bool isSystemKey =
      key.message == WM_SYSKEYDOWN || key.message == WM_SYSKEYUP || key.message == WM_SYSCHAR;
  if (!isSystemKey) DispatchMessage(key);
  return EditorInput::kTaken;
}

EditorInput TakeMouse(HWND editor, const MSG& mouse) {
  const HWND captor = GetCapture();
  // A window that holds the capture gets the mouse wherever it is, as when a selection is dragged
  // past the edge.
  const HWND target = captor ? captor : WindowFromPoint(mouse.pt);
  if (target != editor && !IsChild(editor, target)) return EditorInput::kNotTaken;

  // Under capture the hit test is skipped and the point counts as client area.
  const WParam part =
      captor ? WParam{HTCLIENT} : SendMessage(target, WM_NCHITTEST, 0, mouse.pt).low();
  if (part == HTCLIENT) {
    SendMessage(target, mouse.message, mouse.wParam, ScreenToClient(target, mouse.pt));
  } else if (mouse.message == WM_LBUTTONDOWN || mouse.message == WM_LBUTTONDBLCLK) {
    // A press on the list's scroll bar goes as a non-client message, in screen coordinates. A
    // double click is sent as a press too, so quick clicks on an arrow each count.
    SendMessage(target, WM_NCLBUTTONDOWN, part, mouse.pt);
  }
  // Tests the captor noted before the message was sent, because the list lets go of the capture
  // while it handles the release.
  const bool choseLine =
      mouse.message == WM_LBUTTONUP && captor && captor == GetComboBoxList(editor);
  return choseLine ? EditorInput::kEndsEditing : EditorInput::kTaken;
}

}  // namespace

int InlineEditorLines(const Property& property) {
  if (!HasList(property)) return IsMultiLine(property) ? 2 : 1;
  const bool isLong = DescribeChoiceList(ItemTypeChoiceClass(property.attribute())).isDynamic;
  // The extra line is the edit line above the list: 9 lines in all for a dynamic list, 4 for
  // others.
  return 1 + (isLong ? kLongListLines : kShortListLines);
}

HWND InlineEditCreate(HWND popup, const Property& property,
                      std::function<void(std::string)> onChanged) {
  const RECT place = GetClientRect(popup).Inflated(-kMargin, -kMargin);
  const HWND window = CreateWindow({.className = HasList(property) ? kComboBoxClass : kEditClass,
                                    .style = WS_CHILD | WS_VISIBLE | WS_BORDER | StyleFor(property),
                                    .x = place.left,
                                    .y = place.top,
                                    .cx = place.width(),
                                    .cy = place.height(),
                                    .parent = popup});
  if (!window) return {};
  const HWND field = HasList(property) ? GetDlgItem(window, kComboEditId) : window;
  const std::string text = TextOf(property);
  if (HasList(property)) ValueComboFill(window, property, text);
  // Follows the filling of the list, so the text stands even when no value in the list matches it.
  SetWindowText(field, text);
  SendMessage(field, EM_SETREADONLY, property.isReadOnly);
  SetFocus(field);
  // Selects the whole text, so that typing replaces it.
  SendMessage(field, EM_SETSEL, 0, MakeLong(0, INT16_MAX));
  // Must precede SetWindowProc, as InlineEditorProc uses the attachment without a test. The
  // initial text is read back from the control, so a change the control itself made to it is not
  // taken for the user's.
  AttachToWindow<InlineEditor>(window, InlineEditor{field, GetWindowProc(window),
                                                    GetWindowText(field), std::move(onChanged)});
  SetWindowProc(window, InlineEditorProc);
  return window;
}

EditorInput InlineEditorTakeInput(HWND window, const MSG& message) {
  const InlineEditor* editor = WindowAttachment<InlineEditor>(window);
  if (!editor) return EditorInput::kNotTaken;
  if (IsKeyMessage(message.message)) return TakeKey(editor->field, message);
  return IsMouseMessage(message.message) ? TakeMouse(window, message) : EditorInput::kNotTaken;
}

}  // namespace parlotte
