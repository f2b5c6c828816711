/*
 * Runs one popup menu and keeps it open while values are chosen or typed. The hidden owner window
 * hears of popups and highlighting, which set cascadeProperty_ and selection_, while a message
 * hook sees input before the menu loop does. A choice either queues a change or stores command_
 * and ends the menu. Queued changes are applied on a posted message, before the next popup opens,
 * or after the menu has closed.
 */
#include "editor/properties/tracking.h"

#include <utility>

#include "base/scope.h"
#include "editor/properties/inline_editor.h"
#include "editor/properties/menu_lines.h"
#include "editor/properties/values.h"
#include "platform/user/menu.h"
#include "platform/user/message_box.h"
#include "platform/user/modal_loop.h"
#include "platform/user/user.h"
#include "windows/identity.h"

namespace parlotte {
namespace {

constexpr std::string_view kOwnerClass = "Corvat:DialogMenu";
constexpr Message kMsgApplyChanges = WM_USER + 1;
constexpr Message kMsgCreateEditor = WM_USER + 2;

// Windows gives no handle for the window of an open popup, so the top-level windows are searched
// for the one that shows this menu. A null menu finds nothing.
HWND PopupShowing(HMENU menu) {
  for (HWND window : TopLevelWindows()) {
    if (menu && GetPopupWindowMenu(window) == menu) return window;
  }
  return {};
}

// Makes the menu loop take the message for a press of Escape.
void TurnIntoEscape(MSG& message) { message = {message.hwnd, WM_KEYDOWN, VK_ESCAPE}; }

class PropertyMenu {
 public:
  explicit PropertyMenu(HITEM item) : lines_(item) {
    RegisterClass({.name = std::string(kOwnerClass), .procedure = PropMenuOwnerProc});
    owner_ = CreateWindow({.className = kOwnerClass, .style = WS_POPUP});
    AttachToWindow<PropertyMenu*>(owner_, this);
  }
  ~PropertyMenu() {
    DetachFromWindow<PropertyMenu*>(owner_);
    DestroyWindow(owner_);
  }

  std::optional<Property> Track(POINT point) {
    if (!AwaitButtonRelease()) return std::nullopt;
    // The hook is also called for the input of dialogs and message boxes; the test for MSGF_MENU
    // leaves that alone.
    const HHOOK hook = SetWindowsHook([this](MessageFilterCode code, MSG& message) {
      return code == MSGF_MENU && PropMenuFilterHook(message);
    });
    const ScopeExit unhook([hook] { UnhookWindowsHook(hook); });
    TrackPopupMenu(lines_.menu(), TPM_RIGHTBUTTON, point, owner_);
    // The message posted for the last change may still be waiting when the menu closes, and the
    // owner window is about to be destroyed, so what is left is applied here.
    ApplyChanges();
    return command_;
  }

 private:
  struct Change {
    Property property;
    std::string text;
  };

  struct Selection {
    HMENU menu{};
    uint16_t id = 0;  // Stays 0 for a cascade and for a grayed line.
  };

  static LResult PropMenuOwnerProc(HWND window, Message message, WParam wParam, LParam lParam) {
    PropertyMenu* const* attached = WindowAttachment<PropertyMenu*>(window);
    // Messages that arrive while the window is being created, or after the destructor has detached
    // the object, find no attachment.
    if (!attached) return DefWindowProc(window, message, wParam, lParam);
    PropertyMenu& self = **attached;
    switch (message) {
      case WM_INITMENUPOPUP: self.OpenPopup(HMENU{wParam}); return 0;
      case WM_MENUSELECT: self.Select(HMENU{lParam.high()}, wParam, lParam.low()); return 0;
      case WM_MEASUREITEM: self.Measure(*lParam.Get<MEASUREITEMSTRUCT>()); return true;
      case WM_DRAWITEM: self.Draw(*lParam.Get<const DRAWITEMSTRUCT>()); return true;
      case kMsgCreateEditor: self.CreateEditor(HMENU{wParam}); return 0;
      case kMsgApplyChanges: self.ApplyChanges(); return 0;
      default: return DefWindowProc(window, message, wParam, lParam);
    }
  }

  bool AwaitButtonRelease() const {
    const ScopedCapture capture(owner_);
    while (IsKeyDown(VK_LBUTTON) || IsKeyDown(VK_RBUTTON)) {
      const MSG message = GetMessage();
      // GetMessage has taken the quit message off the queue; it is posted again so that the outer
      // loop ends too.
      if (message.message == WM_QUIT) PostQuitMessage(message.wParam);
      if (message.message == WM_QUIT || GetCapture() != owner_) return false;
      if (!IsKeyMessage(message.message)) DispatchMessage(message);
    }
    return true;
  }

  void OpenPopup(HMENU popup) {
    ApplyChanges();          // The sizes on offer depend on a font name that has just been typed.
    lines_.UpdateGraying();  // An object's program may have given it an object meanwhile.
    selection_ = {};
    cascadeProperty_ = lines_.OpenCascade(popup);
    // This relies on the order of RowKind: kName and the kinds after it get an editor in their
    // cascade, those before it do not.
    if (cascadeProperty_ && cascadeProperty_->kind() >= RowKind::kName) {
      PostMessage(owner_, kMsgCreateEditor, Raw(popup));  // Its window is yet to be made.
    }
  }

  void CreateEditor(HMENU cascade) {
    const HWND popup = PopupShowing(cascade);
    if (!popup) return;
    const Property property = *cascadeProperty_;
    // The callback holds a copy of the property, because cascadeProperty_ changes when another
    // popup opens.
    editor_ = InlineEditCreate(popup, property, [this, property](std::string text) {
      Queue({property, text});
    });
  }

  void Select(HMENU menu, uint16_t id, uint16_t flags) {
    // For a cascade Windows sends a position in place of an id, which could equal the id of some
    // line. Storing 0 keeps it from being chosen.
    selection_ = {menu, flags & (MF_POPUP | MF_GRAYED) ? uint16_t{0} : id};
    // A text above the swatches is two lines, which light up together.
    if (const HWND popup = PopupShowing(menu); popup && lines_.FindValue(selection_.id)) {
      InvalidateRect(popup, std::nullopt, /*erase=*/false);
    }
  }

  void Measure(MEASUREITEMSTRUCT& line) const {
    const SIZE size = MeasurePropertyLine(lines_.LookOf(line.itemData));
    line.itemWidth = size.cx;
    line.itemHeight = size.cy;
  }

  void Draw(const DRAWITEMSTRUCT& line) const {
    DrawPropertyLine(lines_.LookOf(line.itemData), line, line.itemID == selection_.id);
  }

  // True swallows the message, false hands it on to the menu loop, possibly turned into Escape.
  // The inline editor has the first say, so Return or Space typed into it does not choose a line.
  bool PropMenuFilterHook(MSG& message) {
    switch (InlineEditorTakeInput(editor_, message)) {
      case EditorInput::kTaken: return true;
      case EditorInput::kEndsEditing: TurnIntoEscape(message); return false;
      case EditorInput::kNotTaken: break;
    }
    if (message.message == WM_LBUTTONDOWN &&
        WndIsItemWindow(WndDropTargetOf(WindowFromPoint(message.pt)))) {
      EndMenu();  // The click that closes the menu is not to move or select an item.
      return true;
    }
    if (!ChoosesSelection(message)) return false;
    // A value chosen in a cascade closes only that cascade, since Escape goes back one level; a
    // value in the main menu leaves everything open. After a command the menu is already ending,
    // so the message is just swallowed.
    const bool isInCascade = selection_.menu != lines_.menu();
    if (!PropMenuExecute(selection_.id) || !isInCascade) return true;
    TurnIntoEscape(message);
    return false;
  }

  // A held key counts once, because repeats are refused. A mouse button counts when it is released
  // over the very line that is highlighted, so letting go elsewhere chooses nothing.
  bool ChoosesSelection(const MSG& message) const {
    const HWND popup = selection_.id ? PopupShowing(selection_.menu) : HWND{};
    if (!popup) return false;
    if (message.message == WM_KEYDOWN) {
      return (message.wParam == VK_RETURN || message.wParam == VK_SPACE) &&
             !(message.lParam.high() & KF_REPEAT);
    }
    if (message.message != WM_LBUTTONUP && message.message != WM_RBUTTONUP) return false;
    for (int position = 0; position < GetMenuItemCount(selection_.menu); ++position) {
      if (GetMenuItemRect(popup, position).Contains(message.pt)) {
        return GetMenuItemID(selection_.menu, position) == selection_.id;
      }
    }
    return false;
  }

  // Whether the menu is still open.
  bool PropMenuExecute(uint16_t id) {
    // Values are looked up before commands, and they belong to the property of the cascade that
    // opened last. A heading ends the menu without leaving a command.
    if (const ValueLine* value = lines_.FindValue(id)) {
      Queue({*cascadeProperty_, value->value});
      return true;
    }
    const Property* command = lines_.FindCommand(id);
    if (command && command->kind() != RowKind::kHeading) command_ = *command;
    EndMenu();
    return false;
  }

  // A change may rebuild windows or put up a box, so it waits until its cascade has closed.
  void Queue(Change change) {
    // The change is dropped with a beep, yet its cascade closes as it does for an accepted one.
    if (change.property.isReadOnly) return MessageBeep();
    changes_.push_back(std::move(change));
    PostMessage(owner_, kMsgApplyChanges);
  }

  void ApplyChanges() {
    // The list is emptied before the first change is applied. If a change puts up a box whose
    // message loop delivers another kMsgApplyChanges, that call finds no change to apply twice.
    for (const Change& change : std::exchange(changes_, {})) {
      AttrApplyText(change.property.carrier, change.property.attribute(), change.text);
      lines_.UpdateGraying();
    }
  }

  PropertyLines lines_;
  HWND owner_{};
  HWND editor_{};
  const Property* cascadeProperty_ = nullptr;
  Selection selection_;
  std::vector<Change> changes_;
  std::optional<Property> command_;
};

}  // namespace

std::optional<Property> PropMenuTrack(HITEM item, POINT point) {
  return PropertyMenu(item).Track(point);
}

}  // namespace parlotte
