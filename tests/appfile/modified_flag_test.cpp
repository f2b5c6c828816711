/*
 * Checks what marks an outline as modified and what the setter of the compiled flag answers. The
 * first test builds a small outline with saved window places beside a form, then marks one item at
 * a time and looks at the flag.
 */
#include <gtest/gtest.h>

#include "harness/appfile/text_outline_fixture.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "outline/tree.h"

namespace parlotte {
namespace {

using enum ItemType;

// Where the design environment's own windows lie is no change of the application; the climb to
// such a place goes through position attributes only.
TEST(ModifiedFlag, IsLeftAloneByThePlacesOfDesignWindows) {
  const OutlineSlot slot = LoadOutline(R"(
    Form Window: frmMain
      Left: 1"
  )");
  const HITEM form = ItemNamed("frmMain");
  const HITEM app = ItemParent(form);
  const HITEM palette = ItemAppendChild(app, kToolPaletteLocation);
  const HITEM shown = ItemAppendChild(palette, kSettingsWindowVisible);
  const HITEM left = ItemAppendChild(shown, kLeft);
  const HITEM outline = ItemAppendChild(app, kOutlineWindowState);
  ItemAppendChild(outline, kBlankLine);
  struct Case {
    HITEM item;
    bool withChildren;
    bool modifies;
  };
  // An empty handle counts as a modification, as the last case shows, so a failed append must stop
  // the test here and not turn up as a wrong flag.
  ASSERT_TRUE(left);
  // The outline window's state alone is no change, but with its children it is, and so is its
  // child by itself. The left edge is let off for lying under the palette: a child of the form
  // does modify.
  for (const Case c : {Case{palette, true, false}, Case{shown, false, false},
                       Case{left, false, false}, Case{outline, false, false},
                       Case{outline, true, true}, Case{ItemFirstChild(outline), false, true},
                       Case{ItemFirstChild(form), false, true}, Case{HITEM{}, false, true}}) {
    // Appending the items may have set the flag, and the modifying cases come last: without this
    // they would pass on a flag left over from before.
    OutSetFlag(OutlineFlag::kModified, false);
    AppMarkModifiedIn(slot, c.item, c.withChildren);
    EXPECT_EQ(OutHasFlag(OutlineFlag::kModified), c.modifies)
        << static_cast<int>(ItemGetType(c.item)) << " " << c.withChildren;
  }
}

// The setter gives back the state before the call, not the new one, so a caller can tell whether
// the flag was already set.
TEST(ModifiedFlag, CompiledFlagAnswersItsPreviousState) {
  LoadOutline("Form Window: frmMain");
  EXPECT_FALSE(AppSetCompiled(true));
  EXPECT_TRUE(AppSetCompiled(true));
  EXPECT_TRUE(OutHasFlag(OutlineFlag::kCompiled));
  EXPECT_TRUE(AppSetCompiled(false));
  EXPECT_FALSE(OutHasFlag(OutlineFlag::kCompiled));
}

}  // namespace
}  // namespace parlotte
