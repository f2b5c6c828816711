// The built-ins for drags between windows, and for dropped files.
#include <gtest/gtest.h>

#include "harness/runtime/windowed_app.h"

namespace parlotte {
namespace {

// A press on the picture runs its click action, which starts the drag. The list box lies half an
// inch to its right, so that a move between them leaves one and enters the other. The actions
// count what happens in the application's variables, which the tests read afterwards.
class DragBuiltins : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(app.Run()) << app.errors(); }

  void MoveInto(std::string_view name, POINT point) {
    // The mouse moves in screen coordinates, while the tests give points inside a window.
    app.desktop.MoveMouse(ClientToScreen(app[name], point));
  }

  void StartDrag() {
    MoveInto("pic", {7, 8});
    app.desktop.gestures().ButtonDown();
    app.desktop.Pump();
  }

  void LetGo() {
    app.desktop.gestures().ButtonUp();
    app.desktop.Pump();
  }

  void DropFiles(std::vector<std::string> paths) {
    // The mouse goes to the list box first, because the drop happens where it points. Its position
    // is what the action reads back.
    MoveInto("lb", {3, 4});
    app.desktop.host().Enqueue(FilesDropped{std::move(paths)});
    app.desktop.Pump();
  }

  WindowedApp app{R"(
    Variables
      Window Handle: hWnd
      Window Handle: hList
      Number: x
      Number: y
      Number: nDrops
      Number: nEnds
      Number: nFiles
      Boolean: bRefuse
      String: sFiles[*]
    Form Window: frm
      Contents
        Picture: pic
          Left: 0.0"
          Top: 0.0"
          Width: 1.0"
          Height: 1.0"
          Message Actions
            On VEM_Click
              Call VexDragDropStart(hWndItem)
            On VEM_DragEnd
              Set nEnds = nEnds + 1
        List Box: lb
          Left: 1.5"
          Top: 0.0"
          Message Actions
            On VEM_DragEnter
              If bRefuse
                Call VexDragDropDisableDrop()
            On VEM_DragDrop
              Set nDrops = nDrops + 1
            On VEM_DropFiles
              Set nFiles = VexDropFilesQueryFiles(hWndItem, sFiles)
              Call VexDropFilesQueryPoint(hWndItem, x, y)
              Call VexDropFilesQueryPoint(hWndForm, y, x)
  )"};
};

TEST_F(DragBuiltins, FollowADragToItsDrop) {
  StartDrag();
  MoveInto("lb", {3, 4});
  // Each end of the drag has a point in its own window: 7, 8 in the picture and 3, 4 in the list
  // box.
  app.ExpectValues({
      {"VexDragDropGetSource(hWnd, x, y) AND hWnd = frm.pic", "1"},
      {"x * 10 + y", "78"},
      {"Set hList = frm.lb"},
      {"VexDragDropGetTarget(hWnd, x, y) AND hWnd = hList", "1"},
      {"x * 10 + y", "34"},
  });
  LetGo();
  // Without a drag the two queries fail differently. Asking for the source leaves x and y as they
  // were, still 34, while asking for the target clears the handle and both numbers. A drag cannot
  // be started either, as no button is down.
  app.ExpectValues({
      {"nDrops", "1"},
      {"VexDragDropGetSource(hWnd, x, y) OR VexDragDropStop() OR VexDragDropEnableDrop()", "0"},
      {"x * 10 + y", "34"},
      {"VexDragDropGetTarget(hWnd, x, y) OR hWnd != hWndNULL OR x OR y", "0"},
      {"VexDragDropStart(frm.pic)", "0"},
  });
}

TEST_F(DragBuiltins, DropNothingThatIsRefusedOrStopped) {
  // The picture has one cursor for where a drop is possible and one for where it is not, so the
  // cursor tells which state the drag is in.
  app.ExpectValues({
      {"Set bRefuse = TRUE"},
      {"VexCursorSet(frm.pic, CURSOR_Cross, CURSOR_DisableDrop)", "1"},
      {"VexCursorSet(frm.pic, CURSOR_UpArrow, CURSOR_DragDrop)", "1"},
  });
  StartDrag();
  EXPECT_EQ(GetCursor(), LoadCursor(IDC_UPARROW));
  MoveInto("lb", {3, 4});
  EXPECT_EQ(GetCursor(), LoadCursor(IDC_CROSS));
  LetGo();

  StartDrag();
  MoveInto("lb", {3, 4});
  // Entering the list box has refused the drop again, and this call takes that back for the
  // current target. Stopping the drag then keeps the release from dropping, so nDrops stays 0
  // after both drags.
  app.ExpectValues({{"VexDragDropEnableDrop()", "1"}});
  EXPECT_EQ(GetCursor(), LoadCursor(IDC_UPARROW));
  app.ExpectValues({{"VexDragDropStop()", "1"}});
  LetGo();
  app.ExpectValues({{"nDrops", "0"}});
}

TEST_F(DragBuiltins, DragWithAnyButtonUntilItIsLetGoOrCancelled) {
  for (const uint16_t button : {VK_RBUTTON, VK_MBUTTON}) {
    MoveInto("pic", {7, 8});
    app.desktop.gestures().ButtonDown(button);
    app.desktop.Pump();
    // The click action does not start a drag for these buttons, so the test does it while the
    // button is down. Releasing that same button drops.
    app.ExpectValues({{"VexDragDropStart(frm.pic)", "1"}});
    MoveInto("lb", {3, 4});
    app.desktop.gestures().ButtonUp(button);
    app.desktop.Pump();
  }
  app.ExpectValues({{"nDrops * 10 + nEnds", "22"}});

  StartDrag();
  MoveInto("lb", {3, 4});
  // Cancelling gives up the mouse capture and ends the drag without a drop. Letting go afterwards
  // adds nothing: two drops and three ends make 23.
  SendMessage(GetParent(app["pic"]), WM_CANCELMODE);
  EXPECT_FALSE(GetCapture());
  LetGo();
  app.ExpectValues({
      {"nDrops * 10 + nEnds", "23"},
      {"VexDragDropGetSource(hWnd, x, y)", "0"},
  });
}

TEST_F(DragBuiltins, ListDroppedFilesOnlyWhileTheirActionRuns) {
  app.ExpectValues({{"VexDropFilesAcceptFiles(frm.lb, TRUE)", "1"}});
  DropFiles({"/tmp/a.txt", "/tmp/b.txt"});
  // Paths of the host appear on drive H with backslashes. x and y still hold 3 and 4, so the
  // second query in the action, made for the form with the variables swapped, wrote nothing.
  // Outside the action both queries fail.
  app.ExpectValues({
      {"nFiles", "2"},
      {"sFiles[0] || ' ' || sFiles[1]", "H:\\tmp\\a.txt H:\\tmp\\b.txt"},
      {"x * 10 + y", "34"},
      {"VexDropFilesQueryFiles(frm.lb, sFiles) OR VexDropFilesQueryPoint(frm.lb, x, y)", "0"},
      {"VexDropFilesAcceptFiles(frm.lb, FALSE)", "1"},
  });
  DropFiles({"/tmp/c.txt"});
  // The one file dropped now would have set nFiles to 1, so 2 means that the action did not run.
  app.ExpectValues({{"nFiles", "2"}});
}

}  // namespace
}  // namespace parlotte
