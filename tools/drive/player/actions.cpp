// The statements that work the program, all through the mouse and the keyboard.

#include <algorithm>
#include <cstdlib>

#include "drive/player/verbs.h"
#include "platform/controls/controls.h"
#include "platform/kernel/paths.h"
#include "platform/user/dialog.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"

namespace parlotte::drive {
namespace {

POINT ReadPoint(Words& words) {
  const int x = words.Number();
  return {x, words.Number()};
}

std::vector<uint16_t> ReadKeys(Words& words) {
  const std::string names = words.Text();
  const auto keys = ParseKeys(names);
  if (!keys) throw ScriptError(Quoted(names) + " is not a key");
  return *keys;
}

// A window with a caption is taken by that, anything else by its middle.
POINT GripOf(const Target& target) {
  // A target may be just a part of its window, and then the caption is not its own. WS_CAPTION
  // consists of two bits, so both are compared; a window with a plain border has only one of them.
  const bool isCaptioned = target.rect == GetWindowRect(target.window) &&
                           (GetWindowStyle(target.window) & WS_CAPTION) == WS_CAPTION;
  if (!isCaptioned || IsIconic(target.window)) return target.rect.center();
  return {target.rect.center().x, target.rect.top + GetSystemMetrics(SM_CYCAPTION) / 2};
}

// Walks up the stacking order from the target's top-level window and throws if a visible window
// there contains the point, which is in screen coordinates. Overlapping children within one
// top-level window are not looked at.
void RequireUncovered(const Target& target, POINT point) {
  const HWND top = GetTopLevelWindow(target.window);
  for (HWND above = GetWindow(top, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
    if (IsWindowVisible(above) && GetWindowRect(above).Contains(point)) {
      throw ScriptError("it is covered by " + GetClassName(above) + " " +
                        Quoted(GetWindowText(above)));
    }
  }
}

// TARGET, TARGET at X Y, or at X Y. Negative offsets count from a target's right and bottom.
POINT ReadPlace(Words& words, const Stage& stage) {
  // A bare point on the screen has no target, so nothing is checked for covering it.
  if (words.Accept("at")) return ReadPoint(words);
  const Target target = stage.Find(words.Text());
  POINT point = GripOf(target);
  if (words.Accept("at")) {
    const POINT offset = ReadPoint(words);
    // With a target from 10 to 110 across, an x of 5 means 15 and an x of -5 means 105. Each axis
    // picks its edge by its own sign.
    point = offset + POINT{offset.x < 0 ? target.rect.right : target.rect.left,
                           offset.y < 0 ? target.rect.bottom : target.rect.top};
  }
  // Checked last, since an offset may move the point out from under a covering window, or beneath
  // one.
  RequireUncovered(target, point);
  return point;
}

// Holds down the keys after "with" during a gesture.
void WithKeys(Words& words, Stage& stage, const std::function<void()>& gesture) {
  // The keys stand at the end of the statement, so callers must have read their places from the
  // words before this.
  const std::vector<uint16_t> keys =
      words.Accept("with") ? ReadKeys(words) : std::vector<uint16_t>();
  for (uint16_t key : keys) stage.gestures.KeyDown(key);
  gesture();
  for (uint16_t key : keys) stage.gestures.KeyUp(key);
}

// The gesture and the button are template arguments, so that each combination is a plain function
// that fits Action::perform.
template <void (Gestures::*Gesture)(POINT, uint16_t), uint16_t Button>
void Click(Words& words, Stage& stage) {
  const POINT point = ReadPlace(words, stage);
  WithKeys(words, stage, [&] { (stage.gestures.*Gesture)(point, Button); });
}

void Hover(Words& words, Stage& stage) { stage.gestures.MoveTo(ReadPlace(words, stage)); }

void Drag(Words& words, Stage& stage) {
  const POINT from = ReadPlace(words, stage);
  const bool isRelative = words.Accept("by");
  if (!isRelative && !words.Accept("to")) throw ScriptError("a drag goes \"by\" or \"to\"");
  // After "by" the numbers are a distance from the start, and negative ones go left or up. After
  // "to" comes a full place, which is also checked for being covered before the drag begins.
  const POINT to = isRelative ? from + ReadPoint(words) : ReadPlace(words, stage);
  WithKeys(words, stage, [&] { stage.gestures.Drag(from, to); });
}

void Wheel(Words& words, Stage& stage) {
  Hover(words, stage);
  // The script's number changes its sign here: 3 is sent as -3.
  stage.host.Enqueue(WheelTurned{-words.Number()});
}

void Drop(Words& words, Stage& stage) {
  // Everything before the word "on" is a file. A path with no counterpart on the host is still
  // dropped, as an empty one.
  FilesDropped dropped;
  while (!words.Accept("on")) dropped.hostPaths.push_back(HostPath(words.Text()).value_or(""));
  // The pointer has to arrive first, because the event is given only the paths and no position.
  Hover(words, stage);
  stage.host.Enqueue(std::move(dropped));
}

void Type(Words& words, Stage& stage) { stage.gestures.Type(words.Text()); }

void Fill(Words& words, Stage& stage) {
  stage.gestures.Click(ReadPlace(words, stage));
  // These two presses select the whole text, so that typing replaces it.
  stage.gestures.Press({VK_CONTROL, VK_HOME});
  stage.gestures.Press({VK_CONTROL, VK_SHIFT, VK_END});
  const std::string text = words.Text();
  // Typing nothing would leave the selected text in place, so it is deleted explicitly.
  if (text.empty()) stage.gestures.Press({VK_DELETE});
  stage.gestures.Type(text);
}

void Press(Words& words, Stage& stage) {
  while (!words.empty()) stage.gestures.Press(ReadKeys(words));
}

void ChooseFromMenu(Words& words, Stage& stage) {
  for (const std::string& label : words.Rest()) {
    // Each label is a step of its own, since a submenu can be searched only after the click on the
    // line before it has opened it. The step keeps its own copy of the label.
    stage.Then([&stage, label] {
      HWND holder = OpenPopupMenu();
      // With no popup open, the label is looked for in a menu bar.
      std::optional<RECT> line = FindMenuLine(holder ? holder : FindMenuBar(label), label);
      // A line of an outer popup may be chosen while a cascade is open.
      while (!line && IsWindowOfClass(holder = GetWindow(holder, GW_HWNDNEXT), kMenuClass)) {
        line = FindMenuLine(holder, label);
      }
      if (!line) throw ScriptError("there is no menu line " + Quoted(label));
      stage.gestures.Click(line->center());
    });
  }
}

// Gives the first line that matches, counted from 0, or nothing.
std::optional<int> IndexOfLine(HWND list, std::string_view text) {
  const std::vector<std::string> lines = ListLines(list);
  const auto found =
      std::ranges::find_if(lines, [&](const std::string& line) { return Says(line, text); });
  return found != lines.end() ? std::optional<int>(found - lines.begin()) : std::nullopt;
}

void ClickLine(HWND list, int index, Stage& stage) {
  RECT line;
  SendMessage(list, LB_GETITEMRECT, index, &line);
  // A line scrolled out of view cannot be clicked. The list is scrolled to it, and its rectangle,
  // which has moved by that, is asked for again.
  if (!GetClientRect(list).Contains(line.center())) {
    SendMessage(list, LB_SETTOPINDEX, index);
    SendMessage(list, LB_GETITEMRECT, index, &line);
  }
  stage.gestures.Click(ClientToScreen(list, line.center()));
}

void Pick(Words& words, Stage& stage) {
  const std::string text = words.Text();
  const std::vector<HWND> holders =
      words.Accept("in") ? std::vector{stage.Find(words.Text()).window} : VisibleWindows();
  // The first holder whose list has the line is used, and the others are passed over.
  for (HWND holder : holders) {
    const HWND list = ListOf(holder);
    const std::optional<int> index = IndexOfLine(list, text);
    if (!index) continue;
    // A hidden list is that of a closed combo box. A click on the arrow, half a scroll bar's width
    // from the right edge, drops it down, and the line is clicked in a later step.
    if (!IsWindowVisible(list)) {
      const RECT combo = GetWindowRect(holder);
      stage.gestures.Click({combo.right - GetSystemMetrics(SM_CXVSCROLL) / 2, combo.center().y});
    }
    return stage.Then([&stage, list, index] { ClickLine(list, *index, stage); });
  }
  throw ScriptError("no list has a line " + Quoted(text));
}

void Answer(Words& words, Stage& stage) {
  const std::string label = words.Text();
  if (!OpenMessageBox()) throw ScriptError("no box is open");
  for (HWND button : ChildWindows(OpenMessageBox())) {
    // The message is a child window of the box too, and its text could match the label, so it is
    // left out by its id.
    if (GetDlgCtrlID(button) != kMessageBoxTextId && Says(GetWindowText(button), label)) {
      return stage.gestures.Click(GetWindowRect(button).center());
    }
  }
  throw ScriptError("the box has no button " + Quoted(label));
}

// A negative time counts as no pause.
void Wait(Words& words, Stage& stage) { stage.host.EnqueuePause(std::max(0, words.Number())); }

void Resize(Words& words, Stage& stage) {
  const POINT size = ReadPoint(words);
  // Neither side goes below one pixel: 0 by -5 becomes 1 by 1.
  stage.host.Enqueue(ScreenResized{{std::max(1, size.x), std::max(1, size.y)}});
}

void Close(Words&, Stage& stage) { stage.host.Enqueue(CloseRequested{}); }

// What another program of the desktop copies, such as a file manager's list of file URIs, in
// which $PARLOTTE_HOME stands for the home's folder.
void CopyOnDesktop(Words& words, Stage& stage) {
  constexpr std::string_view kHomeWord = "$PARLOTTE_HOME";
  std::string text = words.Text();
  // The name without its "$". The view reaches to the end of the literal, so its data still ends
  // in a null, as getenv() needs. Without the variable the text is copied as it stands.
  const char* home = std::getenv(kHomeWord.substr(1).data());
  for (size_t at = text.find(kHomeWord); home && at != std::string::npos; at = text.find(kHomeWord))
    text.replace(at, kHomeWord.size(), home);
  stage.host.SetClipboardText(text);
}

struct Action {
  std::string_view verb;
  void (*perform)(Words&, Stage&);
  // Whether the verb may be used while a message box waits for its answer.
  bool worksInBox = false;
};

constexpr Action kActions[] = {
    {"click", Click<&Gestures::Click, VK_LBUTTON>},
    {"right-click", Click<&Gestures::Click, VK_RBUTTON>},
    {"middle-click", Click<&Gestures::Click, VK_MBUTTON>},
    {"double-click", Click<&Gestures::DoubleClick, VK_LBUTTON>},
    {"hover", Hover},
    {"drag", Drag},
    {"wheel", Wheel},
    {"drop", Drop},
    {"type", Type},
    {"fill", Fill},
    {"menu", ChooseFromMenu},
    {"pick", Pick},
    {"resize", Resize},
    {"close", Close},
    {"clipboard", CopyOnDesktop},
    {"press", Press, true},
    {"wait", Wait, true},
    {"answer", Answer, true},
};

}  // namespace

// Takes the words by value, so a caller who gets false still has the whole statement to try
// otherwise.
bool TryAction(Words words, Stage& stage) {
  for (const Action& action : kActions) {
    if (!words.Accept(action.verb)) continue;
    if (const HWND box = OpenMessageBox(); box && !action.worksInBox) {
      throw ScriptError("the box " + Quoted(GetDlgItemText(box, kMessageBoxTextId)) +
                        " is unanswered");
    }
    action.perform(words, stage);
    // Checked after the action, as only the action knows how many words it takes.
    words.ExpectEnd();
    return true;
  }
  return false;
}

}  // namespace parlotte::drive
