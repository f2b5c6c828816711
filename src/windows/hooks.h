// The window layer's calls upward: into the running application, and into the editor for windows in
// design mode. With the defaults, windows can be made and used without either.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/far_ptr.h"
#include "outline/handles.h"
#include "platform/gdi/handles.h"
#include "platform/user/messages.h"

namespace parlotte {

// Gives the message's result if it has dealt with the message.
using MessageHook = std::optional<LResult> (*)(const MSG& message);

inline std::optional<LResult> IgnoreMessage(const MSG&) { return std::nullopt; }

// The steps of an application's drag, as its windows hear of them.
enum class DragEvent { kStart, kEnter, kMove, kExit, kDrop, kEnd };

struct DragReport {
  DragEvent event{};
  HWND source{};
  POINT sourcePoint{};
  HWND target{};  // Whatever window is under the cursor.
  POINT targetPoint{};
};

// The rectangle that a VEM_Print message points to, as application code reads it.
struct PrintRectWords {
  int16_t left = 0;
  int16_t top = 0;
  int16_t right = 0;
  int16_t bottom = 0;
};

struct RuntimeHooks {
  // Every message of every item window, before and after the layer's own handling.
  MessageHook preMessage = IgnoreMessage;
  MessageHook postMessage = IgnoreMessage;
  // Every message of an MDI client, first.
  MessageHook mdiClientMessage = IgnoreMessage;
  // Every message of a table's cell editor, first.
  std::optional<LResult> (*editChildMessage)(HWND column, const MSG& message) =
      [](HWND, const MSG&) -> std::optional<LResult> { return std::nullopt; };

  bool (*isRunning)() = [] { return false; };
  // Runs a window's message actions, or the application's for no window, and gives what they
  // return.
  std::optional<int32_t> (*runActions)(const MSG& message) =
      [](const MSG&) -> std::optional<int32_t> { return std::nullopt; };
  // The truth of an "Enabled when:" or "Checked when:" in a menu of the window.
  bool (*evaluateCondition)(HWND window, HITEM condition,
                            bool fallback) = [](HWND, HITEM, bool fallback) { return fallback; };
  // The variables of a live top-level window; nothing if memory is short.
  std::optional<FarPtr> (*createInstanceVars)(HITEM window) = [](HITEM) {
    return std::optional(FarPtr{});
  };
  void (*releaseInstanceVars)(FarPtr block) = [](FarPtr) {};
  // Whether the application wants its background texts, frames and lines to be windows.
  bool (*staticsAsWindows)() = [] { return false; };

  // Whether the focus may leave a field for `next`. `row` is that of a column's cell.
  bool (*validateField)(HWND field, HWND next, int32_t row) = [](HWND, HWND, int32_t) {
    return true;
  };
  // Whether the focus may leave a table's row for another.
  bool (*validateRow)(HWND table, int32_t row, int32_t newRow) = [](HWND, int32_t, int32_t) {
    return true;
  };
  void (*dragDrop)(const DragReport& report) = [](const DragReport&) {};
  // Sets the cursor, and says so, while the application shows its wait cursor.
  bool (*waitCursor)(HWND window, int hitCode) = [](HWND, int) { return false; };

  // Gives a new table window the callbacks through which it gets its rows.
  void (*connectTable)(HWND table) = [](HWND) {};

  // The name by which code knows an item; empty if the symbol table has none.
  std::string (*symbolName)(HITEM item) = [](HITEM) { return std::string(); };
  // The session is about to end.
  void (*stopRun)() = [] {};
  // Offers an item that is being printed to its actions as VEM_Print, which may draw into the
  // printer's context; gives what they return. Printing leaves the application out while unset.
  std::optional<int32_t> (*printItem)(HWND item, HDC dc, PrintRectWords rect) = nullptr;
};

// Why a window's selection is set.
enum class SelectionChange { kFlagOnly, kDestroyed, kNormal };

struct DesignHooks {
  // Input, sizing and the like of a form, dialog box, tool bar or frame window, before the layer's
  // own handling.
  MessageHook formMessage = IgnoreMessage;
  // After the layer's own handling of a top-level window, table windows included: WM_MOVE, WM_SIZE,
  // WM_ACTIVATE, WM_MDIACTIVATE, WM_SETTEXT, WM_NCPAINT, WM_NCACTIVATE, keys, WM_INITMENUPOPUP.
  MessageHook topLevelMessage = IgnoreMessage;
  // WM_COMMAND from a menu, WM_SYSCOMMAND and WM_MENUSELECT.
  MessageHook menuCommand = IgnoreMessage;
  // A mouse message for a child item, with the point in the item's own coordinates.
  MessageHook childGesture = IgnoreMessage;
  // A left button-down on a child of a form is about to be handled; true swallows it.
  bool (*preClick)(HWND item) = [](HWND) { return false; };
  // Sets the cursor for a point of an item, in its client coordinates.
  void (*setItemCursor)(HWND item, POINT point) = [](HWND, POINT) {};

  // Ends any edit in progress; false stops the design action that asked.
  bool (*commitPendingEdit)() = [] { return true; };
  // Stores the text of an in-place edit, and shows it.
  void (*commitLabel)(HWND item, std::string_view text, int lines) = [](HWND, std::string_view,
                                                                        int) {};

  void (*setSelected)(HWND window, bool selected, SelectionChange why) = [](HWND, bool,
                                                                            SelectionChange) {};
  // What a click does: selects the window alone or, with `toggle`, adds or removes it.
  void (*clickSelect)(HWND window, bool toggle) = [](HWND, bool) {};
  void (*clickOnSelected)(HWND window) = [](HWND) {};
  bool (*mayJoinSelection)(HWND window) = [](HWND) { return true; };
  // The window's visibility has changed.
  void (*setShownFlag)(HWND window, bool shown) = [](HWND, bool) {};
  // The window has moved, been restacked or become tiled: its sizing handles follow.
  void (*updateHandles)(HWND window) = [](HWND) {};
  // `cause` is WM_LBUTTONDBLCLK or WM_RBUTTONDOWN.
  void (*showPropertyMenu)(HWND window, Message cause) = [](HWND, Message) {};

  // Draws the window's selection marks, if they show; a shape's on its form's context.
  // For any other window, a null context means its own.
  void (*drawSelection)(HWND window, HDC dc) = [](HWND, HDC) {};
  void (*drawGridDots)(HWND form, HDC dc, const RECT& area) = [](HWND, HDC, const RECT&) {};
  // A child has painted itself while a tab-order dialog is attached to its form.
  void (*drawTabNumber)(HWND item) = [](HWND) {};
  // A form's children have moved, so its page may have changed.
  void (*updatePageMarks)(HWND form) = [](HWND) {};

  // The designer has dragged the edge or the title of a table's column.
  void (*columnSized)(HWND column) = [](HWND) {};
  void (*columnMoved)(HWND column) = [](HWND) {};

  // Keeps a combo box's list under it.
  void (*placeComboList)(HWND combo) = [](HWND) {};
  void (*showComboList)(HWND combo, bool show) = [](HWND, bool) {};

  // Adds the editor's entry to the system menu of a new top-level window.
  void (*extendSystemMenu)(HMENU menu) = [](HMENU) {};
  // A window has been made or rebuilt, with all its children: show sample text if that is wanted.
  void (*applySampleText)(HWND window) = [](HWND) {};
  // `replacement` stands for `old`, which has been destroyed.
  void (*windowRecreated)(HWND old, HWND replacement) = [](HWND, HWND) {};
  // Gives a window a new object of the class, which its item takes once the object's server has
  // changed it. False when there is none.
  bool (*insertObject)(HWND window, std::string_view className) = [](HWND, std::string_view) {
    return false;
  };
  // Opens the object of a window in its server.
  void (*openObject)(HWND window) = [](HWND) {};
  // New top-level windows go just below this one.
  HWND (*mainWindow)() = [] { return HWND{}; };
};

struct WindowHooks {
  RuntimeHooks runtime;
  DesignHooks design;
};

WindowHooks& WndHooks();

}  // namespace parlotte
