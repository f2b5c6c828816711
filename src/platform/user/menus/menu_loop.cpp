// The modal loop that runs while a menu is open. It takes all key and mouse messages, each after
// the message filters have seen it, and dispatches the others.

#include "platform/user/menus/menu_loop.h"

#include <cstdlib>
#include <optional>

#include "base/scope.h"
#include "base/text.h"
#include "platform/user/frame/frame.h"
#include "platform/user/input/input_queue.h"
#include "platform/user/menus/open_menus.h"
#include "platform/user/message_box.h"

namespace parlotte {
namespace user {

// One menu session, living on the stack of the call that opens the menu. The constructor registers
// it in the shared state, where EndMenu, MenuOwner and IsMenuTakingInput find it. Each Track
// method sets up its first menu, calls Enter, makes the first selection and then calls Run, which
// returns when the session is over.
class MenuLoop {
 public:
  explicit MenuLoop(HWND owner)
      : owner_(owner), menus_(owner), current_(GetState().menuLoop, this) {}

  HWND owner() const { return owner_; }
  // Only sets a flag, so code after a call still runs; Run sees the flag before it fetches again.
  void End() { isOver_ = true; }
  // Whether the loop itself is asking for a message, and not a box that a handler has put up.
  bool isFetching() const { return isFetching_; }

  void TrackBarFromPress(POINT point) {
    menus_.StartWithBar();
    // Run is called even if Enter fails, because it goes on to Leave, which sends the messages
    // that pair with those of Enter.
    if (Enter()) Press(point);
    Run();
  }

  void TrackBarFromKey(char key) {
    menus_.StartWithBar();
    // Without a key the first title is just selected. With a key that stands for no line, the menu
    // closes again.
    if (Enter() && !key) Step(1);
    if (IsOpen() && key && !Mnemonic(key)) End();
    Run();
  }

  void TrackPopup(HMENU menu, POINT point, uint16_t flags, bool selectsFirst) {
    takesRightButton_ = flags & TPM_RIGHTBUTTON;
    menus_.StartWithPopup(menu);
    if (Enter()) menus_.ShowFirstPopup(point, flags);
    if (IsOpen() && selectsFirst) Step(1);
    Run();
  }

 private:
  using Place = OpenMenus::Place;

  // WM_MENUCHAR's answers, in the high word.
  enum : uint16_t { kIgnoreCharacter, kCloseMenu, kChooseLine };

  static constexpr uint16_t kMenuClosedFlags = 0xFFFF;

  // Has to be asked again after anything that sends a message, since a handler may call EndMenu.
  bool IsOpen() const { return !isOver_ && menus_.IsIntact(); }

  bool Enter() {
    ReleaseCapture();
    SetCursor(LoadCursor(IDC_ARROW));
    // wParam tells whether the menu is a popup and not a bar.
    SendMessage(owner_, WM_ENTERMENULOOP, !menus_.IsBar(0));
    SendMessage(owner_, WM_INITMENU, menus_.MenuAt(0).handle);
    return IsOpen();
  }

  MSG Fetch() {
    const ScopedValue fetching(isFetching_, true);
    return GetMessage();
  }

  void Run() {
    while (IsOpen()) {
      MSG message = Fetch();
      if (message.message == WM_QUIT) {
        // Put back so that the loop outside this one also sees it and ends.
        PostQuitMessage(message.wParam);
        break;
      }
      // A filter may itself have closed the menu, hence the second IsOpen().
      if (!CallMsgFilter(message, MSGF_MENU) && IsOpen()) Handle(message);
    }
    Leave();
  }

  // The order matters. The session is taken out of the shared state before the closing messages,
  // so their handlers find no open menu. The choice is posted last, and not sent, so the owner
  // handles the command after WM_EXITMENULOOP and outside this call.
  void Leave() {
    isOver_ = true;
    menus_.CloseFrom(0);
    GetState().menuLoop = nullptr;
    GetState().input.isCursorStale = true;
    SendMessage(owner_, WM_MENUSELECT, 0, kMenuClosedFlags);
    SendMessage(owner_, WM_EXITMENULOOP);
    if (choice_) PostMessage(owner_, choice_->message, choice_->wParam);
  }

  void Handle(const MSG& message) {
    if (IsMouseMessage(message.message)) return HandleMouse(message);
    switch (message.message) {
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN: return HandleKey(message);
      case WM_CHAR:
      case WM_SYSCHAR:
        // The Escape key itself ends in HandleKey without being translated; this takes the same
        // code when it comes as a character.
        if (message.wParam == VK_ESCAPE) return Escape();
        Mnemonic(static_cast<char>(message.wParam));
        return;
      default:
        // Other key messages, such as releases, are dropped. The rest is dispatched so that
        // windows go on painting and timers go on running.
        if (!IsKeyMessage(message.message)) DispatchMessage(message);
    }
  }

  void HandleMouse(const MSG& message) {
    const POINT point = message.lParam.point();
    switch (message.message) {
      case WM_MOUSEMOVE:
        // A drag with the right button counts as one only if the popup was opened with
        // TPM_RIGHTBUTTON.
        return Move(point, message.wParam & (MK_LBUTTON | (takesRightButton_ ? MK_RBUTTON : 0)));
      case WM_LBUTTONDBLCLK:
        // The first click on the box has opened the menu, so the second one arrives here.
        if (IsOnSystemBox(point) && CanClose(SystemBoxOwner())) return Choose(SC_CLOSE);
        return Press(point);
      case WM_LBUTTONDOWN: return Press(point);
      case WM_LBUTTONUP: return Release(point);
      case WM_RBUTTONDOWN:
      case WM_RBUTTONDBLCLK:
        // Without TPM_RIGHTBUTTON a right press inside the menus does nothing, but one outside
        // still closes them.
        if (takesRightButton_ || !menus_.PlaceAt(point)) Press(point);
        return;
      case WM_RBUTTONUP:
        if (takesRightButton_) Release(point);
        return;
    }
  }

  // With the button up, the pointer goes along the bar and the deepest popup only, so that the way
  // to a cascade may cross other lines.
  void Move(POINT point, bool isButtonDown) {
    const std::optional<Place> place = menus_.PlaceAt(point);
    if (!place) return;
    const bool isOnBar = menus_.IsBar(place->level);
    // With a bar at level 0 and popups at 1 and 2, a pointer with no button down is ignored over
    // level 1.
    if (!isButtonDown && !isOnBar && place->level != menus_.deepest()) return;
    // With the button up, a title drops its popup only if another is already down.
    const bool opens = isButtonDown || (isOnBar && menus_.depth() > 1);
    isArmed_ |= isButtonDown;
    menus_.Select(*place, true);
    // Select may have run a handler that ended the menu.
    if (opens && IsOpen()) menus_.OpenSubmenu(place->level);
  }

  void Press(POINT point) {
    const std::optional<Place> place = menus_.PlaceAt(point);
    if (!place) {
      // The click goes on to what lies under it, unless that would only open the menu again.
      if (!IsOnSystemBox(point)) UnfetchInput();
      return End();
    }
    // Pressing the title whose popup is down closes the menu.
    const bool isOpenTitle = menus_.IsBar(place->level) && menus_.depth() > 1 &&
                             menus_.MenuAt(0).selected == place->position;
    if (isOpenTitle) return End();
    Move(point, true);
  }

  void Release(POINT point) {
    // The release that follows the click on a system box finds nothing armed and is ignored, so
    // the menu stays open.
    if (!std::exchange(isArmed_, false)) return;
    const std::optional<Place> place = menus_.PlaceAt(point);
    if (!place) return End();
    const MenuLine* line = menus_.MenuAt(place->level).At(place->position);
    if (line && !line->submenu && line->isChoosable()) return Choose(line->id);
    // Reached on a line that can't be chosen or has a submenu. An open popup stays up; a bar with
    // nothing dropped is left.
    if (menus_.IsBar(menus_.deepest())) End();
  }

  // The window whose system menu the first popup is, or whose box is in the bar.
  HWND SystemBoxOwner() const {
    // Under a bar the first popup is at level 1. If none is down, min() falls back to level 0 and
    // keeps the level in range.
    const HMENU menu = menus_.MenuAt(std::min(menus_.IsBar(0) ? 1 : 0, menus_.deepest())).handle;
    for (HWND window : GetState().windows.Handles()) {
      if (Find(window)->systemMenu == menu) return window;
    }
    return {};
  }

  bool IsOnSystemBox(POINT point) const {
    const Window* window = Find(SystemBoxOwner());
    if (!window) return false;
    // In a bar the box is the selected title, so the point has to lie on that title.
    if (menus_.IsBar(0)) return menus_.PlaceAt(point) == Place{0, menus_.MenuAt(0).selected};
    return HitTestFrame(*window, point) == HTSYSMENU;
  }

  void HandleKey(const MSG& message) {
    const bool isInBar = menus_.IsBar(menus_.deepest());
    switch (message.wParam) {
      case VK_MENU:
      case VK_F10:
        // Holding down the key that opened the menu repeats it, which must not close the menu at
        // once.
        if (message.lParam.high() & KF_REPEAT) return;
        GetState().input.isMenuKeyAlone = false;
        return End();
      case VK_ESCAPE: return Escape();
      case VK_RETURN: return Invoke();
      case VK_UP: return isInBar ? static_cast<void>(Descend()) : Step(-1);
      case VK_DOWN: return isInBar ? static_cast<void>(Descend()) : Step(1);
      // Left tries the column before, then closes a popup that hangs from another popup, and last
      // goes along the bar. In a lone first popup StepAlongBar does nothing.
      case VK_LEFT:
        if (!isInBar && StepAcross(-1)) return;
        if (menus_.deepest() > 0 && !menus_.IsBar(menus_.deepest() - 1)) return Escape();
        return StepAlongBar(-1);
      case VK_RIGHT:
        // The order is submenu, next column, next title, and the first that works ends the search.
        if (isInBar || !(Descend() || StepAcross(1))) StepAlongBar(1);
        return;
      // Turns the key into a character message, which comes back through Run and reaches Mnemonic.
      default: TranslateMessage(message);
    }
  }

  // Selects the next line of the deepest menu, going round and passing separators.
  void Step(int direction) {
    const Menu& menu = menus_.MenuAt(menus_.deepest());
    // kNoLine is -1, so a step forward lands on 0. Backward it starts from 0, and with five lines
    // (0 - 1 + 5) % 5 gives 4, the last.
    int position = menu.selected == kNoLine && direction < 0 ? 0 : menu.selected;
    // Bounding the tries ends the search in a menu of separators only, and an empty menu never
    // gets to the modulo.
    for (int tries = 0; tries < menu.count(); ++tries) {
      position = (position + direction + menu.count()) % menu.count();
      if (!menu.lines[position].Has(MF_SEPARATOR)) {
        return menus_.Select({menus_.deepest(), position}, false);
      }
    }
  }

  // In a popup of several columns, selects the line of the next column that lies level with the
  // selected one. False when there is no column that way.
  bool StepAcross(int direction) {
    const Menu& menu = menus_.MenuAt(menus_.deepest());
    if (menu.selected == kNoLine) return false;
    const RECT& from = menu.lines[menu.selected].rect;
    const auto liesBeyond = [&](const RECT& rect) {
      return direction > 0 ? rect.left > from.left : rect.left < from.left;
    };
    // The left edge of the nearest column on that side. Lines of one column share their left edge,
    // so it serves to identify the column.
    std::optional<int> column;
    for (const MenuLine& line : menu.lines) {
      if (!liesBeyond(line.rect)) continue;
      if (!column || std::abs(line.rect.left - from.left) < std::abs(*column - from.left))
        column = line.rect.left;
    }
    if (!column) return false;
    const auto distance = [&](int position) {
      const RECT& rect = menu.lines[position].rect;
      // Twice the distance between the middles of the two lines, which needs no halving. For 16 to
      // 32 against 20 to 40 it is |60 - 48| = 12.
      return std::abs(rect.top + rect.bottom - from.top - from.bottom);
    };
    int nearest = kNoLine;
    for (int position = 0; position < menu.count(); ++position) {
      const MenuLine& line = menu.lines[position];
      if (line.rect.left != *column || line.Has(MF_SEPARATOR)) continue;
      // On a tie the upper line wins.
      if (nearest == kNoLine || distance(position) < distance(nearest)) nearest = position;
    }
    if (nearest == kNoLine) return false;
    menus_.Select({menus_.deepest(), nearest}, false);
    return true;
  }

  void StepAlongBar(int direction) {
    if (!IsOpen() || !menus_.IsBar(0)) return;
    const bool wasDropped = menus_.depth() > 1;
    // With the popups closed the bar is the deepest menu, so Step moves among the titles.
    menus_.CloseFrom(1);
    Step(direction);
    if (wasDropped) Descend();
  }

  // Goes into the submenu of the selected line, if it has one.
  bool Descend() {
    // Once the submenu is open it is the deepest menu, and Step works in it.
    if (!IsOpen() || !menus_.OpenSubmenu(menus_.deepest())) return false;
    Step(1);
    return true;
  }

  void Escape() {
    if (menus_.depth() == 1) return End();
    menus_.CloseFrom(menus_.deepest());
  }

  void Invoke() {
    const MenuLine* line = menus_.SelectedLine(menus_.deepest());
    if (!line) return End();
    // A disabled line leaves the menu open.
    if (!line->isChoosable()) return;
    if (!line->submenu) return Choose(line->id);
    Descend();
  }

  void Choose(uint16_t id) {
    // The outermost menu decides, so a line in a submenu of a system menu also gives
    // WM_SYSCOMMAND. The message is only kept here; Leave posts it.
    choice_ = MSG{owner_, menus_.MenuAt(0).isSystemMenu ? WM_SYSCOMMAND : WM_COMMAND, id};
    End();
  }

  // The positions of the deepest menu's lines that a key stands for, from after the selection.
  std::vector<int> LinesFor(char key) const {
    const Menu& menu = menus_.MenuAt(menus_.deepest());
    std::vector<int> marked;
    std::vector<int> starting;
    for (int step = 1; step <= menu.count(); ++step) {
      const int position = (menu.selected + step) % menu.count();
      const MenuLine& line = menu.lines[position];
      const bool isChildBox = line.ornament == MenuLine::Ornament::kSystemBox;
      const char mnemonic = isChildBox ? '-' : MnemonicOf(line.text);
      if (mnemonic == ToUpper(key)) marked.push_back(position);
      // A line without a marked letter answers to the first character of its text, but such lines
      // count only if no marked letter fits.
      if (!mnemonic && StartsWithIgnoringCase(line.text, {&key, 1})) starting.push_back(position);
    }
    return marked.empty() ? starting : marked;
  }

  // Returns whether the key stood for a line.
  bool Mnemonic(char key) {
    std::vector<int> positions = LinesFor(key);
    if (positions.empty()) {
      const HMENU menu = menus_.MenuAt(menus_.deepest()).handle;
      // The owner may name a line for the character: kChooseLine in the high word, the line's
      // position in the low one. An answer of 0 just beeps.
      const LResult answer =
          SendMessage(owner_, WM_MENUCHAR, static_cast<uint8_t>(key),
                      MakeLong(menus_.IsBar(menus_.deepest()) ? 0 : MF_POPUP, menu));
      if (answer.high() == kCloseMenu) End();
      if (answer.high() == kIgnoreCharacter) MessageBeep();
      if (answer.high() != kChooseLine || !IsOpen()) return false;
      positions = {answer.low()};
    }
    menus_.Select({menus_.deepest(), positions.front()}, false);
    // A key with one line invokes it. With several it only selects the next, so pressing it again
    // goes through them.
    if (positions.size() == 1 && IsOpen()) Invoke();
    return true;
  }

  HWND owner_;
  OpenMenus menus_;
  ScopedValue<MenuLoop*> current_;
  std::optional<MSG> choice_;
  bool isOver_ = false;
  bool isFetching_ = false;
  bool takesRightButton_ = false;
  // A release chooses only after a press or a drag in the menu, not the one that opened it.
  bool isArmed_ = false;
};

namespace {

void OpenSystemMenu(const Window& window, bool byKey) {
  const HMENU menu = GetSystemMenu(window.handle);
  if (!menu) return;
  // The commands are greyed before the menu is shown, to match the window's present state.
  PrepareSystemMenu(window.handle);
  const RECT box = LayOutFrame(window).systemBox.Moved(ScreenRect(window).topLeft());
  MenuLoop(window.handle).TrackPopup(menu, {box.left, box.bottom}, TPM_LEFTALIGN, byKey);
}

}  // namespace

HWND MenuOwner() {
  const MenuLoop* loop = GetState().menuLoop;
  return loop ? loop->owner() : HWND{};
}

bool IsMenuTakingInput() { return GetState().menuLoop && GetState().menuLoop->isFetching(); }

void OpenMenuByMouse(const Window& window, POINT point) {
  // Menu loops do not nest: while one runs, a further request is dropped.
  if (GetState().menuLoop) return;
  if (HitTestFrame(window, point) == HTSYSMENU) return OpenSystemMenu(window, false);
  if (!GetMenu(window.handle)) return;
  for (int position = 0; position < GetMenuItemCount(window.menu); ++position) {
    if (GetMenuItemRect(window.handle, position).Contains(point)) {
      return MenuLoop(window.handle).TrackBarFromPress(point);
    }
  }
}

void OpenMenuByKey(const Window& window, char key) {
  if (GetState().menuLoop) return;
  const Window* holder = &window;
  // Climbs from the given window to the nearest ancestor with a system menu, stopping at a
  // top-level window.
  while (holder && key == '-' && !holder->isTopLevel() && !holder->Has(WS_SYSMENU)) {
    holder = holder->parent;
  }
  // A maximised child goes on to the bar below, where the line of its system box answers to the
  // hyphen.
  if (holder && key == '-' && holder->Has(WS_CHILD | WS_SYSMENU) && !holder->Has(WS_MAXIMIZE)) {
    return OpenSystemMenu(*Hold(holder->handle), true);
  }
  const HeldWindow top = Hold(GetTopLevelWindow(window.handle));
  if (!top || top->Has(WS_DISABLED)) return;
  if (key == ' ') return OpenSystemMenu(*top, true);
  // The count is -1 without a menu and 0 for an empty one; neither opens a loop.
  if (GetMenuItemCount(top->menu) > 0 && !top->Has(WS_MINIMIZE)) {
    MenuLoop(top->handle).TrackBarFromKey(key);
  }
}

}  // namespace user

bool TrackPopupMenu(HMENU menu, uint16_t flags, POINT point, HWND owner) {
  if (!IsMenu(menu) || !IsWindow(owner) || user::GetState().menuLoop) return false;
  user::MenuLoop(owner).TrackPopup(menu, point, flags, false);
  return true;
}

void EndMenu() {
  user::MenuLoop* loop = user::GetState().menuLoop;
  if (!loop) return;
  loop->End();
  // GetMessage would go on waiting and the flag would go unseen. When a handler calls this no
  // message is needed, as Run looks at the flag once the handler returns.
  if (loop->isFetching()) PostMessage({}, WM_NULL);
}

}  // namespace parlotte
