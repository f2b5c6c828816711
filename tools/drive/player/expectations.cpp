// The statements that look at the running program.

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "base/code_page.h"
#include "base/format.h"
#include "drive/player/verbs.h"
#include "platform/controls/controls.h"
#include "platform/gdi/surface.h"
#include "platform/user/clipboard.h"
#include "platform/user/dialog.h"
#include "platform/user/menu.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"

namespace parlotte::drive {
namespace {

// Throws the ScriptError by which a failed expectation ends its statement. The message is built
// before the call, even when the check passes, so whatever it quotes must be readable in both
// cases.
void Require(bool isMet, const std::string& otherwise) {
  if (!isMet) throw ScriptError(otherwise);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// The text is fetched before the box is known to exist, because the "no" form quotes it when it
// fails. With "no", the words after "box" stay unread. Otherwise the wanted text need only be a
// part of the box's text.
void ExpectBox(Words& words, bool isWanted) {
  const HWND box = OpenMessageBox();
  const std::string text = GetDlgItemText(box, kMessageBoxTextId);
  if (!isWanted) return Require(!box, "a box says " + Quoted(text));
  Require(box, "no box is open");
  Require(Contains(text, words.Text()), "the box says " + Quoted(text));
}

// Each further quoted label goes one submenu deeper: "File" "Recent" "a.txt" looks up the last in
// the submenu of the second. The loop stops at the first label not found, leaving later ones
// unread, so "missing" can only speak of the last label and its parents must exist.
void ExpectMenuLine(Words& words) {
  std::string label = words.Text();
  const HWND popup = OpenPopupMenu();
  HMENU menu = popup ? GetPopupWindowMenu(popup) : GetMenu(FindMenuBar(label));
  std::optional<int> position = MenuPosition(menu, label);
  while (position && words.NextIsQuoted()) {
    menu = GetSubMenu(menu, *position);
    label = words.Text();
    position = MenuPosition(menu, label);
  }
  if (words.Accept("missing")) return Require(!position, "there is a line " + Quoted(label));
  Require(position.has_value(), "there is no menu line " + Quoted(label));

  const uint16_t state = *GetMenuState(menu, *position, MF_BYPOSITION);
  // As the user sees it: only a grayed line is drawn gray. A line that is merely disabled looks as
  // usual, and a menu that tracks its own choices (the editor's property menu) takes it.
  const bool isEnabled = !(state & MF_GRAYED);
  // These words are tried once each and in this order, so "enabled checked" tests both, while
  // "checked enabled" leaves "enabled" over for the ExpectEnd in TryExpectation.
  if (words.Accept("enabled")) Require(isEnabled, "the line is disabled");
  if (words.Accept("disabled")) Require(!isEnabled, "the line is enabled");
  if (words.Accept("checked")) Require(state & MF_CHECKED, "the line is not checked");
  if (words.Accept("unchecked")) Require(!(state & MF_CHECKED), "the line is checked");
}

// A list box shows its selected line.
std::string ShownText(HWND window) {
  if (ListOf(window) != window) return GetWindowText(window);
  std::string line;
  SendMessage(window, LB_GETTEXT, SendMessage(window, LB_GETCURSEL).low(), &line);
  return line;
}

// Two separate statements fix the order in which the numbers are read; as arguments of one call
// they could be read either way round.
void ExpectPair(Words& words, int first, int second) {
  const int wantedFirst = words.Number();
  const int wantedSecond = words.Number();
  Require(first == wantedFirst && second == wantedSecond, Format("it is %d %d", first, second));
}

// Takes all the remaining words, so no other property can follow. Number and order of the lines
// must match too.
void ExpectLines(Words& words, HWND window) {
  const std::vector<std::string> lines = ListLines(ListOf(window));
  std::string listed;
  for (const std::string& line : lines) listed += " " + Quoted(line);
  Require(words.Rest() == lines, "it lists" + (lines.empty() ? " nothing" : listed));
}

// One row serves two words: `name` demands that `holds` is true, `opposite` that it is false, and
// each is the other's failure message.
struct State {
  std::string_view name;
  std::string_view opposite;
  bool (*holds)(HWND window);
};

// A window counts as focused when the focus is in a window inside it, but as active only when it
// is itself the active window.
constexpr State kStates[] = {
    {"enabled", "disabled", IsWindowEnabled},
    {"visible", "hidden", IsWindowVisible},
    {"checked", "unchecked", [](HWND window) { return bool(SendMessage(window, BM_GETCHECK)); }},
    {"focused", "unfocused",
     [](HWND window) { return window == GetFocus() || IsChild(window, GetFocus()); }},
    {"active", "inactive", [](HWND window) { return window == GetActiveWindow(); }},
    {"maximized", "unmaximized", IsZoomed},
    {"minimized", "unminimized", IsIconic},
};

// Handles one property and returns; Expect calls it again while words are left.
void ExpectProperty(Words& words, const Target& target) {
  const HWND window = target.window;
  if (words.Accept("is"))
    return Require(ShownText(window) == words.Text(), "it is " + Quoted(ShownText(window)));
  if (words.Accept("contains")) {
    return Require(Contains(ShownText(window), words.Text()), "it is " + Quoted(ShownText(window)));
  }
  if (words.Accept("lists")) return ExpectLines(words, window);
  if (words.Accept("size")) return ExpectPair(words, target.rect.width(), target.rect.height());
  if (words.Accept("at")) {
    // A target may be only a part of its window. A whole window is placed within its parent, a
    // part within the window's client area: with that area's corner at 100 50 on the screen, a
    // part at 110 80 is "at 10 30".
    const bool isWholeWindow = target.rect == GetWindowRect(window);
    const RECT rect =
        isWholeWindow ? GetWindowRectInParent(window) : ScreenToClient(window, target.rect);
    return ExpectPair(words, rect.left, rect.top);
  }
  for (const State& state : kStates) {
    if (words.Accept(state.name))
      return Require(state.holds(window), "it is " + std::string(state.opposite));
    if (words.Accept(state.opposite))
      return Require(!state.holds(window), "it is " + std::string(state.name));
  }
  // A word is still left here, so this rejects an unknown property. Without it the loop in Expect
  // would never end.
  words.ExpectEnd();
}

void Expect(Words& words, const Stage& stage) {
  const bool isWanted = !words.Accept("no");
  if (words.Accept("box")) return ExpectBox(words, isWanted);
  if (words.Accept("text")) {
    const std::string text = words.Text();
    return Require(IsTextShown(text) == isWanted,
                   Quoted(text) + (isWanted ? " is not shown" : " is shown"));
  }
  if (words.Accept("window")) {
    const std::string name = words.Text();
    // A window that exists but is hidden counts as absent.
    const auto found = FindWindowTarget(name, stage.settings.findItem);
    return Require((found && IsWindowVisible(found->window)) == isWanted,
                   (isWanted ? "there is no window " : "there is a window ") + Quoted(name));
  }
  Require(isWanted, "only a box, a text or a window can follow \"no\"");
  Require(!words.Accept("exit"), "the program has not ended");
  if (words.Accept("menu")) return ExpectMenuLine(words);
  if (words.Accept("clipboard")) {
    // A clipboard without text compares as an empty one.
    const std::string text = GetClipboardText().value_or("");
    return Require(text == words.Text(), "the clipboard holds " + Quoted(text));
  }
  // The target is found once, so all properties of a statement are checked against the same
  // rectangle.
  const Target target = words.Accept("focus") ? Target{GetFocus(), GetWindowRect(GetFocus())}
                                              : stage.Find(words.Text());
  while (!words.empty()) ExpectProperty(words, target);
}

// A relative path lies in the script's output folder, whatever directory the program has moved to.
void SaveShot(Words& words, const Stage& stage) {
  const std::string path =
      std::filesystem::path(stage.settings.outputDirectory) / AnsiToUtf8(words.Text());
  Require(WritePng(Screen(), path), "cannot write " + path);
  stage.out << "saved " << path << "\n";
}

}  // namespace

// Takes its own copy of the words, so a caller that gets false still has them whole. It claims
// whatever starts with "expect", so "expect file" has to be offered to TryFileStatement first.
bool TryExpectation(Words words, Stage& stage) {
  if (words.Accept("expect")) {
    Expect(words, stage);
  } else if (words.Accept("tree")) {
    stage.out << AnsiToUtf8(DescribeWindows());
  } else if (words.Accept("shot")) {
    SaveShot(words, stage);
  } else {
    return false;
  }
  words.ExpectEnd();
  return true;
}

}  // namespace parlotte::drive
