/*
 * Connects the window layer to the interpreter by filling its runtime hooks. WndRuntimeStartup
 * makes the assignments, and from then on the window layer reaches the interpreter through them.
 * Some hooks take an existing function as it is; the functions before it adapt the cases that need
 * a conversion, a default or a check for a run.
 */
#include "runtime/window_hooks.h"

#include "language/interpreter/dispatch.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/evaluator.h"
#include "language/interpreter/pump.h"
#include "language/interpreter/run.h"
#include "language/interpreter/variables.h"
#include "language/model/symbols.h"
#include "platform/user/user.h"
#include "runtime/drag_events.h"
#include "runtime/message_filter.h"
#include "runtime/message_offer.h"
#include "runtime/table_callbacks.h"
#include "runtime/validation.h"
#include "windows/app_messages.h"
#include "windows/app_state.h"
#include "windows/hooks.h"
#include "windows/identity.h"

namespace parlotte {
namespace {

// Application code sees a token in place of a pointer.
std::optional<int32_t> RunActions(const MSG& message) {
  // A local, so it lasts as long as the dispatch that uses its number.
  const MessageToken lParam(message.lParam);
  const std::optional<int32_t> result =
      ExecDispatchMessage(message.hwnd, message.message, message.wParam, lParam.number());
  // The interpreter's mark for no result becomes an empty optional, so callers have a single test
  // for an unanswered message.
  return result == kNoMessageResult ? std::nullopt : result;
}

// Application code reads the rectangle with VexPrtExtractRect while its VEM_Print runs.
std::optional<int32_t> WndHookPrintItem(HWND item, HDC dc, PrintRectWords rect) {
  // `rect` is this call's own copy, so the pointer to it is good only until the actions return.
  return RunActions({item, VEM_Print, dc, LParam(&rect)});
}

std::optional<FarPtr> CreateInstanceVars(HITEM window) {
  // There are three outcomes: without a run, a null pointer that still counts as success; in a
  // run, the new block; and an empty optional if the block could not be made.
  if (!ExecIsRunning()) return FarPtr{};
  const FarPtr block = ExecCreateWindowVariables(window);
  return block ? std::optional(block) : std::nullopt;
}

bool StaticsAsWindows() {
  const std::optional<GlobalVariable> setting = ExecFindGlobal("bStaticsAsWindows");
  // A variable that is missing or is not a number counts as false.
  return setting && setting->valueClass == ValueClass::kNumber &&
         NumIsTrue(setting->Get().number());
}

// A window that is still served while the application works keeps the arrow.
bool WndRtWaitCursor(HWND window, int hitCode) {
  // False tells the caller that no cursor was set here.
  if (!WndAppState().waitCursor) return false;
  const bool served = YieldGetMessageWindow() == WndInnerWindow(window);
  SetCursor(LoadCursor(hitCode == HTNOWHERE || served ? IDC_ARROW : IDC_WAIT));
  return true;
}

}  // namespace

void WndRuntimeStartup() {
  RuntimeHooks& hooks = WndHooks().runtime;
  hooks.preMessage = WndRtPreMessage;
  hooks.postMessage = WndAppWindowFilter;
  hooks.mdiClientMessage = WndRtMdiClientMessage;
  hooks.editChildMessage = WndRtEditChildMessage;
  hooks.isRunning = ExecIsRunning;
  hooks.stopRun = [] {
    // Without a run the flag is left alone, as there is nothing to stop.
    if (ExecIsRunning()) ExecSetStopFlag();
  };
  hooks.runActions = RunActions;
  hooks.evaluateCondition = ExecEvalItemCondition;
  hooks.createInstanceVars = CreateInstanceVars;
  hooks.releaseInstanceVars = ExecReleaseWindowVariables;
  hooks.staticsAsWindows = StaticsAsWindows;
  hooks.symbolName = SymNameOfItem;
  hooks.validateField = WndRtValidate;
  hooks.validateRow = WndRtRowValidate;
  hooks.dragDrop = WndRtDragDrop;
  hooks.connectTable = WndConnectTableCallbacks;
  hooks.waitCursor = WndRtWaitCursor;
  hooks.printItem = WndHookPrintItem;
}

}  // namespace parlotte
