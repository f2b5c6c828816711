// The life of windows: the order of messages, handlers that misbehave, and the window tree.

#include "harness/platform/desktop_test.h"
#include "platform/gdi/objects.h"
#include "platform/user/mdi.h"

namespace parlotte {
namespace {

using testing::ElementsAre;
using Windows = DesktopTest;

// A filter for Probes::Take, which returns the recorded messages named in it and starts the record
// afresh.
constexpr std::string_view kBirth = "NCCREATE NCCALCSIZE CREATE SIZE MOVE SHOWWINDOW PARENTNOTIFY";
constexpr std::string_view kActivity = "NCACTIVATE ACTIVATE SETFOCUS KILLFOCUS";

TEST_F(Windows, CreationSendsItsMessagesInOrder) {
  const HWND form = probes.MakeTop("f");
  // A top-level window is shown before it hears of its size and place. A child, below, hears of
  // them first, and is shown after its parent has been notified.
  EXPECT_EQ(probes.Take(kBirth), "f:NCCREATE f:NCCALCSIZE f:CREATE f:SHOWWINDOW f:SIZE f:MOVE");
  const HWND first = probes.MakeChild("c", form);
  EXPECT_EQ(probes.Take(kBirth),
            "c:NCCREATE c:NCCALCSIZE c:CREATE c:SIZE c:MOVE f:PARENTNOTIFY c:SHOWWINDOW");
  const HWND second = probes.MakeChild("d", form);
  // A new child goes behind its older siblings, so the list is in the order of creation.
  EXPECT_THAT(ChildWindows(form), ElementsAre(first, second));
}

TEST_F(Windows, SizeLimitsAreAskedBeforeNcCreate) {
  // Get returns null unless the message carries that structure, so the handler need not look at
  // the message's number. The width found in CREATESTRUCT is kept as the control's id, where the
  // test can read it later.
  RegisterClass({"Limited", [](HWND window, Message message, WParam wParam, LParam lParam) {
                   if (auto* info = lParam.Get<MINMAXINFO>()) info->ptMaxTrackSize = {200, 100};
                   if (auto* create = lParam.Get<CREATESTRUCT>()) SetDlgCtrlID(window, create->cx);
                   return DefWindowProc(window, message, wParam, lParam);
                 }});
  // 500 was asked for and the limit is 200, so 200 must already stand in CREATESTRUCT. The class
  // is found although its name is written in other letter case.
  EXPECT_EQ(GetDlgCtrlID(CreateWindow({.className = "LIMITED", .cx = 500, .cy = 500})), 200);
}

TEST_F(Windows, ARefusedWindowTakesItsChildrenWithIt) {
  // The two messages refuse with different values: WM_NCCREATE with 0, WM_CREATE with -1.
  for (const auto& refusal : {std::pair{WM_NCCREATE, 0}, {WM_CREATE, -1}}) {
    HWND child{};
    const auto refuse = [&](HWND window, Message message, WParam,
                            LParam) -> std::optional<LResult> {
      if (message != refusal.first) return std::nullopt;
      // The child is made while its parent is still being created, so the refusal has a child to
      // clean up.
      child = probes.MakeChild("c", window);
      return refusal.second;
    };
    EXPECT_FALSE(probes.MakeTop("f", {}, refuse));
    EXPECT_TRUE(child && !IsWindow(child));
    EXPECT_EQ(probes.Take("NCDESTROY"), "c:NCDESTROY f:NCDESTROY");
  }
}

TEST_F(Windows, ActivationComesBeforeFocus) {
  const HWND field = probes.MakeChild("c", probes.MakeTop("a"));
  probes.MakeTop("b");
  // Discards what the making of the windows recorded.
  probes.Take(kActivity);
  SetFocus(field);
  // The focus takes two steps: activation gives it to the top-level window a, which then loses it
  // to the child c.
  EXPECT_EQ(probes.Take(kActivity),
            "b:NCACTIVATE b:ACTIVATE a:NCACTIVATE a:ACTIVATE b:KILLFOCUS a:SETFOCUS a:KILLFOCUS "
            "c:SETFOCUS");
  // Activation also brings the window to the front, ahead of b, which was made later.
  EXPECT_EQ(TopLevelWindows().front(), GetParent(field));
}

TEST_F(Windows, AHandlersChoiceOfFocusStands) {
  const HWND form = probes.MakeTop("f");
  const HWND first = probes.MakeChild("a", form);
  const HWND second = probes.MakeChild("b", form);
  // The focus is taken back once by the window that loses it and once by the window that gets it.
  for (const auto& [window, message] : {std::pair{first, WM_KILLFOCUS}, {second, WM_SETFOCUS}}) {
    SetFocus(first);
    Probes::SetHandler(window, On(message, [&](HWND) { SetFocus(first); }));
    SetFocus(second);
    EXPECT_EQ(GetFocus(), first);
    // Without this the first window's handler would still act in the second round and hide what
    // the second window's handler does.
    Probes::SetHandler(window, {});
  }
}

// An MDI child that sends the focus back where it came from stays inactive, and is not asked again.
TEST_F(Windows, AnMdiChildThatRefusesTheFocusIsNotMadeActive) {
  // Static, because the window procedure is a lambda without captures and could not reach locals.
  static HWND refusing{}, other{};
  static int refusals = 0;
  RegisterClass({"Refusing", [](HWND window, Message message, WParam wParam, LParam lParam) {
                   constexpr int kEnough = 50;  // Ends the exchange, should it never end.
                   // While the first child is being created, refusing is still null, so the focus
                   // it gets then is not sent back.
                   if (message == WM_SETFOCUS && window == refusing && ++refusals < kEnough) {
                     SetFocus(other);
                   }
                   return DefMDIChildProc(window, message, wParam, lParam);
                 }});
  const HWND frame = probes.MakeTop("f");
  CLIENTCREATESTRUCT setup{};
  const HWND client = CreateWindow({.className = kMdiClientClass,
                                    .style = WS_CHILD | WS_VISIBLE,
                                    .parent = frame,
                                    .param = &setup});
  const auto open = [&](std::string_view title) {
    MDICREATESTRUCT create{"Refusing", title};
    return HWND{SendMessage(client, WM_MDICREATE, 0, &create).low()};
  };
  refusing = open("refusing");
  other = open("other");
  SetFocus(other);
  // Forgets refusals from the setting up; the one call below is what is counted.
  refusals = 0;
  SetFocus(refusing);
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(GetFocus(), other);
  EXPECT_EQ(HWND{SendMessage(client, WM_MDIGETACTIVE).low()}, other);
}

TEST_F(Windows, DestructionGoesFromOwnedWindowsToParentsToChildren) {
  const HWND other = probes.MakeTop("x");
  const HWND form = probes.MakeTop("f");
  const HWND child = probes.MakeChild("c", form);
  probes.Make("o", WS_POPUP | WS_VISIBLE, {}, form);
  // While the parent handles WM_DESTROY its children are still there and still attached.
  Probes::SetHandler(form, On(WM_DESTROY, [&](HWND) { EXPECT_EQ(GetParent(child), form); }));
  DestroyWindow(form);
  // DESTROY travels from parent to child, NCDESTROY from child to parent. The owned window is
  // finished with both before its owner hears of either.
  EXPECT_EQ(probes.Take("DESTROY NCDESTROY"),
            "o:DESTROY o:NCDESTROY f:DESTROY c:DESTROY c:NCDESTROY f:NCDESTROY");
  EXPECT_EQ(GetFocus(), other);
}

// Lives a window's life once for every message in it, doing some mischief on that message.
void Disturb(Probes& probes, TestDesktop& desktop, const std::function<void(HWND)>& mischief) {
  // Stands to the right of the form and outlives every round, so it is the one window that may
  // remain, or have the focus, at the end.
  const HWND bystander = probes.MakeTop("x", {600, 100, 800, 300});
  // The number of messages is not known beforehand, so each round counts them anew. If round 3
  // sees three messages, victim becomes 4 and the loop ends. The count starts at 1 merely to let
  // the first round in.
  for (int victim = 1, count = 1; victim <= count; ++victim) {
    count = 0;
    // Form and child share the handler and the count, so the mischief strikes each of them in
    // turn.
    const auto handler = [&](HWND window, Message, WParam, LParam) -> std::optional<LResult> {
      if (++count == victim) mischief(window);
      return std::nullopt;
    };
    HWND form{};
    const std::function<void()> life[] = {
        [&] {
          // If creation throws, the assignment does not happen: form stays null and the later
          // steps run with a null handle.
          form = probes.MakeTop("f", {100, 100, 500, 400}, handler);
        },
        [&] {
          SetFocus(probes.MakeChild("c", form, {0, 0, 50, 50}, handler));
        },
        [&] {
          desktop.Click(POINT{120, 140});
        },
        [&] {
          desktop.Drag({300, 110}, {320, 130});
        },
        [&] { SetActiveWindow(bystander); },
        [&] { ShowWindow(form, SW_MINIMIZE); },
        [&] { ShowWindow(form, SW_RESTORE); },
        [&] { DestroyWindow(form); },
        [&] { desktop.Pump(); },
    };
    for (const auto& step : life) {
      // Each step has its own try, so a throw cuts short that step alone and DestroyWindow still
      // gets its turn. Only an int is caught; another exception would fail the test.
      try {
        step();
      } catch (int) {
      }
    }
    // Whatever was disturbed, the round must leave no window, focus, capture or GDI object behind.
    // The number printed tells which message was the victim.
    ASSERT_THAT(DescendantWindows(GetDesktopWindow()), ElementsAre(bystander)) << victim;
    ASSERT_TRUE(!GetFocus() || GetFocus() == bystander) << victim;
    ASSERT_FALSE(GetCapture()) << victim;
    ASSERT_EQ(CountGdiObjects(), 0) << victim;
  }
}

TEST_F(Windows, AnyHandlerMayDestroyItsWindow) { Disturb(probes, desktop, DestroyWindow); }

TEST_F(Windows, AnyHandlerMayDestroyItsParent) {
  // When the child is the victim, its parent goes while the child is still handling a message.
  Disturb(probes, desktop, [](HWND window) { DestroyWindow(GetTopLevelWindow(window)); });
}

TEST_F(Windows, AnyHandlerMayThrow) {
  Disturb(probes, desktop, [](HWND) { throw 1; });
}

TEST_F(Windows, StaleHandlesAndMadeUpPointersFail) {
  const HWND stale = probes.MakeTop("gone");
  DestroyWindow(stale);
  const HWND form = probes.MakeTop("f");
  // Each call must return zero or null; a single success makes the whole expression true.
  EXPECT_FALSE(IsWindow(stale) || SendMessage(stale, WM_GETTEXTLENGTH) ||
               PostMessage(stale, WM_USER) || SetFocus(stale) || GetDC(stale) ||
               MoveWindow(stale, {}) || probes.MakeChild("c", stale));

  RECT wrongType;
  for (Message message :
       {WM_SETTEXT, WM_GETTEXT, WM_NCCREATE, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED}) {
    // A made-up address and a pointer to another type must both be turned down, and the text "f"
    // must outlast the WM_SETTEXT attempts.
    EXPECT_EQ(SendMessage(form, message, 10, 0x12345678), 0);
    EXPECT_EQ(SendMessage(form, message, 10, &wrongType), 0);
  }
  EXPECT_EQ(GetWindowText(form), "f");
  // A posted message is read later, when the text pointed to may be gone, so posting it is
  // refused.
  EXPECT_FALSE(PostMessage(form, WM_SETTEXT, 0, "dangling"));
}

TEST_F(Windows, ATokenLeadsBackToItsPointerOnlyWhileItLives) {
  RECT rect;
  uint32_t number = 0;
  {
    // The token's life ends with this block, and its number must then no longer resolve to a
    // pointer.
    const MessageToken token(&rect);
    number = token.number();
    EXPECT_EQ(MessageToken::Resolve(number).Get<RECT>(), &rect);
    // A plain number keeps its value.
    EXPECT_EQ(MessageToken(42).number(), 42u);
  }
  EXPECT_FALSE(MessageToken::Resolve(number).isPointer());
}

TEST_F(Windows, OwnedWindowsStayAboveTheirOwnerAndMinimiseWithIt) {
  const HWND owner = probes.MakeTop("owner");
  const HWND tool = probes.Make("tool", WS_POPUP | WS_VISIBLE, {0, 0, 50, 50}, owner);
  const HWND other = probes.MakeTop("other");
  BringWindowToTop(owner);
  EXPECT_THAT(TopLevelWindows(), ElementsAre(tool, owner, other));
  // Asks for the very bottom, yet the order must not change: an owned window cannot go below its
  // owner.
  SetWindowPos(tool, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_THAT(TopLevelWindows(), ElementsAre(tool, owner, other));

  // Maximized before it is minimized, so that restoring must bring back the maximized state and
  // not the normal size. The normal rectangle has to survive both.
  ShowWindow(owner, SW_MAXIMIZE);
  ShowWindow(owner, SW_MINIMIZE);
  EXPECT_FALSE(IsWindowVisible(tool));
  EXPECT_EQ(GetActiveWindow(), other);
  ShowWindow(owner, SW_RESTORE);
  EXPECT_TRUE(IsWindowVisible(tool) && IsZoomed(owner) && GetFocus() == owner);
  EXPECT_EQ(GetWindowPlacement(owner).rcNormalPosition, (RECT{100, 100, 500, 400}));
}

TEST_F(Windows, ABatchIsInPlaceBeforeAnyWindowHearsOfIt) {
  const HWND form = probes.MakeTop("f");
  const HWND second = probes.MakeChild("b", form);
  int seen = 0;
  // The handler also runs during creation; the value that counts is the one from the batch.
  const HWND first = probes.MakeChild(
      "a", form, {}, On(WM_MOVE, [&](HWND) { seen = GetWindowRectInParent(second).left; }));
  WindowPosBatch batch;
  // The first window is moved first. If it were told at once, it would still find the second at
  // its old place instead of at 70.
  for (HWND window : {first, second})
    batch.DeferWindowPos(window, {}, 70, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  batch.Apply();
  EXPECT_EQ(seen, 70);
}

}  // namespace
}  // namespace parlotte
