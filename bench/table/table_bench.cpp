// Paging through a table must not slow down with the number of its rows.
#include "bench/harness.h"
#include "harness/table/table_host.h"
#include "platform/keys.h"

namespace parlotte {
namespace {

Measurement PagingThrough(int rows) {
  return [rows](benchmark::State& state) {
    TableHost host;
    host.Create(TableHost::ThreeColumns(TBL_Flag_Refetchable));
    host.Fill(rows);
    for (auto _ : state) {
      host.Send(WM_KEYDOWN, host.Focus().row == rows - 1 ? VK_HOME : VK_NEXT);
      UpdateWindow(host.table);
      host.notifications.clear();
      host.fetchedRows.clear();
    }
  };
}

const Comparison kScrollGrowth("table-scroll-growth", PagingThrough(30000), PagingThrough(300));

}  // namespace
}  // namespace parlotte
