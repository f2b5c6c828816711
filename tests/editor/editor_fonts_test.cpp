#include "editor/editor_fonts.h"

#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/kernel/profile.h"

namespace parlotte {
namespace {

LOGFONT Described(HFONT font) { return GetObject(font).value_or(LOGFONT{}); }

TEST(EditorFonts, AreHelvAtEightPointsUnlessChosen) {
  const EditorFonts fonts = AppCreateFonts();
  const LOGFONT custom = Described(fonts.custom);
  EXPECT_EQ(custom.lfFaceName, "Helv");
  EXPECT_EQ(custom.lfHeight, -11);  // 8 points at 96 dots an inch.
  EXPECT_EQ(custom.lfWeight, FW_NORMAL);
  EXPECT_EQ(Described(fonts.boldOrCustom()).lfWeight, FW_BOLD);
  EXPECT_EQ(Described(fonts.boldOrCustom()).lfFaceName, "Helv");
  EXPECT_EQ(fonts.variablePitch.get(), GetStockObject(ANSI_VAR_FONT));

  const Owned<HDC> display(CreateIC());
  const Selected selected(display, fonts.custom);
  const TEXTMETRIC metrics = GetTextMetrics(display);
  EXPECT_EQ(fonts.averageWidth, metrics.tmAveCharWidth);
  EXPECT_EQ(fonts.lineHeight, metrics.tmHeight + metrics.tmExternalLeading);
}

TEST(EditorFonts, FollowTheProgramsSection) {
  WriteProfileString("Parlotte", "CustFont", "Courier New, cut after twenty-eight letters");
  WriteProfileString("Parlotte", "CustFontSize", "12");
  WriteProfileString("Parlotte", "CorvatVarPitchFont", "Arial");
  WriteProfileString("Parlotte", "CorvatVarPitchFontSize", "10");
  const EditorFonts fonts = AppCreateFonts();
  EXPECT_EQ(Described(fonts.custom).lfFaceName, "Courier New, cut after twent");
  EXPECT_EQ(Described(fonts.custom).lfHeight, -16);
  EXPECT_EQ(Described(fonts.variablePitch).lfFaceName, "Arial");
  EXPECT_EQ(Described(fonts.variablePitch).lfHeight, -13);
}

TEST(EditorFonts, TakeTheSystemFacesAtTheDisplaysHeight) {
  const Owned<HDC> display(CreateIC());
  TEXTMETRIC system;
  {
    const Selected selected(display, GetStockObject(SYSTEM_FONT));
    system = GetTextMetrics(display);
  }
  const int height = -(system.tmHeight - system.tmInternalLeading);
  const Owned<HFONT> variable(AppCreateFontByName(display, "System", 30));
  const Owned<HFONT> fixed(AppCreateFontByName(display, "System (Fixed)", 30));
  EXPECT_EQ(Described(variable).lfFaceName, "System");
  EXPECT_EQ(Described(variable).lfHeight, height);
  EXPECT_EQ(Described(variable).lfPitchAndFamily, VARIABLE_PITCH);
  EXPECT_EQ(Described(fixed).lfFaceName, "System");
  EXPECT_EQ(Described(fixed).lfHeight, height);
  EXPECT_EQ(Described(fixed).lfPitchAndFamily, FIXED_PITCH);
}

}  // namespace
}  // namespace parlotte
