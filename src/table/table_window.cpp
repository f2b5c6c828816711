#include "table/table_window.h"

#include <utility>

#include "base/scope.h"
#include "base/words.h"
#include "platform/controls/edit.h"
#include "platform/gdi/gdi.h"
#include "platform/user/mdi.h"
#include "resources/table_art.h"
#include "resources/window_art.h"
#include "table/cell_editor.h"
#include "table/cells.h"
#include "table/columns.h"
#include "table/form/form_view.h"
#include "table/list/list_view.h"
#include "table/painting.h"
#include "table/rows.h"

namespace parlotte {
namespace table {
namespace {

const TableCreateParams* FindParams(const CREATESTRUCT& create) {
  if (create.style & TBS_NOPARAMS) return nullptr;
  const auto* mdi = create.param.Get<const MDICREATESTRUCT>();
  return (mdi ? mdi->lParam : create.param).Get<const TableCreateParams>();
}

// Sets up all but the view, which needs a window that has its size.
bool TblCreateInstance(TableInstance& table, const TableCreateParams& params) {
  table.flags = params.flags;
  table.font = params.font;
  table.rowsInMemory = params.rowsInMemory;
  table.hooks.validate = params.validate;
  table.hooks.globalAlloc = params.globalAlloc;
  table.hooks.globalReAlloc = params.globalReAlloc;
  MeasureFont(table);
  const int frame = table.Has(TBL_Flag_GrayedHeaders) ? 3 * kLine : kLine;
  table.rowHeader = {params.rowHeaderFlags, params.rowHeaderWidth + frame, params.rowHeaderColumn,
                     params.rowHeaderTitle};
  ClearRows(table);
  table.viewKind = params.view;
  const bool hasRows = table.isLive() || !(params.flags & TBL_Flag_Live);
  return hasRows && params.rowsInMemory >= 0 &&
         std::ranges::all_of(params.columns, [&](const auto& column) {
           return AddColumn(table, column) != nullptr;
         });
}

void TblDestroyContents(TableInstance& table) {
  DestroyColumns(table);
  TblSelectView(table, TableView::kNone);
  table.hooks = {};
  table.flags = 0;
  table.splitRows.reset();
  table.lockedColumns = 0;
  table.formPositionsChanged = false;
  ClearRows(table);
}

bool Create(HWND window, const CREATESTRUCT& create) {
  const auto table = std::make_shared<TableInstance>();
  table->window = window;
  AttachToWindow<TablePtr>(window, table);
  SetWindowStyle(window, GetWindowStyle(window) | WS_CLIPCHILDREN);
  const TableCreateParams* params = FindParams(create);
  return TblCreateInstance(*table, params ? *params : TableCreateParams{});
}

LResult ColorEditor(TableInstance& table, const MSG& m) {
  const ColumnPtr column = table.FocusColumn();
  const HDC dc{m.wParam};
  if (table.isFormView() || !column) return 0;
  const HBRUSH brush = TblSetDefaultColors(table, dc);
  SetTextColor(dc, TblQueryCellTextColor(table, table.focusRow, *column));
  return brush != HBRUSH{} ? brush : GetSysColorBrush(COLOR_WINDOW);
}

std::optional<LResult> HandleLiveMessage(TableInstance& table, const MSG& m) {
  switch (m.message) {
    case WM_SETFOCUS:
      OnTableSetFocus(table, HWND{m.wParam});
      // The default procedure makes an MDI child the active one.
      return std::nullopt;
    case WM_KILLFOCUS: OnTableKillFocus(table, HWND{m.wParam}); return 0;
    case WM_COMMAND: {
      const Command command = Command::Unpack(m.wParam, m.lParam);
      if (command.control == HWND{} || command.control != table.editor.window) return std::nullopt;
      if (command.notification == EN_CHANGE && !table.editor.isBeingSet) {
        table.editor.wasTyped = true;
        NoteUserEdit(table, table.focusColumn);
      }
      return 0;
    }
    case WM_PAINTICON:
      if (!table.hooks.paintIcon) return std::nullopt;
      table.hooks.paintIcon(table.window, m.wParam, m.lParam);
      return 0;
    default: return std::nullopt;
  }
}

std::optional<LResult> HandleMenuMessage(TableInstance& table, const MSG& m) {
  const TableHooks& hooks = table.hooks;
  if (m.message == WM_SYSCOMMAND && hooks.sysCommand && hooks.sysCommand(m.hwnd, m.wParam))
    return 0;
  if (m.message == WM_INITMENUPOPUP && hooks.initMenuPopup) {
    hooks.initMenuPopup(m.hwnd, HMENU{m.wParam}, m.lParam.low(), m.lParam.high());
  }
  if (m.message == WM_MENUSELECT && hooks.menuSelect) {
    hooks.menuSelect(m.hwnd, HMENU{m.lParam.high()}, m.wParam, m.lParam.low());
  }
  return std::nullopt;
}

std::optional<LResult> TblDispatch(TableInstance& table, const MSG& m) {
  switch (m.message) {
    case WM_CREATE:
      if (!TblSelectView(table, table.viewKind)) return -1;
      return std::nullopt;
    case WM_DESTROY: TblNotifyParent(table, TBN_Destroy); return std::nullopt;
    case WM_PAINT: TblPaint(table); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_CTLCOLOR:
      if (HWND{m.lParam.low()} != table.editor.window) return std::nullopt;
      return ColorEditor(table, m);
    case WM_SETFONT: return SetTableFont(table, HFONT{m.wParam});
    case WM_GETFONT: return table.font;
    case WM_SYSCOMMAND:
    case WM_INITMENUPOPUP:
    case WM_MENUSELECT: return HandleMenuMessage(table, m);
    default:
      if (m.message >= WM_USER) return HandleTableMessage(table, m);
      return table.isLive() ? HandleLiveMessage(table, m) : std::nullopt;
  }
}

LResult TABLEWNDPROC(HWND window, Message message, WParam wParam, LParam lParam) {
  if (const auto* create = lParam.Get<const CREATESTRUCT>(); create && message == WM_NCCREATE) {
    if (!Create(window, *create)) return 0;
  }
  const TablePtr* attached = WindowAttachment<TablePtr>(window);
  if (!attached) return TblDefWindowProc(window, message, wParam, lParam);
  const TablePtr table = *attached;
  const ScopeExit cleanUp([&] {
    if (message == WM_NCDESTROY) TblDestroyContents(*table);
  });

  const MSG m{window, message, wParam, lParam};
  std::optional<LResult> answer = OfferToFilter(*table, m);
  if (!answer) answer = table->view()->Handle(message, wParam, lParam);
  if (!answer) answer = TblDispatch(*table, m);
  return answer ? *answer : TblDefaultProc(*table, message, wParam, lParam);
}

std::shared_ptr<View> MakeView(TableInstance& table, TableView view) {
  switch (view) {
    case TableView::kNone: return std::make_shared<View>();
    case TableView::kColumns: return std::make_shared<ListView>(table);
    case TableView::kForm:
    case TableView::kField:
    case TableView::kSizedForm: return MakeFormView(table);
  }
  return nullptr;
}

}  // namespace

bool TblSelectView(TableInstance& table, TableView kind) {
  TblEndEditor(table);
  std::exchange(table.currentView, std::make_shared<View>())->Remove();
  const std::shared_ptr<View> view = MakeView(table, kind);
  table.viewKind = view ? kind : TableView::kNone;
  InvalidateRect(table.window);
  if (!view) return false;
  table.currentView = view;
  view->Install();
  return true;
}

bool RecreateTable(TableInstance& table, const TableCreateParams& params) {
  TblDestroyContents(table);
  return TblCreateInstance(table, params) && TblSelectView(table, params.view);
}

}  // namespace table

bool TblRegisterClasses(std::string_view className) {
  using namespace table;
  constexpr uint16_t kStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  const HBRUSH background = GetSysColorBrush(COLOR_WINDOW);
  const auto registerCompanion = [&](std::string_view suffix, WNDPROC procedure, HCURSOR cursor) {
    return RegisterClass(
        {CompanionClass(className, suffix), procedure, kStyle, background, cursor});
  };
  return RegisterClass({.name = std::string(className),
                        .procedure = TABLEWNDPROC,
                        .style = kStyle,
                        .background = background,
                        .icon = LoadIcon(kTableWindowIcon)}) &&
         registerCompanion(kColumnClassSuffix, COLUMNWNDPROC, {}) &&
         registerCompanion(kCellFocusClassSuffix, CELLLONGWNDPROC, LoadCursor(kGaugeCursor)) &&
         registerCompanion(kListClipClassSuffix, TBLCLIPWNDPROC, LoadCursor(IDC_ARROW)) &&
         registerCompanion(kFormClipClassSuffix, TBLCLIPWNDPROC, LoadCursor(IDC_ARROW));
}

TableWindowKind TblGetWindowKind(HWND window) {
  if (WindowAttachment<table::TablePtr>(window)) return TableWindowKind::kTable;
  const WNDCLASS* windowClass = GetWindowClass(window);
  const bool isColumn = windowClass && windowClass->procedure == table::COLUMNWNDPROC;
  return isColumn ? TableWindowKind::kColumn : TableWindowKind::kOther;
}

TableHooks* TblHooks(HWND window) {
  const auto* table = WindowAttachment<table::TablePtr>(window);
  return table ? &(*table)->hooks : nullptr;
}

LResult TblDefWindowProc(HWND window, Message message, WParam wParam, LParam lParam) {
  const bool isMdiChild = GetWindowStyle(window) & TBS_MDICHILD;
  return (isMdiChild ? DefMDIChildProc : DefWindowProc)(window, message, wParam, lParam);
}

}  // namespace parlotte
