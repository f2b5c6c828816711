/*
 * Fills tables with rows bit by bit while the user works. One timer serves all fills, and each
 * tick fetches at most one row per table. The next rows and the timer live in RunState, where a
 * reset can cancel them.
 */
#include "builtins/tables/background_fills.h"

#include <map>
#include <utility>

#include "builtins/run_state.h"
#include "builtins/tables/rows.h"
#include "platform/user/user.h"
#include "windows/messaging.h"

namespace parlotte {
namespace {

constexpr size_t kMostFills = 16;
constexpr uint32_t kTickMilliseconds = 250;

// Fetching would move the context row from under the user's hands.
bool IsBeingEdited(HWND table) {
  TableFocus focus;
  return TblSend(table, TBM_QueryFocus, 0, &focus) && focus.column;
}

void FetchNextRow(HWND table) {
  std::map<HWND, int>& nextRows = RunState().backgroundFills;
  // An earlier fetch in the same tick may have ended this fill. A table being edited keeps its
  // entry and is tried again next tick.
  if (!nextRows.contains(table) || IsBeingEdited(table)) return;
  const SavedContextRow savedRow(table);
  // The row number moves on before the fetch runs.
  if (VexTblFetchRow(table, nextRows[table]++) == FetchResult::kFetched) return;
  // The entry goes first, so a handler of the message can start a new fill that lasts.
  nextRows.erase(table);
  if (IsWindow(table)) WndSendAppMessage(table, VEM_FetchDone);
}

void StopTimer() {
  if (const auto timer = std::exchange(RunState().fillTimer, std::nullopt)) KillTimer({}, *timer);
}

void VEXTBLTIMERPROC(HWND /*window*/, uint16_t /*timer*/);

bool StartTimer() {
  std::optional<uint16_t>& timer = RunState().fillTimer;
  if (!timer) timer = SetTimer({}, 0, kTickMilliseconds, VEXTBLTIMERPROC);
  return timer.has_value();
}

// The timer rests meanwhile, since a fetch may run application code that serves messages.
void VEXTBLTIMERPROC(HWND /*window*/, uint16_t /*timer*/) {
  StopTimer();
  // Loops over a copy, since fetches can change the map.
  for (const auto& fill : std::map(RunState().backgroundFills)) FetchNextRow(fill.first);
  if (!RunState().backgroundFills.empty()) StartTimer();
}

}  // namespace

bool TblStartBackgroundFill(HWND table) {
  std::map<HWND, int>& nextRows = RunState().backgroundFills;
  // At the limit, a table that is already filling may still restart.
  if ((nextRows.size() == kMostFills && !nextRows.contains(table)) || !StartTimer()) return false;
  TableRowRange shown;
  TblSend(table, TBM_QueryVisibleRange, Raw(TablePane::kNormal), &shown);
  // With row 20 the last visible one, fetching starts at 21.
  nextRows[table] = shown.last + 1;
  return true;
}

void TblCancelBackgroundFills() {
  StopTimer();
  RunState().backgroundFills.clear();
}

}  // namespace parlotte
