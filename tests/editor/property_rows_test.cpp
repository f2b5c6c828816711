// Which rows of the property menu an item gets, and how much room their editors take.
#include <gtest/gtest.h>

#include "editor/properties/drawing.h"
#include "editor/properties/file_chooser.h"
#include "editor/properties/inline_editor.h"
#include "editor/properties/property.h"
#include "harness/base/test_files.h"
#include "harness/runtime/windowed_app.h"
#include "platform/controls/static.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "services/common_dialogs.h"

namespace parlotte {
namespace {

// Searches depth first: a row is tested before the rows of its submenu, and the first match wins.
// With kNone the label alone decides; an attribute singles out one of several rows with the same
// label. The pointer leads into the template's own rows, so what row.rows() spans must outlive the
// call.
const PropMenuTemplateRow* FindRow(std::span<const PropMenuTemplateRow> rows,
                                   std::string_view label, ItemType attribute) {
  for (const PropMenuTemplateRow& row : rows) {
    if (row.label == label && (attribute == ItemType::kNone || row.attribute == attribute)) {
      return &row;
    }
    if (!row.rows) continue;
    if (const PropMenuTemplateRow* inner = FindRow(row.rows(), label, attribute)) return inner;
  }
  return nullptr;
}

// A label that is not in the template fails the test but still gives an empty row, so callers need
// no null check. That row is static because a reference to it is returned.
const PropMenuTemplateRow& Row(std::string_view label, ItemType attribute = ItemType::kNone) {
  const PropMenuTemplateRow* row = FindRow(PropMenuTemplate(), label, attribute);
  EXPECT_TRUE(row) << label;
  static const PropMenuTemplateRow kNoRow{};
  return row ? *row : kNoRow;
}

class PropertyRows : public testing::Test {
 protected:
  // Empty when the item does not get the row. The template always has the row itself, or Row
  // reports a failure, so an empty result speaks of the item alone.
  std::optional<Property> Find(std::string_view item, std::string_view label,
                               ItemType attribute = ItemType::kNone) {
    return FindProperty(app.ItemNamed(item), Row(label, attribute));
  }

  // Declared before app, so the scratch home is there when the application starts and goes only
  // after it has ended.
  ScratchHome home;
  WindowedApp app{R"(
    Class Definitions
      Data Field Class: cField
        Width: 1.5"
      Column Class: cColumn
    Form Window: frmMain
      Menu
        Popup Menu: &File
          Menu Item: &New
      Contents
        Data Field: dfName
          Class: cField
        Child Table: tblLines
          Contents
            Column: colPart
  )"};
};

// The cases come in pairs: the same label is asked of a class and of an object, and one has it
// where the other does not. The attribute is given where the label alone might find another row.
TEST_F(PropertyRows, AClassGetsItsOwnRowsInPlaceOfAnObjectsOnes) {
  const struct {
    std::string_view item;
    std::string_view label;
    ItemType attribute;
    bool isShown;
  } cases[] = {
      {"cField", "Initialize Object Size", ItemType::kNone, true},
      {"cField", "Location and Size", ItemType::kNone, false},
      {"cField", "Width Editable", ItemType::kWidthEditable, true},
      {"dfName", "Location and Size", ItemType::kNone, true},
      {"dfName", "Initialize Object Size", ItemType::kNone, false},
      {"dfName", "Width Editable", ItemType::kWidthEditable, false},
      {"cColumn", "Initial Column Width", ItemType::kNone, true},
      {"cColumn", "Column Width", ItemType::kNone, false},
      {"colPart", "Column Width", ItemType::kNone, true},
      {"colPart", "Initial Column Width", ItemType::kNone, false},
  };
  for (const auto& [item, label, attribute, isShown] : cases) {
    EXPECT_EQ(Find(item, label, attribute).has_value(), isShown) << item << " " << label;
  }
}

TEST_F(PropertyRows, WhileTheApplicationRunsItsItemsCanOnlyBeLookedAt) {
  EXPECT_TRUE(Find("frmMain", "Edit Window Menu"));
  EXPECT_FALSE(Find("frmMain", "Select Window Menu"));
  // Looks the property up anew at each call, so the same question can be asked before and after
  // the application starts. A missing row is reported and counts as not read-only.
  const auto isReadOnly = [&](std::string_view label) {
    const std::optional<Property> property = Find("dfName", label);
    EXPECT_TRUE(property) << label;
    return property && property->isReadOnly;
  };
  // Shows that the row can be edited at first. Without this, the checks after Run would also pass
  // if it were read-only all the time.
  EXPECT_FALSE(isReadOnly("Border"));
  ASSERT_TRUE(app.Run()) << app.errors();

  // The two menu rows change places when the application runs: editing goes and selecting comes.
  EXPECT_FALSE(Find("frmMain", "Edit Window Menu"));
  EXPECT_TRUE(Find("frmMain", "Select Window Menu"));
  for (std::string_view label : {"Done", "Border", "Background Color", "Font Name", "Width"}) {
    EXPECT_TRUE(isReadOnly(label)) << label;
  }
}

TEST_F(PropertyRows, AnEditorHasRoomForItsTextAndForAListOfThreeOrEightLines) {
  const struct {
    std::string_view item;
    std::string_view label;
    int lines;
  } cases[] = {
      {"dfName", "Object Name", 1}, {"dfName", "Width", 4},      {"dfName", "Format", 9},
      {"dfName", "Font Name", 9},   {"dfName", "Input Mask", 9},
  };
  for (const auto& [item, label, lines] : cases) {
    // One line is for the text, the rest for the list: 1 + 0 for a name, 1 + 3 for Width and 1 + 8
    // for the long lists. The result of Find is used unchecked, so each case must name a row that
    // the item has.
    EXPECT_EQ(InlineEditorLines(*Find(item, label)), lines) << label;
  }

  // Measured and not written down, so the expected size follows the system font. With a cell 16
  // high, two lines need 16 / 4 * 2 + 2 * 16 + 8 = 48. The division comes first: a cell 13 high
  // gives 3 * 2, not 6.5.
  const SIZE cell = GetAverageCharSize(Owned(CreateIC()));
  EXPECT_EQ(MeasurePropertyLine(EditorLook{2}),
            (SIZE{20 * cell.cx, cell.cy / 4 * 2 + 2 * cell.cy + 8}));
}

TEST_F(PropertyRows, TheFileChooserShowsTheIconOfTheNamedFile) {
  PutFile(ScratchPath("drive_c/star.ico"), FileContents(SourcePath("samples/star.ico")));
  const std::optional<Property> iconFile = Find("frmMain", "Icon File...");
  ASSERT_TRUE(iconFile);
  HICON shown{};
  // The chooser does not return until it is closed, so all input is queued before it opens. The
  // Tab leaves the name field.
  app.desktop.Later([&] { app.desktop.Type("star.ico\t"); });
  app.desktop.Later([&] {
    // The icon is read while the dialog is still the active window; Escape then closes it.
    shown = HICON{SendDlgItemMessage(GetActiveWindow(), kIconPreviewId, STM_GETICON).low()};
    app.desktop.Press("Escape");
  });
  // Cancelling chooses no file, yet the preview had its icon by then.
  EXPECT_FALSE(ChoosePropertyFile(*iconFile));
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace parlotte
