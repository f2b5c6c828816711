/*
 * Turns calls from application code into window messages for list boxes and combo boxes. A Request
 * pairs the two messages for one action, and ListSend picks the right one by the type of the
 * window, or answers LB_ERR for a window that is neither. What concerns the lines themselves, such
 * as tab stops, scroll range and redrawing, goes to the window that LinesOf gives. Lists with
 * multiple selection take paths of their own, since they answer other messages. The functions
 * outside the inner namespace are shared with the code that fills a list from a query.
 */
#include "builtins/windows/lists.h"

#include <set>

#include "base/text.h"
#include "builtins/binding.h"
#include "builtins/number_arrays.h"
#include "builtins/windows/form_units.h"
#include "language/interpreter/arrays.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/directory_list.h"
#include "platform/controls/list_box.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/paths.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "windows/fonts.h"
#include "windows/identity.h"
#include "windows/item_attributes.h"
#include "windows/item_text.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// Anything beyond this is cut off before the path reaches DlgDirList: of 250 characters, the first
// 199 are used.
constexpr size_t kLongestPath = 199;

// What both kinds of list can do, each under a message of its own.
struct Request {
  // The constants below are filled by position, so the list box message has to come first.
  Message toListBox;
  Message toComboBox;
};

constexpr Request kAdd{LB_ADDSTRING, CB_ADDSTRING};
constexpr Request kInsert{LB_INSERTSTRING, CB_INSERTSTRING};
constexpr Request kDelete{LB_DELETESTRING, CB_DELETESTRING};
constexpr Request kClear{LB_RESETCONTENT, CB_RESETCONTENT};
constexpr Request kSelect{LB_SETCURSEL, CB_SETCURSEL};
constexpr Request kSelectText{LB_SELECTSTRING, CB_SELECTSTRING};
constexpr Request kGetSelection{LB_GETCURSEL, CB_GETCURSEL};
constexpr Request kGetText{LB_GETTEXT, CB_GETLBTEXT};
constexpr Request kGetTextLength{LB_GETTEXTLEN, CB_GETLBTEXTLEN};
constexpr Request kGetCount{LB_GETCOUNT, CB_GETCOUNT};

bool IsListBox(HWND window) { return WndGetItemType(window) == ItemType::kListBox; }

bool WndIsListOrCombo(HWND window) {
  return IsListBox(window) || WndGetItemType(window) == ItemType::kComboBox;
}

// The type is tested before the style, because the same style bit means something else in a window
// of another class. A combo box is thus never multiple.
bool IsMultiSelect(HWND list) {
  return IsListBox(list) && (GetWindowStyle(list) & LBS_MULTIPLESEL);
}

// LB_ERR for a window that is no list.
int ListSend(HWND list, Request request, int index = 0, LParam lParam = {}) {
  // LB_ERR and CB_ERR are both -1, so callers can test the answer against LB_ERR for either kind.
  if (!WndIsListOrCombo(list)) return LB_ERR;
  const Message message = IsListBox(list) ? request.toListBox : request.toComboBox;
  return SendMessage(list, message, static_cast<WParam>(index), lParam).number();
}

// The range only grows: at 300 pixels, a line of 420 raises it to 420 and a later one of 350
// leaves it there. Called for one line after another, it ends at the widest.
void WidenScrollRange(HWND list, std::string_view text) {
  if (!ItemAttributes::Of(list).IsYes(ItemType::kHorizontalScroll)) return;
  const ClientDC dc(list);
  // A new device context has the system font selected. Without this the text would be measured in
  // a font that the list doesn't use.
  if (const HFONT font = WndGetWindowFont(list)) SelectObject(dc, font);
  const int width = GetTextExtent(dc, text).cx;
  if (width > SendMessage(LinesOf(list), LB_GETHORIZONTALEXTENT).number()) {
    SendMessage(LinesOf(list), LB_SETHORIZONTALEXTENT, width);
  }
}

int VexListQueryCount(HWND list) { return ListSend(list, kGetCount); }

int VexListQuerySelection(HWND list) {
  // In a list of several selections LB_GETCURSEL tells which line has the focus, not which are
  // selected, so it isn't asked.
  return IsMultiSelect(list) ? LB_ERR : ListSend(list, kGetSelection);
}

// The selection stays with its line.
int VexListInsert(HWND list, int index, std::string_view text) {
  return ListSend(list, kInsert, index, text);
}

// Gives the number of lines that are left, or LB_ERR.
int VexListDelete(HWND list, int index) { return ListSend(list, kDelete, index); }

bool VexListSetMultiSelect(HWND list, int index, bool select) {
  return IsMultiSelect(list) &&
         SendMessage(list, LB_SETSEL, select, static_cast<WParam>(index)).number() != LB_ERR;
}

// An index of -1 leaves nothing selected in a list of one selection, and every line selected in a
// list of several, as it does for LB_SETSEL.
bool VexListSetSelect(HWND list, int index) {
  if (!IsMultiSelect(list)) return ListSend(list, kSelect, index) != LB_ERR;
  // Deselects every line first, so that only the wanted one is selected afterwards. In the other
  // order the new selection would be lost.
  SendMessage(list, LB_SETSEL, false, kNoListIndex);
  VexListSetMultiSelect(list, index, true);
  return true;
}

int VexListSelectString(HWND list, int after, std::string_view start) {
  // The search begins with the line behind this one, so -1 begins at the top. Anything lower is
  // refused.
  return IsMultiSelect(list) || after < -1 ? LB_ERR : ListSend(list, kSelectText, after, start);
}

bool VexListQueryState(HWND list, int index) {
  // LB_GETSEL answers above 0 for a selected line, 0 for another and LB_ERR for a bad index, so
  // only a positive answer counts. A negative index is not sent at all.
  return index >= 0 && SendMessage(LinesOf(list), LB_GETSEL, index).number() > 0;
}

int VexListQueryTextLength(HWND list, int index) { return ListSend(list, kGetTextLength, index); }

int VexListQueryText(HWND list, int index, StringRef& result) {
  std::string text;
  const int length = ListSend(list, kGetText, index, &text);
  // On failure the caller's string keeps its old value, and only the returned LB_ERR tells.
  if (length != LB_ERR) result = StringRef(text);
  return length;
}

// Has no error to return: a bad index gives the default string.
StringRef VexListQueryTextX(HWND list, int index) {
  StringRef text;
  VexListQueryText(list, index, text);
  return text;
}

NumberValue VexListQueryMultiCount(HWND list) {
  return NumFromInteger(IsListBox(list) ? SendMessage(list, LB_GETSELCOUNT).number() : LB_ERR);
}

bool VexListGetMultiSelect(HWND list, HARRAY array) {
  std::vector<int> indexes;
  if (IsMultiSelect(list)) SendMessage(list, LB_GETSELITEMS, 0, &indexes);
  // The list is empty both when nothing is selected and when the window is no multiple list.
  // Either way the result is false and the array is not touched.
  return !indexes.empty() && ArrFillWithIntegers(array, indexes);
}

int ToTabStop(const NumberValue& formUnits) {
  const int pixels = FormUnitsToPixels(formUnits, Axis::kHorizontal, WndGetFontCell());
  const int character = GetDialogBaseUnits().cx;
  // Adding half a character rounds to the nearest unit: with a character of 8 pixels, 83 pixels
  // give (332 + 4) / 8 = 42, where plain division would give 41.
  return (pixels * kDialogUnitsPerCharacter + character / 2) / character;
}

bool VexListSetTabs(HWND list, HARRAY positions) {
  const std::optional<ArrayInfo> info = ArrGetInfo(positions);
  if (!LinesOf(list) || !info || info->kind != ValueClass::kNumber) return false;
  // Tab stops have to be in ascending order. The set sorts them and drops duplicates, so 40, 20,
  // 40 become 20, 40.
  std::set<int> distinct;
  for (uint32_t i = 0; i < info->used(); ++i) {
    // The array need not begin at 0, so i counts from its lower bound. If an element can't be
    // read, the stops found so far are still set.
    const auto element = ArrGetElement(positions, info->lower + i);
    if (!element) break;
    const int stop = ToTabStop(element->number());
    if (stop > 0) distinct.insert(stop);
  }
  const std::vector<int> stops(distinct.begin(), distinct.end());
  SendMessage(LinesOf(list), LB_SETTABSTOPS, 0, std::span(stops));
  return true;
}

// The directory becomes the current one, and only the pattern is left of the path.
bool VexListFiles(HWND list, HWND directoryField, StringRef& path, uint16_t kinds) {
  // The list may be null if the field is a window: the call then only changes the directory and
  // shows it. Any other window in its place is refused.
  if (list ? !WndIsListOrCombo(list) : !IsWindow(directoryField)) return false;
  const std::optional<std::string> pattern =
      DlgDirList(list, path.text().substr(0, kLongestPath), kinds);
  if (!pattern) return false;
  // Read after DlgDirList, which has changed the current directory by now.
  WndSetItemText(directoryField, ToLower(GetCurrentDirectory()));
  path = StringRef(*pattern);
  return true;
}

// True for a directory or a drive. A file's name is delivered too. A combo box's list, which is no
// child of the combo box, is closed first.
bool VexListQueryFile(HWND list, StringRef& name) {
  if (!WndIsListOrCombo(list)) return false;
  if (!IsListBox(list) && IsWindowVisible(LinesOf(list))) {
    SendMessage(list, CB_SHOWDROPDOWN, false);
  }
  const auto selection = DlgDirSelect(list);
  // Without a selection the name is left alone. A selected file also gives false, but sets the
  // name.
  if (!selection) return false;
  name = StringRef(selection->name);
  return selection->isDirectoryOrDrive;
}

}  // namespace

HWND LinesOf(HWND list) { return IsListBox(list) ? list : WndGetComboList(list); }

int VexListAdd(HWND list, std::string_view text) {
  const int index = ListSend(list, kAdd, 0, text);
  // Both error codes are negative, so the range is widened only for a line that was really added.
  if (index >= 0) WidenScrollRange(list, text);
  return index;
}

bool VexListClear(HWND list) {
  ListSend(list, kClear);
  return WndIsListOrCombo(list);
}

bool VexListRedraw(HWND list, bool redraw) {
  const HWND lines = LinesOf(list);
  if (!lines) return false;
  // While redrawing is off, changes to the lines are not painted. Turning it on again paints
  // nothing by itself, hence the two calls below. A caller that turns it off must turn it on
  // again.
  SendMessage(lines, WM_SETREDRAW, redraw);
  if (redraw) {
    InvalidateRect(lines);
    UpdateWindow(lines);
  }
  return true;
}

BuiltinFamily ListBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexListQueryCount),      PARLOTTE_BUILTIN(VexListQuerySelection),
      PARLOTTE_BUILTIN(VexListInsert),          PARLOTTE_BUILTIN(VexListDelete),
      PARLOTTE_BUILTIN(VexListSetMultiSelect),  PARLOTTE_BUILTIN(VexListSetSelect),
      PARLOTTE_BUILTIN(VexListSelectString),    PARLOTTE_BUILTIN(VexListQueryState),
      PARLOTTE_BUILTIN(VexListQueryTextLength), PARLOTTE_BUILTIN(VexListQueryText),
      PARLOTTE_BUILTIN(VexListQueryTextX),      PARLOTTE_BUILTIN(VexListQueryMultiCount),
      PARLOTTE_BUILTIN(VexListGetMultiSelect),  PARLOTTE_BUILTIN(VexListRedraw),
      PARLOTTE_BUILTIN(VexListSetTabs),         PARLOTTE_BUILTIN(VexListFiles),
      PARLOTTE_BUILTIN(VexListQueryFile),       PARLOTTE_BUILTIN(VexListAdd),
      PARLOTTE_BUILTIN(VexListClear),
  };
}

}  // namespace parlotte
