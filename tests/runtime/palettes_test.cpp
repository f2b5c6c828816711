// Forms that show pictures with palettes, on a display that has a palette.
#include "windows/form/palettes.h"

#include <gtest/gtest.h>

#include "harness/platform/test_bitmaps.h"
#include "harness/runtime/item_windows.h"
#include "platform/gdi/gdi.h"
#include "windows/pictures/picture_window.h"

namespace parlotte {
namespace {

constexpr char kForm[] = R"(
  Form Window: frmMain
    Contents
      Picture: picA
        Left: 0.1"
        Top: 0.1"
        Width: 1.0"
        Height: 1.0"
      Picture: picB
        Left: 1.2"
        Top: 0.1"
        Width: 1.0"
        Height: 1.0"
      Pushbutton: pbA
        Left: 0.1"
        Top: 1.2"
        Width: 1.0"
        Height: 0.3"
      Pushbutton: pbB
        Left: 1.2"
        Top: 1.2"
        Width: 1.0"
        Height: 0.3"
  Form Window: frmOther
)";

// An 8-bit bitmap of one pixel whose palette is these colours.
ByteVector BitmapOf(std::vector<uint32_t> colors) {
  const auto count = static_cast<uint32_t>(colors.size());
  return TestBitmapFile(
      {.bitCount = 8, .colorsUsed = count, .colors = std::move(colors), .bits = {0, 0, 0, 0}});
}

const ByteVector kWarm = BitmapOf({0x102030, 0x405060});  // As stored: 0x00RRGGBB.
const ByteVector kCool = BitmapOf({0x0A0B0C});

std::vector<PALETTEENTRY> Entries(HPALETTE palette) {
  return GetPaletteEntries(palette, 0, GetObject(palette).value_or(0));
}

// The changes of the palette messages waiting for a window, which stay waiting.
std::vector<uint16_t> Waiting(HWND form) {
  std::vector<MSG> waiting;
  while (const auto message = PeekMessage(PM_REMOVE, {form, kMsgApplyPalette, kMsgApplyPalette}))
    waiting.push_back(*message);
  std::vector<uint16_t> codes;
  for (const MSG& message : waiting) {
    if (message.hwnd == form) codes.push_back(message.wParam);
    PostMessage(message.hwnd, message.message, message.wParam);
  }
  return codes;
}

class PaletteForms : public testing::Test {
 protected:
  PaletteForms() {
    EmulatePaletteDisplay(true);
    form = app.Open("frmMain");
    app.desktop.Pump();
  }

  void Show(std::string_view name, const ByteVector& bitmap) {
    EXPECT_TRUE(WndSetPictureImage(app[name], PictureKind::kBitmap, bitmap, false));
  }

  ItemWindows app{kForm};
  HWND form{};
};

TEST_F(PaletteForms, AFormWithoutPalettesHasNone) {
  EXPECT_FALSE(WndFindPalette(form).owner);
  SendMessage(form, WM_ACTIVATE, WA_INACTIVE);
  SendMessage(form, WM_ACTIVATE, WA_ACTIVE);
  EXPECT_TRUE(Waiting(form).empty());
  EXPECT_FALSE(WndGetItemPalette(form));
  EXPECT_FALSE(SendMessage(form, WM_QUERYNEWPALETTE));

  // A palette given to a child goes to the form, which deletes it when it takes another.
  const HPALETTE given = CreatePalette(std::vector{PaletteEntry(RGB(1, 2, 3))});
  WndSetItemPalette(app["picA"], given);
  EXPECT_EQ(WndGetItemPalette(form), given);
  WndSetItemPalette(form, CreatePalette(std::vector{PaletteEntry(RGB(4, 5, 6))}));
  EXPECT_FALSE(GetObject(given));
  WndFreeItemPalette(app["pbA"]);
  EXPECT_FALSE(WndGetItemPalette(form));
}

// One window with a palette gives it; of several, the picture lowest in the z-order does; when
// only buttons show palettes the shared palette stands in.
TEST_F(PaletteForms, TheSearchPrefersTheLowestPicture) {
  Show("pbA", kCool);
  FoundPalette found = WndFindPalette(form);
  EXPECT_EQ(found.owner, app["pbA"]);
  EXPECT_EQ(Entries(found.palette), std::vector{PaletteEntry(RGB(10, 11, 12))});
  DeleteObject(found.palette);

  Show("pbB", kWarm);
  found = WndFindPalette(form);
  EXPECT_EQ(found.owner, form);
  const std::vector<PALETTEENTRY> shared = Entries(WndSharedDefaultPalette());
  EXPECT_EQ(Entries(found.palette), std::vector(shared.begin(), shared.begin() + 256));
  DeleteObject(found.palette);

  Show("picA", kWarm);
  Show("picB", kCool);
  for (const char* lowest : {"picA", "picB"}) {
    SetWindowPos(app[lowest], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    found = WndFindPalette(form);
    EXPECT_EQ(found.owner, app[lowest]);
    EXPECT_EQ(Entries(found.palette).size(), lowest == std::string("picA") ? 2u : 1u);
    DeleteObject(found.palette);
  }
}

// The first palette message that is handled takes the others with it; the active form's palette
// is then the system palette as the picture's colours and the shared palette leave it.
TEST_F(PaletteForms, ChangesInARowAreAppliedOnce) {
  Show("picA", kWarm);
  Show("picA", kCool);
  Show("picA", kWarm);
  EXPECT_EQ(Waiting(form), (std::vector<uint16_t>{1, 4, 4}));
  app.TakeEvents({kMsgPaletteChanged});
  app.desktop.Pump();
  EXPECT_TRUE(Waiting(form).empty());
  // Once for each picture, and not for the buttons that show none.
  EXPECT_EQ(app.TakeEvents({kMsgPaletteChanged}), "picB:1578 picA:1578");

  const std::vector<PALETTEENTRY> merged = Entries(WndGetItemPalette(app["picA"]));
  ASSERT_EQ(merged.size(), 256u);
  EXPECT_EQ(merged[0], PaletteEntry(RGB(0, 0, 0)));
  EXPECT_EQ(merged[9], PaletteEntry(RGB(166, 202, 240)));
  EXPECT_EQ(merged[10], PaletteEntry(RGB(0x10, 0x20, 0x30)));
  EXPECT_EQ(merged[11], PaletteEntry(RGB(0x40, 0x50, 0x60)));
  EXPECT_EQ(merged[12], PaletteEntry(RGB(32, 0, 0)));  // The shared palette's first new colour.
  EXPECT_EQ(merged[255], PaletteEntry(RGB(255, 255, 255)));
  EXPECT_FALSE(SendMessage(form, WM_QUERYNEWPALETTE));  // Nothing is left to change.
}

// A form that is not active keeps a plain copy of its picture's palette, and merges it once it is
// activated, which repaints its pictures.
TEST_F(PaletteForms, AFormMergesItsPaletteWhenItBecomesActive) {
  app.Open("frmOther");
  app.desktop.Pump();
  ASSERT_NE(GetActiveWindow(), form);
  Show("picA", kWarm);
  app.desktop.Pump();
  EXPECT_EQ(Entries(WndGetItemPalette(form)).size(), 2u);

  app.TakeEvents({kMsgPaletteChanged});
  SetActiveWindow(form);
  EXPECT_EQ(Entries(WndGetItemPalette(form)).size(), 256u);
  EXPECT_EQ(app.TakeEvents({kMsgPaletteChanged}), "picB:1578 picA:1578");
  EXPECT_FALSE(SendMessage(form, WM_QUERYNEWPALETTE));
}

// Activation that keeps the palette's child drops waiting additions and activations, and keeps
// what freed or replaced a palette.
TEST_F(PaletteForms, ActivationKeepsOnlyFreedAndReplacedPalettes) {
  Show("picA", kWarm);
  app.desktop.Pump();
  for (uint16_t code : {1, 2, 3, 4, 2}) PostMessage(form, kMsgApplyPalette, code);
  WndDeferPalette(app["picA"], PaletteChange::kShownAgain);
  EXPECT_EQ(Waiting(form), (std::vector<uint16_t>{2, 4}));

  // Another child: the activation is kept.
  Show("picB", kCool);
  SetWindowPos(app["picB"], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  while (PeekMessage(PM_REMOVE, {form, kMsgApplyPalette, kMsgApplyPalette})) continue;
  WndDeferPalette(app["picA"], PaletteChange::kShownAgain);
  EXPECT_EQ(Waiting(form), (std::vector<uint16_t>{3}));
}

TEST_F(PaletteForms, PicturesTellTheirPaletteAndWhoseItIs) {
  const auto ask = [&](const char* name) {
    uint16_t isTemporary = 7;
    const HPALETTE palette{SendMessage(app[name], kMsgGetPalette, 0, &isTemporary).low()};
    return std::pair(Entries(palette).size(), isTemporary);
  };
  EXPECT_EQ(ask("pbA"), std::pair(size_t{0}, uint16_t{0}));  // No picture at all.
  Show("picA", kWarm);
  EXPECT_EQ(ask("picA"), std::pair(size_t{2}, uint16_t{0}));
  EXPECT_EQ(SendMessage(app["picA"], kMsgPaletteChanged), 1);
  EXPECT_EQ(SendMessage(app["pbA"], kMsgPaletteChanged), 0);

  // An object's palette is a copy made for the asker; without one of its own it is the 16
  // standard colours.
  const ObjClient client = ObjRegisterClient("palettes", {});
  const auto showObject = [&](const ByteVector& bitmap) {
    EXPECT_TRUE(WndSetPictureObject(app["picB"], ObjCreateStaticPicture(client, bitmap), false));
  };
  showObject(kWarm);
  EXPECT_EQ(ask("picB"), std::pair(size_t{2}, uint16_t{1}));
  showObject(TestBitmapFile({.bitCount = 32, .bits = {0, 0, 0, 0}}));
  EXPECT_EQ(ask("picB"), std::pair(size_t{16}, uint16_t{1}));
  const ShownPalette standard = WndGetPicturePalette(app["picB"]);
  const std::vector<PALETTEENTRY> entries = Entries(standard.palette);
  EXPECT_EQ(entries[0], PaletteEntry(RGB(192, 192, 192)));
  EXPECT_EQ(entries[1], PaletteEntry(RGB(255, 0, 0)));
  EXPECT_EQ(entries[7], PaletteEntry(RGB(255, 255, 255)));
  EXPECT_EQ(entries[8], PaletteEntry(RGB(0, 0, 0)));
  EXPECT_EQ(entries[15], PaletteEntry(RGB(128, 128, 128)));
  DeleteObject(standard.palette);
  ObjUnregisterClient(client);
}

// An MDI window searches its tool bar, then its active child; a picture found later replaces one
// found earlier. The child form owns a palette of its own.
TEST(MdiPalettes, TheActiveChildComesAfterTheToolBar) {
  ItemWindows app(R"(
    MDI Window: mdiMain
      Accesories Enabled? Yes
      Tool Bar
        Contents
          Picture: picTool
            Width: 0.5"
            Height: 0.3"
      Contents
        Form Window: frmFirst
          Contents
            Picture: picChild
              Width: 1.0"
              Height: 1.0"
  )");
  EmulatePaletteDisplay(true);
  const HWND mdi = app.Open("mdiMain");
  app.desktop.Pump();
  EXPECT_EQ(WndPaletteOwner(app["picTool"]), mdi);
  EXPECT_EQ(WndPaletteOwner(app["picChild"]), app["frmFirst"]);

  const auto ownerFound = [](HWND window) {
    const FoundPalette found = WndFindPalette(window);
    DeleteObject(found.palette);
    return found.owner;
  };
  EXPECT_TRUE(WndSetPictureImage(app["picTool"], PictureKind::kBitmap, kWarm, false));
  EXPECT_EQ(ownerFound(mdi), app["picTool"]);
  EXPECT_TRUE(WndSetPictureImage(app["picChild"], PictureKind::kBitmap, kCool, false));
  EXPECT_EQ(ownerFound(mdi), app["picChild"]);
  EXPECT_EQ(ownerFound(app["frmFirst"]), app["picChild"]);

  // Each owner hears of its own pictures.
  EXPECT_EQ(Waiting(mdi), (std::vector<uint16_t>{1}));
  EXPECT_EQ(Waiting(app["frmFirst"]), (std::vector<uint16_t>{1}));
  app.desktop.Pump();
  EXPECT_EQ(Entries(WndGetItemPalette(app["picChild"])).size(), 1u);  // Not active: a copy.
  EXPECT_EQ(Entries(WndGetItemPalette(app["picTool"])).size(), 256u);
}

}  // namespace
}  // namespace parlotte
