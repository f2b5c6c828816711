// What the window layer keeps for each window that it builds from an outline item.
//
// State that only one module needs is a window attachment of that module instead.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "base/far_ptr.h"
#include "base/flags.h"
#include "outline/handles.h"
#include "platform/gdi/handles.h"
#include "platform/user/message_value.h"
#include "resources/item_type.h"
#include "windows/item_look.h"

namespace parlotte {

class SharedFont;

enum class WindowMode {
  kDesign,  // Shown by the editor, which gets its input.
  kRun,     // "Live": part of the running application.
};

// The creation parameter of every item window.
struct ItemCreateRecord {
  ItemType type{};  // A query table counts as a plain table window or child table.
  WindowMode mode = WindowMode::kDesign;
  bool selected = false;
  bool hollow = false;
  OutlineSlot slot{};
  HITEM item{};
};

enum class FormFlag : uint16_t {
  kShowGrid = 0x01,
  kUseGrid = 0x02,
  k3dLook = 0x04,
  kNoScrollBars = 0x08,
};

// The side of its frame along which a tool bar lies, in the order of "Location?".
enum class Dock { kTop, kLeft, kBottom, kRight };

enum class FieldDataType : uint16_t {
  kNone = 0,
  kDateTime = 1,
  kNumber = 2,
  kString = 4,
  kLongString = 6,
};

// Every child has the two flags; the rest is for fields, combo boxes and columns.
struct FieldState {
  bool edited = false;  // The user has changed it since the flag was last cleared.
  bool valid = false;   // It holds no edit that is still to be validated.
  bool editable = false;
  bool hasBorder = false;
  FieldDataType dataType = FieldDataType::kNone;
  std::optional<int> maxLength{};  // See WndGetMaxDataLength.
};

struct DesignMarks {
  bool selected = false;
  bool shown = false;   // The designer has seen it become visible.
  bool anchor = false;  // The other selected items are aligned and sized by this one.
};

// Forms, dialog boxes and tool bars.
struct FormState {
  Flags<FormFlag> flags{};
  SIZE grid{2, 2};  // In half characters across and quarter characters down.
  Dock dock = Dock::kTop;
  HFONT font{};
};

// The loop that runs a modal dialog box, as WndEndDialog sees it.
struct ModalLoop {
  std::function<void()> releaseInput{};  // Lets the other windows take input again.
};

struct DialogState {
  std::optional<int16_t> endValue{};  // Set once the dialog box is being ended.
  std::optional<ModalLoop> loop{};
  HWND mdiOwner{};  // The MDI child for which it was opened.
  bool hiddenWithOwner = false;
};

struct CustomControlOptions {
  bool hollow = false;  // It lies behind the other items.
  bool etched = false;
  bool tiled = false;  // It covers its parent's client area.
  HWND vbxControl{};   // The control that a VBX item's host holds.
};

struct ScrollSteps {
  int line = 0;
  int page = 0;
};

struct WindowData {
  ItemType type{};
  WindowMode mode = WindowMode::kDesign;
  OutlineSlot slot{};
  HITEM item{};
  WNDPROC baseProc = nullptr;  // Of the class that the item's class is built on.

  uint16_t colorEntry = 0;  // In the colour table, counted from 1; 0 for the default colours.
  FontDesc givenFont{};
  std::shared_ptr<const SharedFont> font{};  // Null for the system font.

  FieldState field{};
  DesignMarks marks{};
  FormState form{};
  DialogState dialog{};
  CustomControlOptions custom{};
  ScrollSteps scrollSteps{};

  HITEM messageActions{};    // The first "On" of a live window.
  FarPtr instanceVars{};     // Of a live top-level window, which its child tables share.
  HWND menuWindow{};         // The MDI child whose menu an MDI window shows.
  HWND tabOrderDialog{};     // Attached to a design container.
  uint16_t sqlHandle = 0;    // That fills a table.
  uint16_t queryHandle = 0;  // That a query table has connected for its own rows.
  uint32_t queryObject = 0;  // The object that a query table holds in design mode.
  // Of a query table's column: its record in the table's stored column settings.
  std::optional<uint16_t> queryColumn{};

  bool stayHidden = false;  // Its VEM_Create action has hidden it.
  bool tornDown = false;    // Its destruction has begun.

  bool isLive() const { return mode == WindowMode::kRun; }
};

// Null for a window that has none. Look it up again after any message: the window may be gone.
WindowData* WndFindData(HWND window);
// For reading only: a window that has none gives the defaults.
const WindowData& WndData(HWND window);

// Gives a new window its data, at WM_NCCREATE.
WindowData* WndInitItemData(HWND window, const ItemCreateRecord& record);
// At WM_NCDESTROY: lets go of all that the window holds, and of all that refers to it.
void WndFreeItemData(HWND window);

inline HITEM WndGetItem(HWND window) { return WndData(window).item; }
inline bool WndHasItem(HWND window) { return static_cast<bool>(WndGetItem(window)); }
inline FarPtr WndGetInstanceVars(HWND window) { return WndData(window).instanceVars; }
// The outline that the window, or the item window around it, was built from.
OutlineSlot WndGetOutlineSlot(HWND window);

inline bool WndTestFormFlag(HWND form, Flags<FormFlag> flags) {
  return WndData(form).form.flags.Has(flags);
}
// Repaints the form or lays its scroll bars out again where the change shows.
void WndSetFormFlag(HWND form, Flags<FormFlag> flags, bool on);

// A column's edited flag is kept by its table.
bool WndGetFieldEdited(HWND field);
void WndSetFieldEdited(HWND field, bool edited, bool valid);
inline bool WndFieldHasBorder(HWND field) { return WndData(field).field.hasBorder; }
// In characters; 0 means no limit.
int WndGetMaxDataLength(HWND field);

// The parts of a combo box, while they exist.
HWND WndGetComboEdit(HWND combo);
HWND WndGetComboList(HWND combo);
HWND WndGetComboOfList(HWND list);
// What the list adds to the height of a combo box while it is dropped down; else 0.
int WndComboDropHeight(HWND combo);

}  // namespace parlotte
