/*
 * Creates real windows from outline items and routes their messages to functions of the test.
 * WindowLayer starts the window layer on the desktop and translates keys as a main loop would.
 * ItemWindows loads the outline, numbers its controls and sets the runtime hooks, which lead to
 * RunAction; that notes each message and looks for an action by item name and message. Since the
 * hooks find their object through one global pointer, only one ItemWindows can be in use at a
 * time.
 */
#include "harness/runtime/item_windows.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "harness/appfile/text_outline_fixture.h"
#include "outline/item_data.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "runtime/window_hooks.h"
#include "services/dialogs.h"
#include "services/services.h"
#include "support/controls3d/controls3d.h"
#include "windows/create/creation.h"
#include "windows/destruction.h"
#include "windows/form/keyboard.h"
#include "windows/hooks.h"
#include "windows/identity.h"
#include "windows/layer.h"
#include "windows/menus/menus.h"

namespace parlotte {
namespace {

ItemWindows* current = nullptr;

// A message without an entry is given as its number.
std::string NameOf(Message message) {
  static const std::map<Message, std::string> kNames = {
      {VEM_Activate, "Activate"},   {VEM_AnyEdit, "AnyEdit"},
      {VEM_Click, "Click"},         {VEM_Close, "Close"},
      {VEM_Create, "Create"},       {VEM_CreateComplete, "CreateComplete"},
      {VEM_Destroy, "Destroy"},     {VEM_DoubleClick, "DoubleClick"},
      {VEM_DragDrop, "DragDrop"},   {VEM_DragEnd, "DragEnd"},
      {VEM_DragEnter, "DragEnter"}, {VEM_DragExit, "DragExit"},
      {VEM_DragStart, "DragStart"}, {VEM_DropDown, "DropDown"},
      {VEM_FetchRow, "FetchRow"},   {VEM_FetchRowDone, "FetchRowDone"},
      {VEM_FieldEdit, "FieldEdit"}, {VEM_KillFocus, "KillFocus"},
      {VEM_ScrollBar, "ScrollBar"}, {VEM_SetFocus, "SetFocus"},
      {VEM_Validate, "Validate"},   {VEM_RowValidate, "RowValidate"},
  };
  const auto found = kNames.find(message);
  return found == kNames.end() ? std::to_string(message) : found->second;
}

// As the compiler would. Columns are numbered by their table.
void NumberControls() {
  // Raised before use, so the first control gets 0x1001. Items without a window use up no number.
  uint16_t id = 0x1000;
  for (HITEM item = OutRoot(); item; item = ItemNextPreorder(item)) {
    if (ItemHasWindow(item) && ItemGetType(item) != ItemType::kColumn) {
      ItemSetNumber(item, DataCode::kDlgItem, ++id);
    }
  }
}

}  // namespace

bool WindowLayer::TranslateKeys(const MSG& message) {
  const bool isKeyDown = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  if (isKeyDown && WndTranslateMenuAccel(message)) return true;
  if (message.message == WM_SYSCHAR && WndMenuMnemonic(message)) return true;
  // Stops at the first form that takes the key.
  return std::ranges::any_of(AppModelessDialogs(),
                             [&](HWND form) { return WndTranslateFormKeys(form, message); });
}

WindowLayer::WindowLayer() {
  Register3dControls();
  EXPECT_TRUE(WndStartup());
  WndRuntimeStartup();
  desktop.SetPreTranslator(TranslateKeys);
}

WindowLayer::~WindowLayer() {
  // The desktop is a member and so still exists here, for the windows that shut down.
  WndShutdown();
  ResetServices();
}

HWND WindowLayer::operator[](std::string_view name) const {
  for (HWND window : DescendantWindows(GetDesktopWindow())) {
    if (WndHasItem(window) && WndGetItemNameText(window) == name) return WndInnerWindow(window);
  }
  return {};
}

ItemWindows::ItemWindows(std::string_view outline) : slot_(LoadOutline(outline)) {
  NumberControls();
  current = this;
  RuntimeHooks& hooks = WndHooks().runtime;
  hooks.isRunning = [] { return true; };
  hooks.runActions = [](const MSG& message) { return current->RunAction(message); };
  // Read at each call, so a test can set it between construction and Open.
  hooks.staticsAsWindows = [] { return current->staticsAsWindows; };
}

ItemWindows::~ItemWindows() {
  // Cleared first, so that windows being destroyed no longer run the test's functions. The windows
  // go before the outline that holds their items, and the hooks before the pointer they follow.
  actions_.clear();
  WndDestroyAppWindows();
  WndHooks().runtime = {};
  OutFreeOutline(slot_);
  current = nullptr;
}

HWND ItemWindows::Open(std::string_view name, WindowMode mode, HWND parent) {
  const HWND window = WndCreateItemWindow(slot_, ItemNamed(name), parent, mode);
  desktop.Pump();
  return window;
}

void ItemWindows::On(std::string_view name, Message message, Action action) {
  // A second action for the same name and message replaces the first.
  actions_[{std::string(name), message}] = std::move(action);
}

void ItemWindows::Answer(std::string_view name, Message message, int32_t value) {
  On(name, message, [value](const MSG&) { return value; });
}

std::optional<int32_t> ItemWindows::RunAction(const MSG& message) {
  std::string name = WndGetItemNameText(message.hwnd);
  const auto found = actions_.find({name, message.message});
  // Noted before the action runs and even if there is none, so events that the action causes come
  // after it. The name is moved only once the lookup is done.
  events_.push_back({std::move(name), message.message});
  // Runs a copy, because the action may replace itself through On.
  return found == actions_.end() ? std::nullopt : Action(found->second)(message);
}

std::string ItemWindows::TakeEvents(std::initializer_list<Message> messages) {
  std::string text;
  // Events of other kinds are dropped too, so ask for everything of interest in one call.
  for (const Event& event : std::exchange(events_, {})) {
    if (std::ranges::count(messages, event.message) == 0) continue;
    text += (text.empty() ? "" : " ") + event.name + ":" + NameOf(event.message);
  }
  return text;
}

}  // namespace parlotte
