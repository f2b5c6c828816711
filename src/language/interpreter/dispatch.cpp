/*
 * Finds the application code that answers a message and runs it in the right context.
 * ExecDispatchMessage passes a message through the debugger's filter to Dispatch, which parts menu
 * commands from the rest; both ways end in Deliver, CallMessageAction and RunForAnswer. Class
 * messages join at CallMessageAction, since their action is already known. An empty Answer means
 * that no code gave a result, which differs from an answer of 0. Searches for actions are
 * remembered in vm.caches.actions.
 */
#include "language/interpreter/dispatch.h"

#include <algorithm>

#include "base/scope.h"
#include "language/interpreter/evaluator.h"
#include "language/interpreter/machine.h"
#include "language/interpreter/statements.h"
#include "language/model/class_messages.h"
#include "outline/item_data.h"
#include "outline/navigation.h"
#include "platform/user/menu.h"
#include "platform/user/window.h"
#include "windows/app_messages.h"
#include "windows/identity.h"
#include "windows/menus/menus.h"
#include "windows/pictures/ole_objects.h"
#include "windows/window_data.h"

namespace parlotte {

using namespace exec;

namespace {

using Answer = std::optional<int32_t>;

// Holds the message as it arrived. The window may differ from the one whose actions run, as for a
// column that its table validates.
struct Delivery {
  HWND window;
  Message message;
  uint16_t wParam;
  uint32_t lParam;
};

// The ranges of menu command ids.
constexpr uint16_t kFirstBarCommand = 0x0400;
// Ids from here to 0x70FF go to WndDoFocusVerb and are not looked up among the menu items.
constexpr uint16_t kFirstVerbCommand = 0x7000;
constexpr uint16_t kFirstPopupCommand = 0x7100;
// The last id of the range itself, where the other bounds are the first id of the next range.
constexpr uint16_t kLastPopupCommand = 0x73FF;
constexpr uint16_t kFirstSystemCommand = 0xF000;
// The high word of a command's lParam when a key gave it.
constexpr uint16_t kFromAccelerator = 1;

// No other message may be pumped into the middle of these.
constexpr Message kUninterrupted[] = {
    WM_CREATE,    WM_ACTIVATE,   WM_SETFOCUS,  WM_KILLFOCUS,  WM_ACTIVATEAPP,
    WM_SETCURSOR, WM_NCCREATE,   WM_NCHITTEST, WM_INITDIALOG, WM_MDIACTIVATE,
    VEM_SetFocus, VEM_KillFocus, VEM_Validate,
};

// Runs the statements under an item, one level deeper.
Answer RunForAnswer(HITEM item) {
  // The level must outlive the conversion below, which reads the returned number out of it.
  CallLevel level(kNoMessageResult);
  if (!Routine::Of(item)->Run()) return std::nullopt;
  return NumToLong(level.returned().number);
}

Answer CallMessageAction(HITEM action, ExecContext context, const Delivery& delivery) {
  context.wParam = delivery.wParam;
  context.lParam = delivery.lParam;
  const ExecContextScope scope(context);
  // Empty for other messages, which leave the pump as they find it. A plain message sent from
  // within a WM_CREATE action therefore does not switch the pump on again.
  std::optional<ScopedValue<bool>> notYielding;
  if (std::ranges::count(kUninterrupted, delivery.message) > 0) {
    notYielding.emplace(vm.pump.isEnabled, false);
  }
  return RunForAnswer(action);
}

Answer Deliver(HITEM action, const ExecContext& context, const Delivery& delivery) {
  const ScopedValue bindContext(vm.bindContext, context.windowItem);
  // The flag is inherited: when an action of the debug dialog sends a message to an ordinary
  // window, the action there still counts as the debugger's own.
  const ScopedValue ownAction(vm.debugger.runsOwnAction,
                              vm.debugger.runsOwnAction || ExecIsDebuggerWindow(delivery.window));
  return CallMessageAction(action, context, delivery);
}

// The first match wins when a section names a message twice.
HITEM FindOnItem(HITEM section, Message message) {
  for (const HITEM item : ItemChildren(section)) {
    if (ItemGetType(item) == ItemType::kOn && ItemGetNumber(item, DataCode::kInt) == message) {
      return item;
    }
  }
  return {};
}

// No item stands for the application.
std::optional<MessageAction> SearchAction(HITEM windowItem, Message message) {
  if (!windowItem) {
    const HITEM action = FindOnItem(OutGlobalSection(ItemType::kApplicationActions), message);
    return !action ? std::nullopt : std::optional(MessageAction{action});
  }
  const HITEM own = FindOnItem(ItemFindChild(windowItem, ItemType::kMessageActions), message);
  if (own) return MessageAction{own, ClsHandlerBases(windowItem, std::nullopt)};
  const auto inherited = ClsFindMessageHandler(windowItem, message);
  if (!inherited) return std::nullopt;
  return MessageAction{inherited->onItem, ClsHandlerBases(windowItem, inherited)};
}

std::optional<MessageAction> FindAction(HITEM windowItem, Message message) {
  const std::pair key(windowItem, message);
  const auto known = vm.caches.actions.find(key);
  if (known != vm.caches.actions.end()) return known->second;
  // A failed search is stored too, as an empty entry, so a message without an action is searched
  // for once per item. The right side is evaluated first, so a search that throws adds no entry.
  return vm.caches.actions[key] = SearchAction(windowItem, message);
}

Answer DispatchToActions(const Delivery& delivery) {
  // A column that was made at run time has no actions; its table validates it.
  const bool isBareColumn =
      WndGetItemType(delivery.window) == ItemType::kColumn && !WndHasItem(delivery.window);
  const HWND receiver = isBareColumn && delivery.message == VEM_Validate
                            ? WndGetParentWindow(delivery.window)
                            : delivery.window;
  // A null window passes, and FindAction then looks among the application's actions. A window
  // without an item has no outline to search.
  if (delivery.window && !WndHasItem(receiver)) return std::nullopt;
  const auto action = FindAction(WndGetItem(receiver), delivery.message);
  if (!action) return std::nullopt;

  ExecContext context = ExecContextOfWindow(receiver);
  // For a bare column the context is that of the table, but the code must still learn which column
  // is meant.
  context.hWndItem = delivery.window;
  // Replaces the bases that ExecContextOfWindow chose for the window by those of the action found,
  // which may belong to a class.
  SetBases(context, action->bases);
  return Deliver(action->item, context, delivery);
}

// The low word of lParam names the control that sent a WM_COMMAND and is 0 for a menu or an
// accelerator. An accelerator's lParam of 0x00010000 therefore passes as well.
bool IsMenuCommand(const Delivery& delivery) {
  return delivery.window && delivery.message == WM_COMMAND && LowWord(delivery.lParam) == 0 &&
         delivery.wParam >= kFirstBarCommand && delivery.wParam < kFirstSystemCommand;
}

// Searches nested popups to any depth; an entry without a popup is compared by its own id.
bool HoldsCommand(HMENU menu, int position, uint16_t id) {
  const HMENU popup = GetSubMenu(menu, position);
  if (!popup) return GetMenuItemID(menu, position) == id;
  for (int i = 0; i < GetMenuItemCount(popup); ++i) {
    if (HoldsCommand(popup, i, id)) return true;
  }
  return false;
}

// Lights, or puts out, the line of the menu bar under which a command lies.
void HighlightCommand(HWND window, uint16_t id, bool on) {
  const HWND frame = WndOuterWindow(window);
  const HMENU bar = GetMenu(frame);
  for (uint16_t position = 0; position < GetMenuItemCount(bar); ++position) {
    if (HoldsCommand(bar, position, id)) {
      HiliteMenuItem(frame, bar, position, MF_BYPOSITION | (on ? MF_HILITE : 0));
    }
  }
}

Answer DispatchMenuCommand(const Delivery& delivery) {
  const uint16_t id = delivery.wParam;
  if (id >= kFirstVerbCommand && id < kFirstPopupCommand) {
    return Answer{WndDoFocusVerb(id, kFirstVerbCommand)};
  }
  const bool isOfPopup = id >= kFirstPopupCommand && id <= kLastPopupCommand;
  const HITEM menuItem = WndFindMenuItemById(delivery.window, id, 0, isOfPopup);
  // An id that belongs to no menu item is treated as an ordinary WM_COMMAND for the window's
  // actions.
  if (!menuItem) return DispatchToActions(delivery);
  const HITEM actions = ItemFindChild(menuItem, ItemType::kMenuActions);
  const ExecContext context = ContextOfMenu(delivery.window, menuItem);
  if (HighWord(delivery.lParam) != kFromAccelerator) return Deliver(actions, context, delivery);

  // The menu was never opened, so nothing has asked yet whether its item is enabled.
  const HITEM condition = ItemFindChild(menuItem, ItemType::kEnabledWhen);
  // Evaluated before the highlight, so a disabled item neither lights up nor runs.
  if (!ExecEvalItemCondition(delivery.window, condition, true)) return std::nullopt;
  HighlightCommand(delivery.window, id, true);
  // Puts the light out even when the action leaves by an exception.
  const ScopeExit unlight([&] { HighlightCommand(delivery.window, id, false); });
  return Deliver(actions, context, delivery);
}

Answer Dispatch(const Delivery& delivery) {
  if (IsMenuCommand(delivery)) return DispatchMenuCommand(delivery);
  if (delivery.message != WM_INITMENUPOPUP) return DispatchToActions(delivery);
  // The menu's states are brought up to date here, and the message does not reach the
  // application's actions.
  WndUpdateMenuStates(delivery.window, HMENU{delivery.wParam});
  return std::nullopt;
}

int32_t SendClassMessage(HITEM action, FarPtr part, Message message, uint16_t wParam,
                         uint32_t lParam) {
  // Starts from the running context, so the windows and formBase stay those of the caller while
  // the object and class bases move to the part. Deliver is passed by, which leaves vm.bindContext
  // and the debugger's flag as they are.
  ExecContext context = vm.context;
  context.objectBase = part;
  context.classBase = part;
  return CallMessageAction(action, context, {context.hWndItem, message, wParam, lParam})
      .value_or(kNoMessageResult);
}

}  // namespace

Answer ExecDispatchMessage(HWND window, uint16_t message, uint16_t wParam, uint32_t lParam) {
  // The filter runs only while the application does. A message that it takes as a command counts
  // as unanswered.
  if (!vm.gate.isRunning || ExecDebugFilter(window, message, wParam, lParam)) return std::nullopt;
  Answer answer;
  const auto exit = ExcCatch([&] {
    answer = HaltOnDamage([&] { return Dispatch({window, message, wParam, lParam}); });
  });
  // An exit out of Dispatch skips the assignment and leaves the answer empty. It travels on while
  // ExcActive() holds, and otherwise ends here.
  if (exit && ExcActive()) ExcThrow(*exit);
  return answer;
}

int32_t VexSendClassMessage(HITEM action, uint16_t offset, uint16_t message, uint16_t wParam,
                            uint32_t lParam) {
  // Counts the offset from the current object, where VexSendClassMessageNamed counts from the
  // class part of the running code. With these bases at 100 and 120 in a block, an offset of 8
  // reaches 108 here and 128 there.
  return SendClassMessage(action, vm.context.objectBase + offset, message, wParam, lParam);
}

int32_t VexSendClassMessageNamed(HITEM action, uint16_t offset, uint16_t message, uint16_t wParam,
                                 uint32_t lParam) {
  return SendClassMessage(action, vm.context.classBase + offset, message, wParam, lParam);
}

Answer ExecRunChildren(HITEM item) {
  // Keeps the current context for the statements and undoes whatever change they leave in it.
  // Unlike ExecDispatchMessage, this neither asks the filter nor catches an exit.
  const ExecContextScope scope;
  return HaltOnDamage([&] { return RunForAnswer(item); });
}

}  // namespace parlotte
