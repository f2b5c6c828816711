/*
 * Lays an edit control over an item so that its text can be typed in place. FedBeginTextEdit
 * commits any earlier edit, works out the editor's rectangle and style from the item's type and
 * font, and records editor and item in the shared design state. The editor's own window procedure
 * ends the edit on Enter or Escape and clears that state when the window is destroyed.
 * FedCommitLabel then stores the text in the outline and has the design windows follow.
 */
#include "editor/design/label_edit.h"

#include <optional>

#include "editor/design/design.h"
#include "editor/dialogs/tool_dialogs.h"
#include "outline/item_text.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "outline/type_groups.h"
#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "windows/fonts.h"
#include "windows/form/scrolling.h"
#include "windows/identity.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr int kCheckLabelIndent = 18;
constexpr int kGroupLabelIndent = 9;
constexpr int kGroupLabelTop = 2;
constexpr uint32_t kAlignmentBits = ES_CENTER | ES_RIGHT;  // The same as those of a static text.

struct LabelEditor {
  // The edit control's own procedure, which gets the messages after FEDEDITWNDPROC has looked at
  // them.
  WNDPROC baseProc = nullptr;
};

struct EditorShape {
  RECT rect{};
  uint32_t style = 0;
};

ItemType LabelAttributeOf(HITEM item) {
  // Where the item is itself a label, its text is its own value. Otherwise the text is its title.
  return TypeIsLabelItem(ItemGetType(item)) ? ItemGetType(item) : ItemType::kTitle;
}

TEXTMETRIC MetricsOf(HWND item) {
  const Owned dc(CreateIC());
  // Declared after the device context, so the old font is selected back before the context is
  // deleted.
  const Selected font(dc.get(), WndGetWindowFont(item));
  return GetTextMetrics(dc);
}

std::optional<EditorShape> ShapeFor(HWND item) {
  using enum ItemType;
  const RECT rect = GetWindowRectInParent(item);
  const SIZE cell = WndGetFormCell(item);
  const TEXTMETRIC metrics = MetricsOf(item);
  const int height = metrics.tmHeight;
  const auto line = [&](int leftIndent, int top, int rightIndent) {
    return RECT{rect.left + leftIndent, top, rect.right - rightIndent, top + height};
  };
  // For an item at 40 that is 24 high, with a font 16 high, this gives 40 + (24 - 16) / 2 = 44.
  const int centered = rect.top + (rect.height() - height) / 2;
  switch (WndGetItemType(item)) {
    case kPushbutton:
    case kOptionButton:
      return EditorShape{line(cell.cx / 2, centered, cell.cx / 2),
                         ES_CENTER | ES_MULTILINE | ES_AUTOHSCROLL};
    case kRadioButton:
    case kCheckBox: {
      // Set where the label's letters stand, which the box beside it is centred on.
      const int top = rect.top + (rect.height() - metrics.tmAscent) / 2;
      return EditorShape{line(kCheckLabelIndent, top, 0), ES_AUTOHSCROLL};
    }
    case kGroupBox:
      return EditorShape{line(kGroupLabelIndent, rect.top + kGroupLabelTop, kGroupLabelIndent),
                         ES_AUTOHSCROLL};
    case kBackgroundText: {
      // Less than one and a half lines high counts as one line: with a font 16 high, anything
      // below 24. Such a text scrolls sideways while a taller one wraps.
      const bool oneLine = rect.height() < height * 3 / 2;
      return EditorShape{rect, ES_MULTILINE | (oneLine ? ES_AUTOHSCROLL : 0) |
                                   (GetWindowStyle(item) & kAlignmentBits)};
    }
    default: return std::nullopt;
  }
}

// Escape keeps what was typed, as Enter does. Ctrl+Enter is left to break the line.
bool HandleKey(HWND editor, WParam key) {
  // The page keys move the form below the editor instead of the caret.
  if (key == VK_PRIOR || key == VK_NEXT) {
    WndScrollFormByKey(GetParent(editor), key);
    return true;
  }
  if (key != VK_ESCAPE && (key != VK_RETURN || IsKeyDown(VK_CONTROL))) return false;
  AedCommitPendingEdit();
  // The key counts as handled even if the commit fails, in which case the editor stays open.
  return true;
}

LResult FEDEDITWNDPROC(HWND editor, Message message, WParam wParam, LParam lParam) {
  DesignState& design = WndDesignState();
  if (message == WM_KEYDOWN && HandleKey(editor, wParam)) return 0;
  // Ctrl+Enter arrives as a line feed. It is turned into the carriage return of a plain Enter, but
  // only for background text, which may have several lines.
  if (message == WM_CHAR && wParam == '\n' &&
      WndGetItemType(design.labelItem) == ItemType::kBackgroundText) {
    wParam = '\r';
  }
  // The comparison keeps a late message of an earlier editor from clearing the state of a newer
  // one.
  if (message == WM_NCDESTROY && editor == design.labelEditor) {
    design.labelEditor = design.labelItem = {};
  }
  return CallWindowProc(WindowAttachment<LabelEditor>(editor)->baseProc, editor, message, wParam,
                        lParam);
}

HWND CreateEditor(HWND item, const EditorShape& shape) {
  const std::string text = GetWindowText(item);
  const HWND editor = CreateWindow({.className = kEditClass,
                                    .text = text,
                                    .style = WS_CHILD | WS_CLIPSIBLINGS | shape.style,
                                    .x = shape.rect.left,
                                    .y = shape.rect.top,
                                    .cx = shape.rect.width(),
                                    .cy = shape.rect.height(),
                                    .parent = GetParent(item)});
  if (!editor) return {};
  AttachToWindow<LabelEditor>(editor)->baseProc = SetWindowProc(editor, FEDEDITWNDPROC);
  SendMessage(editor, WM_SETFONT, WndGetWindowFont(item));
  return editor;
}

}  // namespace

void FedBeginTextEdit(HWND item, bool selectAll) {
  // Only one edit can be open, so if the earlier one cannot be committed, the new one does not
  // begin.
  if (!AedCommitPendingEdit()) return;
  const std::optional<EditorShape> shape = ShapeFor(item);
  if (!shape) return;
  // Done only once the item is known to be editable, so that a vain attempt leaves the selection
  // alone.
  EdcClearMarks();
  const HWND editor = CreateEditor(item, *shape);
  if (!editor) return void(ErrorBox(StringId::kNoMemoryToEditItem));

  // Recorded before the editor is shown and focused, so that messages sent by those calls find the
  // edit already open.
  WndDesignState().labelEditor = editor;
  WndDesignState().labelItem = item;
  // The packed form of the message has the start in the low word and the end in the high one: 0 to
  // 32767.
  if (selectAll) SendMessage(editor, EM_SETSEL, 0, MakeLong(0, INT16_MAX));
  // The editor was created hidden. It is shown on top of its siblings, as it must cover the item
  // that it edits.
  SetWindowPos(editor, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  SetFocus(editor);
}

void FedCommitLabel(HWND window, std::string_view text, int lines) {
  const HITEM item = WndGetItem(window);
  const ItemType attribute = LabelAttributeOf(item);
  // If the outline does not take the text, nothing is marked as modified and no window changes.
  if (!ItemSetValueFromText(item, attribute, text, {.lines = lines})) return;
  AppMarkModified(item);
  EdcHookItemValueChanged(item, attribute);
  AedApplyItemChange(item, attribute);
}

bool FedIsEditingLabel(HITEM item, ItemType attribute) {
  // Without the test for null, a null item could match the missing item of an edit that is not
  // open.
  return item && item == WndGetItem(WndDesignState().labelItem) &&
         attribute == LabelAttributeOf(item);
}

}  // namespace parlotte
