// The built-ins for pictures and cursors, and the one that lets the user choose a colour.
#include <gtest/gtest.h>

#include "harness/base/test_files.h"
#include "harness/runtime/windowed_app.h"
#include "platform/dialogs/color_dialog.h"
#include "windows/pictures/ole_objects.h"
#include "windows/pictures/picture.h"

namespace parlotte {
namespace {

// The compiler looks for the files of the resources.
struct SampleImages {
  SampleImages() {
    for (const std::string name : {"crate.bmp", "star.ico"}) {
      PutFile(ScratchPath("drive_c/" + name), FileContents(SourcePath("samples/" + name)));
    }
    // The type word of its directory makes the star a cursor, whatever the file's name.
    std::string cursor = FileContents(SourcePath("samples/star.ico"));
    // The type is a little-endian word, 1 for icons and 2 for cursors, so changing its low byte is
    // enough.
    cursor[2] = 2;
    // The same cursor bytes go under both extensions: hand.ico must be refused as a picture, while
    // hand.cur must load as a cursor.
    for (const char* name : {"hand.cur", "hand.ico"})
      PutFile(ScratchPath("drive_c/") + name, cursor);
  }
};

// SampleImages is a base class and not a member because bases are constructed before members: the
// image files have to exist before app compiles the resources that name them.
class ImageBuiltins : public testing::Test, private SampleImages {
 protected:
  void SetUp() override { ASSERT_TRUE(app.Run()) << app.errors(); }

  // Goes to the corner of the screen first, so that the second move is a real one even if the
  // mouse was already over the window. Without a move the window would not be asked for its cursor
  // again.
  HCURSOR CursorOver(std::string_view name) {
    app.desktop.MoveMouse({});
    app.desktop.MoveMouse(GetWindowRect(app[name]).center());
    return GetCursor();
  }

  // The red background of pic lets FitThePictureAndShowItAtOnce tell bare window from picture. The
  // pushbutton can hold a picture too, while the data field is there to be refused.
  WindowedApp app{R"(
    Resources
      Bitmap: crate
        File Name: crate.bmp
      Icon: star
        File Name: star.ico
      Cursor: wand
        File Name: star.ico
    Variables
      Number: n
      String: s
      String: sVerbs[*]
      File Handle: file
    Form Window: frm
      Contents
        Picture: pic
          Left: 0.0"
          Top: 0.0"
          Width: 2.0"
          Height: 1.0"
          Background Color: Red
        Pushbutton: pb
          Left: 0.0"
          Top: 1.2"
        Data Field: df
          Left: 2.2"
          Top: 0.0"
  )"};
};

TEST_F(ImageBuiltins, LoadPicturesFromEachSource) {
  using enum PictureKind;
  struct Case {
    std::string_view call;
    std::string_view result;
    PictureKind kind;
  };
  // The rows build on each other, as kind is what pic holds after the call. A refused call leaves
  // the picture alone, so 'notes.txt' still shows the bitmap of the row before. An empty string in
  // bitmap format counts as success and clears the picture, but in format 4 it is refused. The
  // last row joins two calls with OR, so its 0 means that both were refused.
  for (const auto& [call, result, kind] : std::initializer_list<Case>{
           {"VexPicSetFile(frm.pic, 'crate.bmp')", "1", kBitmap},
           {"VexPicSetFile(frm.pic, 'notes.txt')", "0", kBitmap},
           {"VexPicSet(frm.pic, star, PIC_FormatObject)", "0", kBitmap},
           {"VexPicSet(frm.pic, wand, 0)", "0", kBitmap},
           {"VexPicSet(frm.pic, star, 0)", "1", kIcon},
           {"VexPicSet(frm.pic, crate, PIC_FormatIcon)", "0", kIcon},
           {"VexPicSetString(frm.pic, 4, '')", "0", kIcon},
           {"VexPicSetString(frm.pic, PIC_FormatBitmap, '')", "1", kEmpty},
           {"VexPicSet(frm.pic, crate, PIC_FormatBitmap)", "1", kBitmap},
           {"VexPicClear(frm.pic)", "1", kEmpty},
           {"VexPicSetFile(frm.pic, 'hand.ico')", "0", kEmpty},
           {"VexPicSetString(frm.pic, PIC_FormatBitmap, 'no bitmap')", "0", kEmpty},
           {"VexPicSetFile(frm.df, '') OR VexPicSet(frm.df, crate, 0)", "0", kEmpty},
       }) {
    EXPECT_EQ(app.Evaluate(call), result) << call;
    EXPECT_EQ(WndGetPictureKind(app["pic"]), kind) << call;
  }
}

TEST_F(ImageBuiltins, CarryABitmapInAString) {
  // The 2166 bytes match a bitmap file of 64 by 64 pixels with 16 colours: 14 + 40 for the
  // headers, 64 for the colours and 2048 for the pixels. The refusals differ: format 0 leaves s as
  // it was, since the button is filled from it afterwards, whereas PIC_FormatIcon empties it, down
  // to a buffer of one byte for the terminator.
  app.ExpectValues({
      {"VexPicSet(frm.pic, crate, 0)", "1"},
      {"VexPicGetString(frm.pic, PIC_FormatBitmap, s)", "2166"},
      {"VexPicGetString(frm.pic, 0, s)", "0"},
      {"VexPicSetString(frm.pb, PIC_FormatBitmap, s)", "1"},
      {"VexPicGetString(frm.pic, PIC_FormatIcon, s)", "0"},
      {"VexStrGetBufferLength(s)", "1"},
  });
  // Equal pixels show that the button got the bitmap itself; the result 1 alone would also come
  // from an empty string.
  EXPECT_EQ(WndFindPicture(app["pb"])->image.pixels, WndFindPicture(app["pic"])->image.pixels);
}

TEST_F(ImageBuiltins, DescribeTheObjectOfAPicture) {
  const ObjClient client = ObjRegisterClient("test", {});
  WndSetOleClient(client);
  // The picture starts as a bitmap, is read out in object format and set again from that string,
  // and only then has a description. The last argument limits the characters: 3 cuts "Picture" to
  // "Pic", and the result is the length after the cut.
  app.ExpectValues({
      {"VexPicSet(frm.pic, crate, 0)", "1"},
      {"VexPicGetDescription(frm.pic, s, 100)", "0"},  // A bitmap is no object.
      {"VexPicGetString(frm.pic, PIC_FormatObject, s)", "2194"},
      {"VexPicSetString(frm.pic, PIC_FormatObject, s)", "1"},
      {"VexPicGetDescription(frm.pic, s, 100)", "7"},
      {"s", "Picture"},
      {"VexPicGetDescription(frm.pic, s, 3)", "3"},
      {"s", "Pic"},
      {"VexPicGetDescription(frm.pic, s, 0)", "0"},
      {"VexPicGetDescription(frm.pb, s, 100)", "0"},
  });
  // The windows let go of the client before it is unregistered, so that they never hold a handle
  // that is no longer valid.
  WndSetOleClient(ObjClient::kNone);
  ObjUnregisterClient(client);
}

TEST_F(ImageBuiltins, PackageAFileAsTheObjectOfAPicture) {
  const ObjClient client = ObjRegisterClient("test", {});
  WndSetOleClient(client);
  PutFile(ScratchPath("drive_c/note.xyz"), "kept inside");
  app.ExpectValues({
      {"VexOLEFileInsert(frm.pb, 'note.xyz') OR VexOLEFileInsert(frm.pic, 'none.xyz')", "0"},
      {"VexOLEFileInsert(frm.pic, 'note.xyz')", "1"},
      {"VexPicGetDescription(frm.pic, s, 100)", "14"},
      {"s", "Package Object"},
      // No program edits such a file, so the package has no verb to run.
      {"VexOLEGetVerbs(frm.pic, sVerbs)", "0"},
      {"VexOLEDoVerb(frm.pic, 'Edit') OR VexOLEDoVerb(frm.pb, '')", "0"},
  });
  // The file changes after it was inserted, so finding the old words in the object proves that it
  // carries a copy and not a link.
  PutFile(ScratchPath("drive_c/note.xyz"), "changed");
  const ByteVector stored = ObjGetObjectBytes(WndGetPictureObject(app["pic"]));
  EXPECT_NE(std::string(stored.begin(), stored.end()).find("kept inside"), std::string::npos);
  WndSetOleClient(ObjClient::kNone);
  ObjUnregisterClient(client);
}

TEST_F(ImageBuiltins, FitThePictureAndShowItAtOnce) {
  const RECT room = GetWindowRect(app["pic"]);  // 160 by 96 pixels; the crate has 64 by 64.
  // Looks at one point on the middle line, the given distance right of the centre; any colour but
  // the red background counts as picture.
  const auto covers = [&](int right) {
    app.desktop.Pump();
    return app.desktop.ColorAt(room.center() + POINT{right, 0}) != RGB(255, 0, 0);
  };
  app.ExpectValues({{"VexPicSet(frm.pic, crate, 0)", "1"}});
  // The second value is half the width of the fitted picture in pixels. Scaling to 50 percent
  // makes 64 into 32, so 16; the best fit is bound by the height, 96 / 64 = 1.5, so 96 wide and
  // 48; filling the window takes all 160, so 80.
  for (const auto& [fit, reach] :
       {std::pair{"PIC_FitScale, 50, 100", 16}, std::pair{"PIC_FitBestFit, 0, 0", 48},
        std::pair{"PIC_FitSizeToFit, 0, 0", 80}}) {
    EXPECT_EQ(app.Evaluate("VexPicSetFit(frm.pic, " + std::string(fit) + ")"), "1");
    EXPECT_TRUE(covers(reach - 6)) << fit;
    // At 70 pixels only the picture that fills the window, with its reach of 80, still covers the
    // point.
    EXPECT_EQ(covers(70), reach > 70) << fit;
  }
  app.ExpectValues({{"VexPicSetFit(frm.df, PIC_FitBestFit, 0, 0)", "0"}});

  // The picture is told the mode by its own message, as it keeps it.
  for (const auto& [fit, mode] : {std::pair{"PIC_FitSizeToFit", "2"},
                                  {"PIC_FitBestFit", "4"},
                                  {"PIC_FitScale", "1"},
                                  {"9", "0"},
                                  {"0", "0"}}) {
    EXPECT_EQ(app.Evaluate("VexPicSetFit(frm.pic, " + std::string(fit) + ", 100, 100)"), "1");
    // The numbers read back are not in the order of the cases, and the unknown mode 9 is accepted
    // but reads back as 0.
    EXPECT_EQ(app.Evaluate("VexSendMsg(frm.pic, 1576, 0, 0)"), mode) << fit;
  }
  EXPECT_TRUE(covers(70)) << "any other mode stretches";
}

TEST_F(ImageBuiltins, GiveAWindowItsCursor) {
  const HCURSOR standard = CursorOver("df");
  // The mouse still rests over df, so the wait cursor must appear without another move, and the
  // refused calls after it must leave it in place. The last row reads the bytes of star.ico into s
  // for VexCursorSetString below.
  app.ExpectValues({
      {"VexCursorSet(frm.df, CURSOR_Icon, CURSOR_Window)", "1"},
      {"VexCursorSet(frm.df, CURSOR_Wait, CURSOR_Window)", "1"},
      {"VexCursorSet(frm.df, star, CURSOR_Window)", "0"},
      {"VexCursorSet(frm.df, wand, 4)", "0"},
      {"VexCursorSetFile(frm.df, 'crate.bmp', CURSOR_Window)", "0"},
      {"VexCursorSetString(frm.df, '', CURSOR_Window)", "0"},
      {"VexFileOpen(file, 'star.ico', OF_Read | OF_Binary) AND VexFileRead(file, s, 999)", "1"},
  });
  EXPECT_EQ(GetCursor(), LoadCursor(IDC_WAIT));

  for (const char* call : {"VexCursorSet(frm.df, wand, CURSOR_Window)",
                           "VexCursorSetFile(frm.df, 'star.ico', CURSOR_Window)",
                           "VexCursorSetFile(frm.df, 'hand.cur', CURSOR_Window)",
                           "VexCursorSetString(frm.df, s, CURSOR_Window)"}) {
    // Clearing first keeps the cursor of the previous case from passing for that of the next.
    app.ExpectValues({{"VexCursorClear(frm.df, CURSOR_Window)", "1"}});
    EXPECT_EQ(CursorOver("df"), standard);
    app.ExpectValues({{call, "1"}});
    EXPECT_NE(CursorOver("df"), standard) << call;
  }
}

TEST_F(ImageBuiltins, ReceiveAColourUnlessTheUserCancels) {
  SetFocus(app["df"]);
  // The keys are queued beforehand because the call returns only when the dialog closes. Red is
  // the low byte of a colour, so 1, 2, 3 gives 0x030201.
  app.desktop.Later([&] { app.desktop.Type("1\t2\t3\n"); });
  app.ExpectValues({{"VexDlgChooseColor(frm, n)", "1"}, {"n = 0x030201", "1"}});
  app.desktop.Later([&] { app.desktop.Press("Escape"); });
  app.ExpectValues({{"VexDlgChooseColor(frm, n)", "0"}, {"n = 0x030201", "1"}});
  EXPECT_EQ(GetFocus(), app["df"]);
}

TEST_F(ImageBuiltins, OfferAGreyRampAsCustomColours) {
  // Each step along the ramp takes 0x10 from every channel: entry 15 is 255 - 15 * 16 = 15, or
  // 0x0F.
  for (const auto& [index, test] :
       {std::pair{0, "n = 0xFFFFFF"}, {1, "n = 0xEFEFEF"}, {15, "n = 0x0F0F0F"}}) {
    app.desktop.Later([&] {
      app.desktop.Click(GetDlgItem(GetActiveWindow(), kFirstCustomColorId + index));
      app.desktop.Press("Enter");
    });
    app.ExpectValues({{"VexDlgChooseColor(frm, n)", "1"}, {test, "1"}});
  }
}

}  // namespace
}  // namespace parlotte
