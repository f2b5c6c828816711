/*
 * Turns a column's stored definition into live button controls and keeps them in step with the
 * focus row's cell. Define writes a new definition into the column and drops its old controls;
 * UpdateButtons builds a clip window, a panel in it and the controls in that. A click reaches
 * ButtonPanelProc, and OnButtonClick stores the value it stands for. ShowCellInButtons then sets
 * the checks from the stored text, so the cell decides what is shown. Control ids tie these steps
 * together: a radio button's is its position plus one, and a check box shares its clip window's.
 */
#include "table/form/button_columns.h"

#include <utility>

#include "base/words.h"
#include "platform/controls/button.h"
#include "platform/gdi/gdi.h"
#include "platform/keys.h"
#include "platform/user/dialog.h"
#include "support/controls3d/controls3d.h"
#include "table/cell_editor.h"
#include "table/cells.h"
#include "table/form/button_data.h"
#include "table/form/button_dialogs.h"
#include "table/memory.h"
#include "table/painting.h"
#include "table/rows.h"

namespace parlotte::table {
namespace {

constexpr int kButtonExtraWidth = 40;  // Beyond its label's.
constexpr int kButtonGap = 5;
constexpr int kGroupRows = 3;
// Starts at 1, because 0 is the group box's id and CheckedButton's answer for no button.
constexpr uint16_t kFirstButtonId = 1;
constexpr uint32_t kButtonFlags = COL_RadioButtons | COL_CheckBox;
constexpr uint32_t kDefinitionFlags = kButtonFlags | COL_MultiLine | COL_IgnoreCase;

// Kept with the panel: the window in a column's clip window that holds its controls.
struct ButtonPanel {
  // An id and not a pointer: ButtonPanelProc looks the column up again for each message.
  ColumnId column = 0;
  HFONT font{};
};

HWND PanelOf(const Column& column) { return GetWindow(column.buttonClip, GW_CHILD); }

// The id of the button that a text checks, or 0.
uint16_t CheckedButton(const Column& column, std::string_view text) {
  const auto matches = [&](std::string_view value) {
    return AreSameValue(value, text, column.Has(COL_IgnoreCase));
  };
  if (column.Has(COL_CheckBox)) {
    return matches(CheckBox::Decode(column.buttonData).onValue) ? GetDlgCtrlID(column.buttonClip)
                                                                : 0;
  }
  const std::vector<RadioButton> buttons = RadioGroup::Decode(column.buttonData).buttons;
  const auto found = std::ranges::find_if(buttons, matches, &RadioButton::value);
  // A text that matches no value checks the default button. With the values A, B and C, the text B
  // has index 1 and gives id 2; the text X with a defaultButton of 0 gives id 1.
  const auto index = found == buttons.end() ? column.defaultButton : found - buttons.begin();
  return static_cast<uint16_t>(kFirstButtonId + index);
}

// For a check box the control's present state picks the value. For a radio button the id alone
// does, and an id beyond the last button gives an empty text.
std::string ValueAfterClick(const Column& column, uint16_t id) {
  if (column.Has(COL_CheckBox)) {
    const CheckBox box = CheckBox::Decode(column.buttonData);
    return IsDlgButtonChecked(PanelOf(column), id) ? box.onValue : box.offValue;
  }
  const std::vector<RadioButton> buttons = RadioGroup::Decode(column.buttonData).buttons;
  const auto index = static_cast<size_t>(id - kFirstButtonId);
  return index < buttons.size() ? buttons[index].value : std::string();
}

void OnButtonClick(TableInstance& table, const Column& column, uint16_t id) {
  const std::string value = ValueAfterClick(column, id);
  // Each test must pass before the next runs: an owner who refuses to end the edit, or a row that
  // cannot be fetched, leaves the cell as it was.
  if (table.isLive() && !column.Has(COL_ReadOnly) && TblKillEdit(table) &&
      FetchRowAt(table, table.focusRow) == FetchResult::kFetched &&
      StoreCellText(table, table.focusRow, column, value)) {
    const int row = table.focusRow;
    NoteUserEdit(table, column.id());
    if (table.RowHas(row, ROW_Edited)) TblSetCellModified(table, row, column, true);
  }
  // Runs after a refusal as well, and so puts the checks back to what the cell still holds.
  ShowCellInButtons(table, column);
}

HBRUSH PanelBrush(TableInstance& table, HDC dc) {
  const HBRUSH brush = TblSetDefaultColors(table, dc);
  return brush != HBRUSH{} ? brush : GetSysColorBrush(COLOR_WINDOW);
}

// A press anywhere on the field may be the start of its move.
void PassPressToTable(TableInstance& table, HWND panel, POINT point) {
  SendMessage(table.window, WM_LBUTTONDOWN, MK_LBUTTON,
              ScreenToClient(table.window, ClientToScreen(panel, point)));
}

LResult ButtonPanelProc(HWND panel, Message message, WParam wParam, LParam lParam) {
  const TablePtr table = FindTable(panel);
  const auto* state = WindowAttachment<ButtonPanel>(panel);
  const ColumnPtr column = table && state ? table->FindColumn(state->column) : nullptr;
  if (!column) return DefWindowProc(panel, message, wParam, lParam);
  switch (message) {
    case WM_ERASEBKGND:
      FillRect(HDC{wParam}, GetClientRect(panel), PanelBrush(*table, HDC{wParam}));
      return 1;
    case WM_CTLCOLOR: return PanelBrush(*table, HDC{wParam});
    case WM_COMMAND:
      if (wParam >= kFirstButtonId) OnButtonClick(*table, *column, wParam);
      return 0;
    // A press on one of the controls goes to that control, and the panel hears of it only through
    // this message. Its lParam holds the point as that of WM_LBUTTONDOWN does, so both share one
    // path.
    case WM_PARENTNOTIFY:
      if (wParam != WM_LBUTTONDOWN) return 0;
      [[fallthrough]];
    case WM_LBUTTONDOWN: PassPressToTable(*table, panel, lParam.point()); return 0;
    default: return DefWindowProc(panel, message, wParam, lParam);
  }
}

void AddControl(const TableInstance& table, HWND panel, std::string_view className,
                std::string_view text, const RECT& rect, int id) {
  const HWND control = CreateWindow({.className = className,
                                     .text = text,
                                     .style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP,
                                     .parent = panel,
                                     .id = static_cast<uint16_t>(id)});
  MoveWindow(control, rect);
  SendMessage(control, WM_SETFONT, Raw(table.font));
}

// These return the size of the field.
SIZE AddCheckBox(const TableInstance& table, HWND panel, const CheckBox& box, uint16_t id) {
  const SIZE size{TextWidth(table, box.label) + kButtonExtraWidth, table.metrics.rowHeight};
  AddControl(table, panel, k3dCheckBoxClass, box.label, RECT::At({}, size), id);
  return size;
}

SIZE AddRadioGroup(const TableInstance& table, HWND panel, const RadioGroup& group) {
  const int rowHeight = table.metrics.rowHeight;
  int x = kButtonGap;
  int id = kFirstButtonId;
  // Labels 30 and 50 wide give buttons 70 and 90 wide: the first stands at x 5, the second at 5 +
  // 70 + 5 = 80, and the field ends up 80 + 90 + 5 = 175 wide.
  for (const RadioButton& button : group.buttons) {
    const int width = TextWidth(table, button.label) + kButtonExtraWidth;
    AddControl(table, panel, k3dRadioButtonClass, button.label,
               RECT::At(x, rowHeight, width, rowHeight), id++);
    x += width + kButtonGap;
  }
  const SIZE size{x, kGroupRows * rowHeight};
  AddControl(table, panel, k3dGroupBoxClass, group.label, RECT::At({}, size), 0);
  return size;
}

TableButtonData DefinitionOf(const Column& column) {
  return {column.buttonData, column.flags & kDefinitionFlags, column.defaultButton};
}

bool Define(TableInstance& table, Column& column, const TableButtonData& definition) {
  if (!table.isFormView() || !TblKillEdit(table)) return false;
  const auto roomFor = static_cast<uint32_t>(std::max<size_t>(definition.bytes.size(), 1));
  // Comes before any change to the column, so that a failure leaves the present definition and its
  // controls in place. At least one byte is asked for, even when the definition is empty.
  if (!TblGlobalReAlloc(table, *column.buttonBlock, roomFor)) return false;
  // UpdateButtons compares only the font, so controls left here would outlive their definition.
  DestroyButtons(column);
  // The old definition flags are cleared first; a column that turns from radio buttons into a
  // check box would otherwise carry both.
  column.flags = (column.flags & ~kDefinitionFlags) | definition.flags;
  column.buttonData = definition.bytes;
  column.defaultButton = column.Has(COL_CheckBox) ? 0 : definition.defaultButton;
  table.view()->Notify(Change::kLayout);
  TblNotifyParent(table, TBN_ColumnButtonsChanged, column.id());
  return true;
}

bool DefineByDialog(TableInstance& table, Column& column, DefinitionDialog ask) {
  if (!table.isFormView()) return false;
  const auto definition = ask(table.window, column.title, DefinitionOf(column));
  return definition && Define(table, column, *definition);
}

}  // namespace

void UpdateButtons(TableInstance& table, Column& column) {
  const bool isWanted = column.isVisible() && TblIsButtonColumn(table, column);
  const auto* existing = WindowAttachment<ButtonPanel>(PanelOf(column));
  if (isWanted && existing && existing->font == table.font) return;
  DestroyButtons(column);
  if (!isWanted) return;

  const std::string clipClass = CompanionClass(GetClassName(table.window), kFormClipClassSuffix);
  // In 16 bits, as the ids of controls are; a check box has the same id.
  const auto id = static_cast<uint16_t>(column.id() + table.columns.size());
  column.buttonClip = CreateWindow({.className = clipClass,
                                    .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                    .parent = table.window,
                                    .id = id});
  const HWND panel = CreateWindow(
      {.className = clipClass, .style = WS_CHILD | WS_VISIBLE, .parent = column.buttonClip});
  AttachToWindow<ButtonPanel>(panel, ButtonPanel{column.id(), table.font});
  // Follows the attachment, since the procedure finds its column through it, and precedes the
  // controls, whose messages it answers.
  SetWindowProc(panel, ButtonPanelProc);
  const SIZE size = column.Has(COL_CheckBox)
                        ? AddCheckBox(table, panel, CheckBox::Decode(column.buttonData), id)
                        : AddRadioGroup(table, panel, RadioGroup::Decode(column.buttonData));
  column.width = size.cx;
  column.formHeight = size.cy;
}

// The handle is cleared before the window goes, so that nothing reached during the destruction
// finds it in the column. The panel and the controls go with the clip window, as its descendants.
void DestroyButtons(Column& column) { DestroyWindow(std::exchange(column.buttonClip, {})); }

void PlaceButtons(const Column& column, const RECT& field, const RECT& area) {
  PlaceInClip(column.buttonClip, PanelOf(column), field, area);
}

void ShowCellInButtons(TableInstance& table, const Column& column) {
  const uint16_t checked = CheckedButton(column, StoredCellText(table, table.focusRow, column));
  for (HWND control : ChildWindows(PanelOf(column))) {
    const uint16_t id = GetDlgCtrlID(control);
    // Each button is set, not just the checked one, so that the previous check is cleared. The
    // group box, with id 0, is passed over.
    if (id >= kFirstButtonId) SendMessage(control, BM_SETCHECK, id == checked);
    EnableWindow(control, !column.Has(COL_Grayed));
  }
}

// The checks are refreshed first, so that among radio buttons the focus lands on the one the
// cell's text stands for, or on the default button if the text matches none.
void FocusButtons(TableInstance& table, const Column& column) {
  ShowCellInButtons(table, column);
  const uint16_t checked = CheckedButton(column, StoredCellText(table, table.focusRow, column));
  const HWND button = GetDlgItem(PanelOf(column), std::max(checked, kFirstButtonId));
  if (button != HWND{}) SetFocus(button);
}

std::optional<LResult> HandleButtonMessage(TableInstance& table, const MSG& message) {
  const ColumnPtr column = table.FindColumn(message.wParam);
  if (!column) return std::nullopt;
  switch (message.message) {
    case TBM_DefineRadioButtonColumn: return DefineByDialog(table, *column, AskForRadioGroup);
    case TBM_DefineCheckBoxColumn: return DefineByDialog(table, *column, AskForCheckBox);
    case TBM_QueryColumnButtonDataSize:
      return column->Has(kButtonFlags) ? column->buttonData.size() : 0;
    case TBM_QueryColumnButtonCount: return column->defaultButton;
    case TBM_GetColumnButtonData: {
      auto* definition = message.lParam.Get<TableButtonData>();
      // Filled in even for a column without buttons, for which the result is then false.
      if (definition) *definition = DefinitionOf(*column);
      return definition && column->Has(kButtonFlags);
    }
    case TBM_SetColumnButtonData: {
      const auto* definition = message.lParam.Get<const TableButtonData>();
      return definition && Define(table, *column, *definition);
    }
    default: return std::nullopt;
  }
}

}  // namespace parlotte::table
