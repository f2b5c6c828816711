// Controls of a library of VBX-style controls: the gallery's gauge, hosted on a form, with its
// saved properties, its events as messages, and the built-ins that reach it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "harness/base/test_files.h"
#include "harness/runtime/windowed_app.h"
#include "outline/item_data.h"
#include "outline/item_text.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "platform/gdi/color.h"
#include "platform/keys.h"
#include "platform/user/user.h"
#include "windows/create/creation.h"
#include "windows/vbx/property_text.h"
#include "windows/vbx/vbx_events.h"
#include "windows/vbx/vbx_host.h"

namespace parlotte {
namespace {

using testing::HasSubstr;
using testing::Not;

// Where a .VBX name finds its library, and a file that is no library at all.
struct GaugeLibrary {
  // Puts the files in place in a constructor because a base class is built before the fixture's
  // members: the libraries are there before app is. The name GAUGE.VBX leads to gauge.so in the
  // system directory, and bogus.so holds plain text so that loading it fails although the file
  // exists.
  GaugeLibrary() {
    PutFile(ScratchPath("drive_c/WINDOWS/SYSTEM/gauge.so"), FileContents(GAUGE_LIBRARY));
    PutFile(ScratchPath("drive_c/WINDOWS/SYSTEM/bogus.so"), "not a library");
    PutFile(ScratchPath("drive_c/crate.bmp"), FileContents(SourcePath("samples/crate.bmp")));
  }
};

// These are positions in the gauge's list of properties, and the same numbers open the lines of a
// saved text: "7", a tab and "0.25" is the scale. Tests also use 8, the picture, directly.
constexpr int kScale = 7;
constexpr int kCaption = 0;
constexpr int kValue = 1;
constexpr int kBarColor = 4;
constexpr int kBackColor = 5;

// The private base comes before app in the order of construction, which is what makes the library
// files available to it.
class VbxControls : public testing::Test, private GaugeLibrary {
 protected:
  // The run-only file keeps the constant's value, and its entry in the list.
  void SetUp() override {
    // Events are marked by their distance from kVbxFirstEventMessage, so the constant 1100 has to
    // be turned into an offset. This happens before Run, so the application starts with the event
    // already known.
    ASSERT_TRUE(WndMarkVbxEvent("FullTank", 1100 - kVbxFirstEventMessage, true));
    ASSERT_TRUE(app.Run()) << app.errors();
  }

  // Finds the control through the window that the name stands for at this moment. A reference got
  // earlier belongs to the earlier window, so it must be fetched again after the item has been
  // given a new one. A window that hosts no such control throws, which fails the test at once.
  VbxControl& Control(std::string_view name) {
    VbxControl* control = WndVbxControlOf(app[name]);
    if (!control) throw std::runtime_error("no control");
    return *control;
  }

  // Clicks the tank this far from its left edge.
  void ClickTank(int x) {
    // The click is given in screen coordinates, halfway down the tank, so x alone decides where on
    // the gauge it falls.
    const RECT tank = GetWindowRect(app["ccTank"]);
    app.desktop.Click({tank.left + x, tank.top + tank.height() / 2});
  }

  // The two good controls spell library and class in different cases, to show that case does not
  // matter there. In the VBX_MouseDown handler, parameter 2 is the horizontal position; numbers 4
  // and -1 lie outside the parameter list, and bPast would become TRUE if either of them were
  // answered.
  WindowedApp app{R"(
    Constants
      User
        Number: VBX_FullTank = 1100
    Variables
      String: s
      Number: n
      Number: nClicks
      Number: nX
      Boolean: bPast
    Form Window: frm
      Contents
        Custom Control: ccTank
          DLL Name: GAUGE.VBX
          MS Windows Class Name: Gauge
          Title: Tank
          Left: 0.1"
          Top: 0.1"
          Width: 3.0"
          Height: 0.6"
          Message Actions
            On VEM_Click
              Set nClicks = nClicks + 1
            On VBX_MouseDown
              Call VexVBXGetNumParam( hWndItem, VBX_MouseDown, lParam, nX, 2 )
              Set bPast = VexVBXGetNumParam( hWndItem, VBX_MouseDown, lParam, n, 4 ) OR VexVBXGetNumParam( hWndItem, VBX_MouseDown, lParam, n, -1 )
            On VBX_FullTank
              Set s = 'the longer constant'
            On VEM_CustControlCmd
              Set s = 'custom'
        Custom Control: ccOther
          DLL Name: gauge.vbx
          MS Windows Class Name: GAUGE
          Top: 1.0"
        Custom Control: ccBogus
          DLL Name: bogus.vbx
          MS Windows Class Name: Gauge
        Data Field: df
  )"};
};

TEST_F(VbxControls, AreHostedOnlyFromAControlLibraryThatHasTheirClass) {
  EXPECT_TRUE(WndIsVbxControl(app["ccTank"]));
  EXPECT_TRUE(WndIsVbxControl(app["ccOther"]));
  EXPECT_EQ(GetWindowText(app["ccTank"]), "Tank");
  for (std::string_view name : {"ccBogus", "df"}) {
    EXPECT_FALSE(WndIsVbxControl(app[name])) << name;
  }
  EXPECT_EQ(GetClassName(app["ccBogus"]), "Corvat:DefaultCustControl");
  EXPECT_EQ(WndLoadVbxFile("bogus.vbx").error, LoadError::kNotALibrary);
  EXPECT_EQ(WndLoadVbxFile("absent.vbx").error, LoadError::kFileNotFound);
}

TEST_F(VbxControls, SaveTheirPropertiesAsTextAndKeepTheFractionOfAReal) {
  // The values are chosen for what could be lost on the way: a fraction, a negative number, and a
  // colour whose high bit says that the rest, 5, is the index of a system colour.
  VbxControl& tank = Control("ccTank");
  ASSERT_TRUE(WndVbxSetFromText(tank, kScale, 0, "0.25"));
  ASSERT_TRUE(WndVbxSetFromText(tank, kValue, 0, "-3"));
  ASSERT_TRUE(WndVbxSetFromText(tank, kBackColor, 0, "2147483653"));  // The window colour.
  const ByteVector text = WndBuildVbxPropertyText(tank);
  // The text has NUL characters inside it, so lengths are given explicitly here and below; without
  // them a literal would end at its first NUL. In "\0000\t" the first three digits are the NUL and
  // the last 0 is the property's number.
  const std::string_view chars(reinterpret_cast<const char*>(text.data()), text.size());
  EXPECT_TRUE(chars.starts_with(std::string_view("VER_104\0Gauge\0", 14)));
  EXPECT_THAT(chars, HasSubstr(std::string_view("\0000\tTank\0", 8)));
  // Whole numbers are saved unsigned: -3 becomes 4294967296 - 3 = 4294967293. Reading the text
  // back into the other control must turn it into -3 again.
  EXPECT_THAT(chars, HasSubstr(std::string_view("\0001\t4294967293\0", 14)));
  EXPECT_THAT(chars, HasSubstr(std::string_view("\0005\t2147483653\0", 14)));
  EXPECT_THAT(chars, HasSubstr(std::string_view("\0007\t0.25\0", 8)));
  EXPECT_THAT(chars, Not(HasSubstr("\t(None)")));  // No picture, so no line for it.
  EXPECT_THAT(chars, Not(HasSubstr("18\t")));      // ListCount is never saved.

  VbxControl& other = Control("ccOther");
  WndApplyVbxPropertyText(text, other);
  EXPECT_EQ(other.Get(kCaption).text, "Tank");
  EXPECT_EQ(other.Get(kValue).number, -3);
  EXPECT_EQ(other.Get(kScale).real, 0.25);
  // The saved text keeps the system colour's index, while the value read from the control is the
  // actual colour it stands for.
  EXPECT_EQ(static_cast<COLORREF>(other.Get(kBackColor).number), GetSysColor(COLOR_WINDOW));
}

// The gauge offers its own popup for the bar's colour only; each line's value sets the property.
TEST_F(VbxControls, OfferTheirOwnPopupForAProperty) {
  VbxControl& tank = Control("ccTank");
  const std::vector<VbxChoice> choices = tank.PopupChoices(kBarColor);
  ASSERT_EQ(choices.size(), 4u);
  EXPECT_EQ(choices[1].text, "Green");
  // Besides properties without a popup, the numbers -1 and 99 lie outside the list and must give
  // no choices either.
  for (const int property : {kValue, kBackColor, -1, 99}) {
    EXPECT_TRUE(tank.PopupChoices(property).empty()) << property;
  }
  ASSERT_TRUE(WndVbxSetFromText(tank, kBarColor, 0, choices[1].value));
  EXPECT_EQ(tank.Get(kBarColor).number, RGB(0, 128, 0));
  // Choice 1 is a plain colour and can be compared directly. Choice 3 stores a reference to a
  // system colour, which has to be resolved before it equals the highlight colour.
  ASSERT_TRUE(WndVbxSetFromText(tank, kBarColor, 0, choices[3].value));
  EXPECT_EQ(VbxResolveColor(static_cast<uint32_t>(tank.Get(kBarColor).number)),
            GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(VbxControls, ApplyOnlyTheLinesOfASavedTextThatTheyCanUse) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    std::string_view caption;
    int32_t value;
  };
  // A saved text is the version, the class, the number of lines, and then lines of a property
  // number, a tab and a value, with a NUL after each part. Another version or class makes the
  // whole text pass unused. The literals need the s suffix, since it keeps the characters after a
  // NUL. A last line with no NUL at its end, as in "Cut", still counts.
  for (const auto& [text, caption, value] : std::initializer_list<Case>{
           {"VER_103\0Gauge\0001\0000\tOld\0"s, "", 0},
           {"VER_104\0Dial\0001\0000\tOld\0"s, "", 0},
           // More lines promised than there are: the text ends the reading.
           {"VER_104\0Gauge\00050\0000\tShort\0"s, "Short", 0},
           {"VER_104\0Gauge\00050\0000\tCut"s, "Cut", 0},
           // Properties that the class lacks, values that do not fit, and a picture of a kind
           // that cannot be loaded, are passed over.
           {"VER_104\0Gauge\0006\000999\tNo\0-1\tNo\0001\t70000\0008\tC:\\crate.gif\0"
            "abc\0001\t12\0"s,
            "", 12},
       }) {
    VbxControl& other = Control("ccOther");
    // The cases share one control, so without the reset a caption such as "Cut" would remain and
    // spoil the next case, which expects an empty one.
    other.ResetValues();
    WndApplyVbxPropertyText(ByteVector(text.begin(), text.end()), other);
    EXPECT_EQ(other.Get(kCaption).text, caption) << text;
    EXPECT_EQ(other.Get(kValue).number, value) << text;
    EXPECT_FALSE(other.Get(8).picture) << text;
  }
}

TEST_F(VbxControls, SendTheirEventsAsTheApplicationsMessages) {
  // One click brings both VEM_Click and VBX_MouseDown. The position arrives as 50, the distance
  // clicked from the left edge, and s stays empty because the tank is not full yet.
  ClickTank(50);
  app.ExpectValues({{"nClicks", "1"}, {"nX", "50"}, {"bPast", "0"}, {"s", ""}});
  // Full has no constant of its own, and VBX_FullTank is not one for it.
  ClickTank(GetClientRect(app["ccTank"]).width() - 2);
  app.ExpectValues({{"nClicks", "2"}, {"s", "custom"}});

  // Names are matched whatever their case, as "dblclick" shows. Events with a counterpart among
  // the ordinary messages get that one, others a VBX message, and an event with no constant, such
  // as DragDrop, the general VEM_CustControlCmd. FullTank has its number from SetUp.
  for (const auto& [event, message] : std::initializer_list<std::pair<std::string_view, int>>{
           {"Click", VEM_Click},
           {"dblclick", VEM_DoubleClick},
           {"Change", VEM_AnyEdit},
           {"KeyPress", VBX_KeyPress},
           {"MouseUp", VBX_MouseUp},
           {"DragDrop", VEM_CustControlCmd},
           {"FullTank", 1100},
       }) {
    EXPECT_EQ(WndVbxEventMessage(event), message) << event;
  }
}

TEST_F(VbxControls, GetAndLoseConstantsForTheEventsThatAreMarked) {
  // The message is the first event number plus the offset: 1024 + 7 = 1031.
  ASSERT_TRUE(WndMarkVbxEvent("Full", 7, true));
  EXPECT_EQ(WndVbxEventMessage("Full"), 1031);
  EXPECT_TRUE(WndHasVbxEventConstant("full"));
  EXPECT_THAT(WndVbxEventList(), testing::Contains("VBX_Full = 1031"));

  // Taking the mark away sends the event back to the general message, and the list again holds
  // just the entry that SetUp made. The test thereby also leaves no mark of its own behind.
  ASSERT_TRUE(WndMarkVbxEvent("Full", 7, false));
  EXPECT_FALSE(WndHasVbxEventConstant("Full"));
  EXPECT_EQ(WndVbxEventMessage("Full"), VEM_CustControlCmd);
  EXPECT_THAT(WndVbxEventList(), testing::ElementsAre("VBX_FullTank = 1100"));
}

TEST_F(VbxControls, HearNoKeysAndNoMouseWhileTheirFormIsDesigned) {
  // The live control is tried first: the same key moves its value to 10, so the 0 found later in
  // the designed one is due to design mode and not to a key that does nothing.
  SendMessage(app["ccTank"], WM_KEYDOWN, VK_RIGHT);
  EXPECT_EQ(Control("ccTank").Get(kValue).number, 10);
  const HWND live = app["ccTank"];

  const HWND design =
      WndCreateItemWindow(OutApplicationSlot(), app.ItemNamed("frm"), {}, WindowMode::kDesign);
  ASSERT_TRUE(design);
  const HWND designed = app["ccTank"];
  // From here the item's name leads to the window on the design form, so the control is looked up
  // afresh below.
  ASSERT_NE(designed, live);
  VbxControl& control = Control("ccTank");
  SendMessage(designed, WM_KEYDOWN, VK_RIGHT);
  SendMessage(designed, WM_SETFOCUS);
  EXPECT_EQ(control.Get(kValue).number, 0);
  // HTTRANSPARENT passes the mouse on to the window underneath, which lets the designer handle
  // clicks on the control.
  EXPECT_EQ(SendMessage(control.window(), WM_NCHITTEST, 0, POINT{2, 2}).number(), HTTRANSPARENT);
  DestroyWindow(design);
}

TEST_F(VbxControls, AnswerTheBuiltinsAndTellTheirErrors) {
  // The log starts empty, so its final contents are just what the gauge writes while the channel
  // is open. The value 40 is set before that and does not appear; 60 does.
  PutFile(ScratchPath("drive_c/log.txt"), "");
  // Errors are asked for directly after the call that failed, once for a value out of range and
  // once for an unknown property. Index 7 does no harm to a property that is no array. Adding at
  // position 1 fails in an empty list; 'Low' at 0 then pushes 'High' to 1, leaving positions 0 and
  // 1, so removing 2 fails. A channel number can be opened once until it is closed. For a window
  // that is no such control, the receiving string keeps its value.
  app.ExpectValues({
      {"VexVBXSetProp(frm.ccTank, 'Value', '40', 0)", "1"},
      {"VexVBXGetProp(frm.ccTank, s, 'value', 7) AND s = '40'", "1"},
      {"VexVBXSetProp(frm.ccTank, 'Style', '7', 0)", "0"},
      {"VexVBXGetError(frm.ccTank, n) AND n = VBXErr_PropVal", "1"},
      {"VexVBXSetProp(frm.ccTank, 'Weight', '1', 0)", "0"},
      {"VexVBXGetError(frm.ccTank, n) AND n = VBXErr_PropNone", "1"},
      {"VexVBXSetProp(frm.ccTank, 'Scale', '0.5', 0) AND VexVBXGetProp(frm.ccTank, s, 'Scale', 0)",
       "1"},
      {"s", "0.500000"},
      {"VexVBXGetProp(frm.ccTank, s, 'Picture', 0) AND s = 'PICTURE'", "1"},
      {"VexVBXAddItem(frm.ccTank, 'Low', 1)", "0"},
      {"VexVBXAddItem(frm.ccTank, 'High', 0) AND VexVBXAddItem(frm.ccTank, 'Low', 0)", "1"},
      {"VexVBXGetProp(frm.ccTank, s, 'List', 1) AND s = 'High'", "1"},
      {"VexVBXGetProp(frm.ccTank, s, 'List', 16)", "0"},
      {"VexVBXRemoveItem(frm.ccTank, 2)", "0"},
      {"VexVBXRemoveItem(frm.ccTank, 0) AND VexVBXGetProp(frm.ccTank, s, 'ListCount', 0)", "1"},
      {"s", "1"},
      {"VexVBXOpenChannel(frm.ccTank, 'C:\\log.txt', 3)", "1"},
      {"VexVBXOpenChannel(frm.ccTank, 'C:\\log.txt', 3)", "0"},
      {"VexVBXSetProp(frm.ccTank, 'Value', '60', 0)", "1"},
      {"VexVBXCloseChannel(frm.ccTank, 3)", "1"},
      {"VexVBXCloseChannel(frm.ccTank, 3)", "0"},
      {"VexVBXRefresh(frm.ccTank)", "1"},
      // A source without a picture leaves the target as it was.
      {"VexVBXSetPicture(frm.ccOther, 'Picture', 0, frm.ccTank, 'Picture', 0)", "1"},
      {"VexVBXSetProp(frm.ccTank, 'Picture', 'C:\\crate.bmp', 0)", "1"},
      {"VexVBXSetPicture(frm.ccOther, 'Picture', 0, frm.ccTank, 'Picture', 0)", "1"},
      {"VexVBXSetPicture(frm.ccOther, 'Caption', 0, frm.ccTank, 'Picture', 0)", "0"},
      {"VexVBXSetProp(frm.ccTank, 'Picture', 'C:\\crate.gif', 0)", "0"},
      {"Set s = 'kept'"},
      {"VexVBXGetProp(frm.df, s, 'Value', 0) OR VexVBXGetError(frm.df, n)", "0"},
      {"s", "kept"},
  });
  EXPECT_EQ(FileContents(ScratchPath("drive_c/log.txt")), "Value=60\n");
  // The picture is shared and not loaded a second time, and the failed attempt with the .gif has
  // left the tank's own picture in place.
  EXPECT_EQ(Control("ccOther").Get(8).picture, Control("ccTank").Get(8).picture);
}

}  // namespace
}  // namespace parlotte
