// Setting and reading a table's hooks by their numbers.
#include "table/model/instance.h"
#include "table/table_window.h"

namespace parlotte::table {
namespace {

// Copies one hook; whether it is set.
template <typename Hook>
bool Copy(Hook TableHooks::*hook, TableHooks& to, const TableHooks& from) {
  to.*hook = from.*hook;
  return to.*hook != nullptr;
}

bool CopyHook(uint16_t index, TableHooks& to, const TableHooks& from) {
  switch (index) {
    case TBH_AfterPaint: return Copy(&TableHooks::afterPaint, to, from);
    case TBH_LiveFilter: return Copy(&TableHooks::liveFilter, to, from);
    case TBH_InitMenuPopup: return Copy(&TableHooks::initMenuPopup, to, from);
    case TBH_PaintIcon: return Copy(&TableHooks::paintIcon, to, from);
    case TBH_MenuSelect: return Copy(&TableHooks::menuSelect, to, from);
    case TBH_SysCommand: return Copy(&TableHooks::sysCommand, to, from);
    case TBH_DesignFilter: return Copy(&TableHooks::designFilter, to, from);
    case TBH_ColumnDestroyed: return Copy(&TableHooks::columnDestroyed, to, from);
    case TBH_Colors: return Copy(&TableHooks::colors, to, from);
    case TBH_FetchRow: return Copy(&TableHooks::fetchRow, to, from);
    case TBH_Notify: return Copy(&TableHooks::notify, to, from);
    case TBH_Spare11: return Copy(&TableHooks::spare11, to, from);
    case TBH_DefaultProc: return Copy(&TableHooks::defaultProc, to, from);
    case TBH_Spare15: return Copy(&TableHooks::spare15, to, from);
    case TBH_Spare16: return Copy(&TableHooks::spare16, to, from);
    case TBH_GlobalAlloc: return Copy(&TableHooks::globalAlloc, to, from);
    case TBH_GlobalReAlloc: return Copy(&TableHooks::globalReAlloc, to, from);
    case TBH_ColumnHeader: return Copy(&TableHooks::columnHeader, to, from);
    case TBH_Validate: return Copy(&TableHooks::validate, to, from);
    case TBH_View21: return Copy(&TableHooks::beforeScroll, to, from);
    case TBH_View22: return Copy(&TableHooks::drawRowHeader, to, from);
    case TBH_TabPastLastRow: return Copy(&TableHooks::tabPastLastRow, to, from);
    case TBH_CountRows: return Copy(&TableHooks::countRows, to, from);
    case TBH_EditorCreated: return Copy(&TableHooks::editorCreated, to, from);
    case TBH_FontMetrics: return Copy(&TableHooks::fontWidth, to, from);
    case TBH_DrawCell: return Copy(&TableHooks::drawCell, to, from);
    case TBH_DeferFetch: return Copy(&TableHooks::deferFetch, to, from);
    case TBH_EditorFilter: return Copy(&TableHooks::editorFilter, to, from);
    default: return false;
  }
}

}  // namespace

// Setting answers 0 even when the hook was stored, as default processing would.
std::optional<LResult> HandleHookMessage(TableInstance& table, const MSG& m) {
  switch (m.message) {
    case TBM_SetHook:
      if (const TableHooks* from = m.lParam.Get<const TableHooks>()) {
        CopyHook(m.wParam, table.hooks, *from);
      }
      return 0;
    case TBM_GetHook: {
      TableHooks* to = m.lParam.Get<TableHooks>();
      return to && CopyHook(m.wParam, *to, table.hooks);
    }
    default: return std::nullopt;
  }
}

}  // namespace parlotte::table
