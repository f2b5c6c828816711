// Frames, lines and pictures on forms.
#include <gtest/gtest.h>

#include "harness/base/test_files.h"
#include "harness/runtime/item_windows.h"
#include "harness/services/message_boxes.h"
#include "windows/item_state.h"
#include "windows/pictures/picture_window.h"
#include "windows/shapes/shape_window.h"

namespace parlotte {
namespace {

TEST(Shapes, OverlapAndTakeClicksOnlyWhereTheyShow) {
  ItemWindows app(R"(
    Form Window: frmMain
      Contents
        Picture: picBelow
          Left: 0.0"
          Top: 0.0"
          Width: 2.0"
          Height: 2.0"
          Background Color: Red
        Picture: picRound
          Left: 0.5"
          Top: 0.5"
          Width: 2.0"
          Height: 1.0"
          Corners: Round
          Background Color: Blue
        Line
          Begin X: 0.0"
          Begin Y: 1.0"
          End X: 3.0"
          End Y: 1.0"
          Line Thickness: 3
          Line Color: Green
  )");
  const HWND form = app.Open("frmMain");
  // The click comes before the colour is read, so both halves of the pair describe the form after
  // it. Each call also takes the clicks logged so far, so an expectation below names one click at
  // most.
  const auto probe = [&](POINT point) {
    point = ClientToScreen(form, point);
    app.desktop.Click(point);
    return std::pair(app.desktop.ColorAt(point), app.TakeEvents({VEM_Click}));
  };
  // Names std::string for the second half; from a bare literal std::pair would deduce a character
  // pointer.
  const auto seen = [](COLORREF color, std::string events) { return std::pair(color, events); };
  EXPECT_EQ(probe({100, 70}), seen(RGB(0, 0, 255), "picRound:Click"));
  EXPECT_EQ(probe({41, 49}), seen(RGB(255, 0, 0), "picBelow:Click"));
  EXPECT_EQ(probe({220, 96}), seen(RGB(0, 255, 0), ""));

  // Hiding picRound uncovers what lies under it: at x 100 the red picBelow shows and takes the
  // click, while at x 180 picBelow has already ended and the white form shows.
  WndShowAppWindow(app["picRound"], false);
  EXPECT_EQ(probe({100, 70}), seen(RGB(255, 0, 0), "picBelow:Click"));
  EXPECT_EQ(probe({180, 70}), seen(kRgbWhite, ""));
}

TEST(PictureItems, ShowTheirFileOrSayWhyNot) {
  // The folder drive_c stands for drive C: in the outline's path. The file has to be in place
  // before the form opens and loads it.
  PutFile(ScratchPath("drive_c/dots.bmp"),
          FileContents(SourcePath("fuzz/seeds/bitmap_file/4_bit.bmp")));
  ItemWindows app(R"(
    Form Window: frmMain
      Contents
        Picture: picDots
          Left: 2.0"
          Top: 1.0"
          File Name: C:\dots.bmp
          Fit: Size to Fit
          Picture Transparent Color: White
          Background Color: Blue
        Picture: picOdd
          File Name: a.xyz
        Picture: picMissing
          File Name: a.bmp
  )");
  MessageBoxes boxes;
  const HWND form = app.Open("frmMain");
  const std::vector<std::string> texts = boxes.Take();
  // picDots loads without a box, so three pictures give two texts. The check is fatal because the
  // next lines index both.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "Picture file extension is not supported: a.xyz");
  EXPECT_EQ(texts[1], "Can't load picture file: a.bmp");
  EXPECT_EQ(WndGetPictureKind(app["picMissing"]), PictureKind::kEmpty);

  const RECT inside = WndGetShapeRect(app["picDots"]).Inflated(-4, -4);
  const auto colorAt = [&](POINT point) {
    return app.desktop.ColorAt(ClientToScreen(form, point));
  };
  EXPECT_EQ(colorAt(inside.topLeft()), kRgbBlack);
  // The colour expected here is the item's Background Color, seen through pixels of the
  // transparent white.
  EXPECT_EQ(colorAt(inside.center()), RGB(0, 0, 255));
  EXPECT_EQ(colorAt(inside.bottomRight()), RGB(255, 0, 0));
}

}  // namespace
}  // namespace parlotte
