// The gallery, worked by scripts; and the script player itself.

#include <gmock/gmock.h>

#include <sstream>

#include "base/text.h"
#include "drive/player/player.h"
#include "harness/base/test_files.h"
#include "harness/platform/gallery.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"

namespace parlotte {
namespace {

using testing::HasSubstr;

// Returns the report of a failure. Screenshots go to PARLOTTE_SHOTS if that is set.
std::string Failure(std::string_view source,
                    decltype(drive::Settings::program) program = RunGallery) {
  // Null when the variable is unset, and the shots then go to the scratch directory.
  const char* shots = std::getenv("PARLOTTE_SHOTS");
  // The directory is put in by plain text replacement before parsing, so every "shot " in a script
  // is touched, even inside quotes. With PARLOTTE_SHOTS set to "out", "shot box.png" becomes "shot
  // out/box.png". No line is added, so the line numbers in reports stay those of the source.
  const auto script = drive::ParseScript(
      ReplaceAll(source, "shot ", "shot " + (shots ? std::string(shots) + "/" : ScratchPath(""))));
  std::ostringstream out;
  for (const auto run : drive::SplitIntoRuns(script)) {
    // The first run that fails ends the script. What a passing script may have written to the
    // stream is dropped, so an empty result means success.
    if (!Play(run, {.program = program, .scriptPath = "script"}, out)) return out.str();
  }
  return {};
}

TEST(Gallery, DialogIsWorkedByMouse) {
  // The dialog is modal: Gallery is disabled while it is open and enabled again after OK. The file
  // shows what OK wrote, with bars between the choices; the Size that was picked is not among
  // them.
  EXPECT_EQ(Failure(R"(
    menu File Controls
    expect Gallery disabled
    fill Name "Zoë"
    click Fax
    click Urgent
    pick Suva
    expect City is Suva
    pick Peru
    expect Country is Peru lists Fiji Italy Peru
    expect Post unchecked
    click Size at -8 8
    shot controls.png
    click A5
    expect Size is A5
    click OK
    expect no window Order
    expect Gallery enabled active
    expect file C:\GALLERY.TXT is "Zoë|Suva|Peru|fax|urgent"
  )"),
            "");
}

TEST(Gallery, DialogIsWorkedByKeyboard) {
  // The string is raw, so "\t" reaches the player as two characters, and the player must turn it
  // into the Tab that moves the focus to Password. The second order is cancelled, so the file must
  // still be without Bob.
  EXPECT_EQ(Failure(R"(
    press Alt+f c
    expect Name focused
    type "Ann\t"
    expect Password focused
    press Alt+p Down Tab Space Alt+c l Tab Down Shift+Tab
    expect City focused
    press Enter
    expect file C:\GALLERY.TXT is "Ann|Lima|Fiji|fax|urgent"
    press F10 Down Down Enter
    type "Bob"
    press Shift+Tab Enter        # Cancel has the focus, as Delete is disabled.
    expect no window Order
    expect file C:\GALLERY.TXT lacks Bob
  )"),
            "");
}

TEST(Gallery, MenusCascade) {
  // Large is checked by mouse first, so that finding Small checked afterwards proves that the keys
  // went through both menus. Print is disabled, and choosing it leaves the File menu open, which
  // is why Exit can still be read until the Escapes.
  EXPECT_EQ(Failure(R"(
    menu View Zoom
    shot cascade.png
    menu Large
    expect menu View "Zoom" "Large" checked
    expect menu File "Print" disabled
    press Alt Right Down Down Right Enter
    expect menu View "Zoom" "Small" checked
    menu File Print
    shot file-menu.png
    expect text Exit
    press Escape Escape
    expect no text Exit
    menu Help About
    shot box.png
    expect box "Nothing is for sale."
    press Escape
  )"),
            "");
}

TEST(Gallery, DocumentsAreArranged) {
  // The place to which Document 1 was dragged has to survive being minimized. Later, closing the
  // maximized Document 2 must leave Document 1 maximized in its turn, as the frame's title shows.
  EXPECT_EQ(Failure(R"(
    press Ctrl+n Ctrl+n Ctrl+n
    expect "Document 3" focused
    press Ctrl+F6
    expect "Document 2" focused
    menu Window "1 Document 1"
    expect menu Window "1 Document 1" checked
    drag "Document 1" by 300 200
    press Alt+Minus n
    shot documents.png
    double-click "Document 1"
    expect "Document 1" at 300 200 unminimized
    menu Window Tile
    expect "Document 1" at 0 0 size 210 394
    expect text "The text of Document 2"
    double-click "Document 2"
    expect window "Gallery - [Document 2]"
    shot maximized.png
    press Ctrl+F4
    expect window "Gallery - [Document 1]"
    expect menu Window "2 Document 3"
    click "Gallery - [Document 1]" at -12 32
    expect "Document 1" at 0 0 unmaximized
    expect window Gallery
  )"),
            "");
}

TEST(Gallery, CommonDialogsGiveTheirChoices) {
  // The gallery puts each choice into a window's title, where the script can read it: a path, a
  // color or a font's name.
  EXPECT_EQ(Failure(R"(
    write C:\notes\a.txt ""
    menu File Open
    type "notes\n"
    pick a.txt
    shot open.png
    click OK
    expect window C:\notes\a.txt
    menu File "Save As"
    type "b\n"
    expect window C:\notes\b.txt
    menu View Color
    shot color.png
    press Enter
    expect window FFFFFF
    menu View Font
    pick Courier
    shot font.png
    click OK
    expect window Courier
  )"),
            "");
}

TEST(Gallery, ClosingCanBeRefused) {
  // After No the program has to go on running, so that the next attempt to close it can ask again.
  EXPECT_EQ(Failure(R"(
    start First
    menu File New
    close
    expect box "Close the documents?"
    answer No
    double-click First at 10 10
    answer No
    close
    answer Yes
    expect exit
    start Second
    expect window Second
    restart Third
    menu File Exit
    expect exit 0
  )"),
            "");
}

TEST(Player, ReportsTheLineAndTheWindows) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"\nexpect Gallery disabled", "script:2: it is enabled\nGallery \"Gallery\" at 20 20"},
      {"click Nothing", "script:1: nothing on the screen is called \"Nothing\""},
      {"menu File Nothing", "script:1: there is no menu line \"Nothing\""},
      {"menu Help About\nmenu File", "script:2: the box \"A gallery"},
      {"menu Help About", "is unanswered"},
      {"menu File Exit\npress a", "script:2: the program has ended"},
      {"expect exit", "the program has not ended"},
      {"dance", "there is no verb \"dance\""},
      {"expect Gallery active happy", "\"happy\" is not understood"},
  };
  for (const auto& [script, report] : cases) EXPECT_THAT(Failure(script), HasSubstr(report));
}

TEST(Player, ReachesAProgramThatOnlyPolls) {
  // The program dispatches nothing and does not wait. It takes key presses for its own window
  // straight from the queue, so input has to reach it while it spins.
  const auto busy = [](std::span<const std::string>) {
    const HWND window = CreateWindow({.className = "Static", .style = WS_POPUP | WS_VISIBLE});
    while (!PeekMessage(PM_REMOVE, {window, WM_KEYDOWN, WM_KEYDOWN})) continue;
    // Comes back as the exit code that the script expects.
    return 7;
  };
  EXPECT_EQ(Failure("meanwhile press Escape\nexpect exit 7", busy), "");
}

// A box that comes back as soon as it is answered is a box that the user can never leave; one that
// comes back only after other input is not.
TEST(Monkey, FailsOnABoxThatComesBackEveryTimeItIsAnswered) {
  // Filled in by the program and read through the mainWindow setting, so both lambdas hold it by
  // reference.
  HWND main{};
  const auto nagging = [&](std::span<const std::string> arguments) {
    main = CreateWindow({.className = "Static", .style = WS_POPUP | WS_VISIBLE});
    while (IsWindow(main)) {
      MessageBox(main, "Again.", "Nag", MB_OK);
      // With an argument the box returns at once. Without one the queue is emptied first, so that
      // WaitMessage holds the next box back until something new arrives.
      if (!arguments.empty()) continue;
      while (PeekMessage(PM_REMOVE)) continue;
      WaitMessage();
    }
    return 0;
  };
  for (const bool isEndless : {true, false}) {
    std::ostringstream out;
    const drive::Settings settings{
        .program = nagging,
        .arguments = isEndless ? std::vector<std::string>{"-a"} : std::vector<std::string>{},
        .mainWindow = [&] { return main; },
        .scriptPath = "script"};
    const auto script = drive::ParseScript("monkey 1 80\nstop");
    // The result of Play is not looked at, since the text in the stream decides the test.
    for (const auto run : drive::SplitIntoRuns(script)) Play(run, settings, out);
    // One comparison serves both rounds: the complaint must be there for the endless box and
    // absent for the other.
    EXPECT_EQ(out.str().find("the box \"Again.\" comes back every time it is answered") !=
                  std::string::npos,
              isEndless)
        << out.str();
  }
}

}  // namespace
}  // namespace parlotte
