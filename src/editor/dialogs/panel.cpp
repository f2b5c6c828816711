/*
 * Drives the panel in the main window: a list of the application's windows under headers, and the
 * fields of the one being edited. ListWindows builds the rows anew, while SelectEditedWindow only
 * moves the selection, so going to another window costs no rebuild. After a pick the panel shows
 * what Editor().editedWindow has become, not the row that was clicked, so the two agree even if
 * the switch did not take place. While a program runs, the controls are hidden and commands are
 * not handled.
 */
#include "editor/dialogs/panel.h"

#include "editor/dialogs/fields.h"
#include "editor/dialogs/tool_dialogs.h"
#include "editor/edited_window.h"
#include "language/interpreter/run.h"
#include "outline/attributes.h"
#include "outline/item_text.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "platform/controls/list_box.h"
#include "platform/user/user.h"
#include "resources/editor/dialogs.h"
#include "resources/string_id.h"
#include "services/dialogs.h"
#include "services/message_box.h"
#include "services/non_local_exit.h"
#include "windows/create/create_params.h"

namespace parlotte {
namespace {

using namespace panel_ids;

// The tab stop for the tab that TellLine puts before each name, which sets the windows in under
// their header.
constexpr int kIndent[] = {8};

// Both ShowEditedWindow and EdcPanelFieldOf go through this table, so an attribute missing here is
// neither filled in nor found by a search.
constexpr std::pair<uint16_t, ItemType> kFields[] = {
    {kTitle, ItemType::kTitle}, {kLeft, ItemType::kLeft},     {kTop, ItemType::kTop},
    {kWidth, ItemType::kWidth}, {kHeight, ItemType::kHeight}, {kIconFile, ItemType::kIconFile},
};

// The header of each list is the string with this number plus that of the windows' type.
constexpr uint16_t kFirstHeader = 6000;

HWND Control(uint16_t id) { return GetDlgItem(Editor().panel, id); }

void Show(std::initializer_list<uint16_t> ids, bool show) {
  for (uint16_t id : ids) ShowWindow(Control(id), show ? SW_SHOWNA : SW_HIDE);
}

bool HasCaption(HITEM window) {
  const uint32_t style = WndGetCreateStyles(OutCurrentSlot(), window, /*mdiChild=*/false).style;
  // WS_CAPTION is made up of two bits, one of which is WS_BORDER. Testing for either bit would
  // take a window with a mere border for one with a caption.
  return (style & WS_CAPTION) == WS_CAPTION;
}

std::string ListedName(HITEM window) {
  const std::string title = ItemValueText(window, ItemType::kTitle);
  return title.empty() || !HasCaption(window) ? EdcItemLabel(window) : title;
}

void AddHeader(HWND list, ItemType type) {
  SendMessage(list, LB_ADDSTRING, 0, LoadString(static_cast<StringId>(kFirstHeader + Raw(type))));
}

// Each window's name is read only when its line is shown, so that opening a file with many windows
// reads no more of them than the one that the user opens.
void AddWindow(HWND list, HITEM window) {
  const WParam line = SendMessage(list, LB_ADDLATESTRING, 0, Raw(window)).low();
  if (window == Editor().editedWindow) SendMessage(list, LB_SETCURSEL, line);
}

void TellLine(LINETEXTSTRUCT& line) {
  const HITEM window{line.itemData};
  // A damaged window has been reported; its line stays empty.
  ExcCatch([&] {
    // The list asks for a line when it needs it, whatever outline is current then, so the
    // application's is made current while the name is read.
    const OutlineScope scope(OutApplicationSlot());
    line.text = "\t" + ListedName(window);
  });
}

void ListWindows(HWND list) {
  // Emptying the list loses the scroll position, so it is kept here and restored once the rows are
  // back.
  const WParam top = SendMessage(list, LB_GETTOPINDEX).low();
  SendMessage(list, WM_SETREDRAW, false);
  SendMessage(list, LB_RESETCONTENT);
  for (ItemType type : kListedWindowTypes) {
    const std::vector<HITEM> windows = EdcWindowsOfType(type);
    if (!windows.empty()) AddHeader(list, type);
    for (HITEM window : windows) AddWindow(list, window);
  }
  SendMessage(list, LB_SETTOPINDEX, top);
  // Selecting the same row again scrolls it into view, in case the restored top row leaves it
  // outside.
  SendMessage(list, LB_SETCURSEL, SendMessage(list, LB_GETCURSEL).low());
  SendMessage(list, WM_SETREDRAW, true);
}

// The row of the edited window, or none when it is not listed.
void SelectEditedWindow(HWND list) {
  const WParam rows = SendMessage(list, LB_GETCOUNT).low();
  const HITEM window = Editor().editedWindow;
  WParam selected = kNoListIndex;
  // Without an edited window the loop is skipped, so that no row can match a null handle.
  for (WParam row = 0; window && row < rows; ++row) {
    if (HITEM{SendMessage(list, LB_GETITEMDATA, row).bits()} == window) selected = row;
  }
  SendMessage(list, LB_SETCURSEL, selected);
}

// The groups and fields that show the edited window.
void ShowEditedWindow() {
  // A type without windows gets no header, so a count of zero means that the application has no
  // listed window at all.
  const bool isShown = !ExecIsRunning() && SendMessage(Control(kList), LB_GETCOUNT);
  const HITEM window = isShown ? Editor().editedWindow : HITEM{};
  // The focus leaves the panel before its controls are hidden, or a field out of sight would go on
  // taking keys.
  if (!isShown && IsChild(Editor().panel, GetFocus())) SetFocus({});

  const bool hasCaption = window && HasCaption(window);
  Show({kListLabel, kList}, isShown);
  Show({kNoWindowNote}, isShown && !window);
  Show({kCurrentWindowLabel, kLeftLabel, kLeft, kTopLabel, kTop, kWidthLabel, kWidth, kHeightLabel,
        kHeight},
       static_cast<bool>(window));
  Show({kTitle}, hasCaption);
  Show({kName}, window && !hasCaption);
  Show({kIconFileLabel, kIconFile},
       static_cast<bool>(AttrFindCarrier(window, ItemType::kIconFile)));

  SetWindowText(Control(kName), window ? EdcItemLabel(window) : "");
  // The fields are tied anew even when hidden or when there is no window, so that none goes on
  // editing the window shown before.
  for (const auto& [id, attribute] : kFields) AedFieldFill(Control(id), {window, attribute});
}

void ChooseWindow(HWND list) {
  const LResult data = SendMessage(list, LB_GETITEMDATA, SendMessage(list, LB_GETCURSEL).low());
  // LB_ERR is sorted out first, as the error number would otherwise pass for an item's handle.
  EdcSwitchEditedWindow(data.number() == LB_ERR ? HITEM{} : HITEM{data.bits()});
  EdcPanelShowEditedWindow();
}

LResult AEDDLGFNEDITWINDOW(HWND panel, Message message, WParam wParam, LParam lParam) {
  // Undoes AppAddModelessDialog in EdcCreatePanel, so that no dead handle stays registered.
  if (message == WM_DESTROY) AppRemoveModelessDialog(panel);
  if (message == WM_GETLINETEXT) {
    TellLine(*lParam.Get<LINETEXTSTRUCT>());
    return true;
  }
  // The panel covers the main window, whose clicks these are.
  if (message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN)
    SendMessage(GetParent(panel), message, wParam, lParam);
  if (message != WM_COMMAND || ExecIsRunning()) return false;
  const Command command = Command::Unpack(wParam, lParam);
  if (command.id == IDOK || command.id == IDCANCEL) AedCommitField();
  if (command.id == kList && command.notification == LBN_SELCHANGE) ChooseWindow(command.control);
  return true;
}

}  // namespace

HWND EdcPanelFieldOf(ItemType attribute) {
  for (const auto& [id, shown] : kFields) {
    // A hidden field does not count: for the title of a window without a caption the answer is
    // null, and EdcShowFoundItem marks the window instead.
    if (shown == attribute && IsWindowVisible(Control(id))) return Control(id);
  }
  return {};
}

bool EdcCreatePanel(HWND mainWindow) {
  Editor().panel = CreateDialog(kPanelDialog, mainWindow, AEDDLGFNEDITWINDOW);
  if (!Editor().panel) return ErrorBox(StringId::kNoResourcesForDialog);
  AppAddModelessDialog(Editor().panel);
  SendMessage(Control(kList), LB_SETTABSTOPS, 0, std::span(kIndent));
  // Control finds the list through Editor().panel, which is set only after CreateDialog returns,
  // so the panel is filled here and not on WM_INITDIALOG.
  EdcRefreshPanel();
  return true;
}

void EdcRefreshPanel() {
  // The list comes first, because ShowEditedWindow goes by its row count.
  ListWindows(Control(kList));
  ShowEditedWindow();
}

void EdcPanelShowEditedWindow() {
  SelectEditedWindow(Control(kList));
  ShowEditedWindow();
}

}  // namespace parlotte
