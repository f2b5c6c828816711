// The monkey: makes up statements at random from what is on the screen, and carries them out.

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "base/format.h"
#include "drive/player/dice.h"
#include "drive/player/verbs.h"
#include "platform/controls/edit.h"
#include "platform/kernel/paths.h"
#include "platform/user/attachment.h"
#include "platform/user/dialog.h"
#include "platform/user/menu.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"

namespace parlotte::drive {
namespace {

constexpr std::string_view kKeys[] = {
    "Enter", "Enter", "Escape", "Tab",      "Tab",  "Space", "Backspace", "Delete", "Insert",
    "Home",  "End",   "PageUp", "PageDown", "Left", "Right", "Up",        "Down",   "Down",
    "F1",    "F2",    "F3",     "F4",       "F6",   "F10",   "Minus",     "Alt",    "a",
    "c",     "f",     "n",      "o",        "s",    "v",     "w",         "x",      "z"};
constexpr std::string_view kModifiers[] = {"Shift", "Ctrl", "Alt", "Ctrl+Shift"};
constexpr std::string_view kTexts[] = {
    "a",
    "e",
    "Fig",
    "0",
    "1",
    "7",
    "-3",
    "2.5",
    "40",
    "32767",
    "&",
    "'",
    "%s",
    "a\\b",
    "*",
    "#,0",
    "1/31/94",
    "Ångström",
    "99999999999",
    "two words",
    "The quick brown fox jumps over the lazy dog, and the dog does not mind at all."};

// How far inside and outside a window's edge its borders and sizing handles lie.
constexpr int kEdgeReach = 3;
constexpr int kShortDrag = 24;
constexpr int kLongDrag = 400;
constexpr int kMostNotches = 5;
constexpr int kLongestWait = 3000;
constexpr int kMostEscapes = 10;  // Some dialogs cannot be cancelled.
constexpr int kMostMovesToTidy = 100;
// Of one box, each as soon as it has gone. An application may well ask the same thing for each of
// a few items in turn, but not for ever.
constexpr int kMostComebacks = 20;

std::string At(POINT point) { return Format("at %ld %ld", point.x, point.y); }

std::vector<HWND> Buttons(HWND box) {
  std::vector<HWND> buttons = ChildWindows(box);
  std::erase_if(buttons, [](HWND child) { return !IsWindowOfClass(child, "Button"); });
  return buttons;
}

std::string Answer(HWND button) { return "answer " + Quoted(GetWindowText(button)); }

// Makes up the moves.
class Whims {
 public:
  explicit Whims(int seed) : dice_(seed) {}

  std::string Next() {
    if (const HWND box = OpenMessageBox()) {
      return dice_.OneIn(4) ? Press() : Answer(dice_.Pick(Buttons(box)));
    }
    if (const HWND popup = OpenPopupMenu(); popup && !dice_.OneIn(4)) {
      return ClickMenuLine(popup, GetPopupWindowMenu(popup));
    }
    static constexpr std::string (Whims::*kMoves[])() = {
        &Whims::Click,       &Whims::Click,      &Whims::Click, &Whims::Click, &Whims::Click,
        &Whims::DoubleClick, &Whims::RightClick, &Whims::Drag,  &Whims::Drag,  &Whims::Drag,
        &Whims::Press,       &Whims::Press,      &Whims::Press, &Whims::Press, &Whims::Type,
        &Whims::Erase,       &Whims::OpenMenu,   &Whims::Idle};
    return (this->*dice_.Pick(kMoves))();
  }

 private:
  std::string Click() { return Gesture("click"); }
  std::string DoubleClick() { return Gesture("double-click"); }
  std::string RightClick() { return Gesture("right-click"); }

  std::string Drag() {
    const int reach = dice_.OneIn(3) ? kLongDrag : kShortDrag;
    const POINT way = PointIn({-reach, -reach, reach, reach});
    return Gesture("drag", Format(" by %ld %ld", way.x, way.y));
  }

  std::string Press() {
    const std::string modifier = dice_.OneIn(3) ? std::string(dice_.Pick(kModifiers)) + "+" : "";
    return Format("press %s%s", modifier, dice_.Pick(kKeys));
  }

  std::string Type() { return "type " + Quoted(dice_.Pick(kTexts)); }

  std::string Erase() { return "press End Shift+Home Delete"; }

  std::string OpenMenu() {
    std::vector<HWND> windows = UsableWindows();
    std::erase_if(windows, [](HWND window) { return GetMenuItemCount(GetMenu(window)) <= 0; });
    if (windows.empty()) return Click();
    const HWND window = dice_.Pick(windows);
    return ClickMenuLine(window, GetMenu(window));
  }

  std::string Idle() {
    if (dice_.OneIn(2)) return Format("wait %d", dice_.Between(0, kLongestWait));
    const std::string place = At(Place());
    return Format("wheel %s %d", place, dice_.Between(-kMostNotches, kMostNotches));
  }

  std::string ClickMenuLine(HWND window, HMENU menu) {
    const int position = dice_.Between(0, GetMenuItemCount(menu) - 1);
    return "click " + At(GetMenuItemRect(window, position).center());
  }

  std::string Gesture(std::string_view verb, std::string_view rest = "") {
    std::string move = Format("%s %s%s", verb, At(Place()), rest);
    if (dice_.OneIn(5)) move.append(" with ").append(dice_.Pick(kModifiers));
    return move;
  }

  static std::vector<HWND> UsableWindows() {
    std::vector<HWND> windows = VisibleWindows();
    std::erase_if(windows, [](HWND window) { return !IsWindowEnabled(GetTopLevelWindow(window)); });
    return windows;
  }

  // Small windows are aimed at as often as large ones, and the active window's the most.
  POINT Place() {
    std::vector<HWND> windows = UsableWindows();
    if (dice_.OneIn(2)) {
      std::erase_if(windows,
                    [](HWND each) { return GetTopLevelWindow(each) != GetActiveWindow(); });
    }
    const RECT rect = GetWindowRect(windows.empty() ? GetDesktopWindow() : dice_.Pick(windows));
    POINT point = PointIn(rect);
    if (dice_.OneIn(6)) point.x = NearEither(rect.left, rect.right);
    if (dice_.OneIn(6)) point.y = NearEither(rect.top, rect.bottom);
    return point;
  }

  POINT PointIn(const RECT& rect) {
    return {dice_.Between(rect.left, rect.right - 1), dice_.Between(rect.top, rect.bottom - 1)};
  }

  int NearEither(int first, int second) {
    const int edge = dice_.OneIn(2) ? first : second;
    return dice_.Between(edge - kEdgeReach, edge + kEdgeReach);
  }

  Dice dice_;
};

// Marks a box that has been seen, so that one that comes back in its place is told from it.
struct SeenBox {};

// Fails when a box comes back as soon as it is answered, again and again: the user could never
// leave it.
class BoxWatch {
 public:
  // Looks at the screen before each move.
  void Look() {
    const HWND box = OpenMessageBox();
    if (!box) {
      comebacks_ = 0;
      lastText_.reset();
      return;
    }
    if (WindowAttachment<SeenBox>(box)) return;  // Still the same box.
    AttachToWindow<SeenBox>(box);
    const std::string text = GetDlgItemText(box, kMessageBoxTextId);
    comebacks_ = text == lastText_ ? comebacks_ + 1 : 0;
    if (comebacks_ > kMostComebacks) {
      throw ScriptError("the box " + Quoted(text) + " comes back every time it is answered");
    }
    lastText_ = text;
  }

 private:
  std::optional<std::string> lastText_;
  int comebacks_ = 0;
};

// Keeps a window from being closed, and remembers how it was.
struct Guard {
  static LResult Procedure(HWND window, Message message, WParam wParam, LParam lParam) {
    if (message == WM_CLOSE) return 0;
    return CallWindowProc(WindowAttachment<Guard>(window)->procedure, window, message, wParam,
                          lParam);
  }

  static void Mount(HWND window) {
    *AttachToWindow<Guard>(window) = {SetWindowProc(window, Procedure), GetWindowRect(window)};
  }

  static void Dismiss(HWND window) {
    SetWindowProc(window, WindowAttachment<Guard>(window)->procedure);
  }

  static void PutBack(HWND window) {
    ShowWindow(window, SW_RESTORE);
    MoveWindow(window, WindowAttachment<Guard>(window)->rect);
    BringWindowToTop(window);
  }

  WNDPROC procedure;
  RECT rect;
};

class Monkey {
 public:
  Monkey(Stage& stage, int seed, int moves, bool isAloud)
      : stage_(stage), whims_(seed), movesLeft_(moves), isAloud_(isAloud) {
    HideHostDrive();
    Guard::Mount(mainWindow_);
  }

  // Makes one move; false when there are none left.
  bool operator()() {
    boxWatch_.Look();
    const std::optional<std::string> move = movesLeft_-- > 0 ? whims_.Next() : TidyingMove();
    if (!move) {
      Guard::Dismiss(mainWindow_);
      return false;
    }
    if (isAloud_) stage_.out << *move << std::endl;
    TryAction(Words(ParseScript(*move).front()), stage_);
    return true;
  }

 private:
  // Backs out of boxes, menus and dialogs, until the main window can be used.
  std::optional<std::string> TidyingMove() {
    if (++tidyingMoves_ > kMostMovesToTidy) throw ScriptError("the monkey finds no way back");
    // A menu opened over a box may cover its buttons.
    if (OpenPopupMenu() || GetCapture()) return "press Escape";
    const HWND box = OpenMessageBox();
    const bool wasRefused = std::exchange(hasAnswered_, static_cast<bool>(box));
    if (box) return Answer(Buttons(box).front());
    // A field that refuses its text keeps the focus; a user empties it and backs out.
    if (wasRefused && HasPendingEdit()) return "press End Shift+Home Delete Escape";
    if (!IsWindowEnabled(mainWindow_)) {
      return tidyingMoves_ < kMostEscapes ? "press Escape" : "press Tab Enter";
    }
    if (!std::exchange(isBack_, true)) {
      Guard::PutBack(mainWindow_);
      return "press Escape";
    }
    // An edit of the main window is finished as a user would, by going into it and moving on, so
    // that what it asks is answered here and not left to the next statement. A field that the
    // focus can leave without keeping its text is given Enter instead.
    if (HasPendingEdit()) return std::exchange(hasTabbedOut_, true) ? "press Enter" : "press Tab";
    if (const HWND field = FindPendingEdit()) return "click " + At(GetWindowRect(field).center());
    return std::nullopt;
  }

  // Holds text that it has not yet been asked to keep.
  static bool IsPendingEdit(HWND window) {
    const bool isField = SendMessage(window, WM_GETDLGCODE).low() & DLGC_HASSETSEL;
    return isField && static_cast<bool>(SendMessage(window, EM_GETMODIFY));
  }

  static bool HasPendingEdit() { return IsPendingEdit(GetFocus()); }

  HWND FindPendingEdit() const {
    for (HWND window : DescendantWindows(mainWindow_)) {
      if (IsWindowVisible(window) && IsWindowEnabled(window) && IsPendingEdit(window)) {
        return window;
      }
    }
    return {};
  }

  Stage& stage_;
  const HWND mainWindow_ = stage_.settings.mainWindow();
  Whims whims_;
  BoxWatch boxWatch_;
  int movesLeft_;
  int tidyingMoves_ = 0;
  bool hasAnswered_ = false;
  bool hasTabbedOut_ = false;
  bool isBack_ = false;
  bool isAloud_;
};

}  // namespace

bool TryMonkey(Words words, Stage& stage) {
  if (!words.Accept("monkey")) return false;
  if (!stage.settings.mainWindow) throw ScriptError("the monkey needs a main window");
  const int seed = words.Number();
  const int moves = words.Number();
  const bool isAloud = words.Accept("aloud");
  words.ExpectEnd();
  stage.monkey = Monkey(stage, seed, moves, isAloud);
  return true;
}

}  // namespace parlotte::drive
