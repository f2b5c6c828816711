/*
 * Describes the property menu as constant rows. kTopRows is the top level, and its kCascade rows
 * lead to the smaller arrays before it through functions that return them. A row joins a kind and
 * a caption with, where needed, the item it concerns, limits on when it applies, a submenu and an
 * object command. Captions repeat, so a row is told apart by its kind, item and limits and not by
 * its text. PropMenuTemplate hands out the top level, from which the rest can be reached.
 */
#include "resources/editor/property_rows.h"

namespace parlotte {
namespace {

using enum ItemType;
using enum RowKind;
using enum RowLimit;
using Row = PropMenuTemplateRow;

// Makes a function without parameters for each array, so that arrays of any length fit the same
// submenu field of a row: RowsOf<kPageRows> returns a span of three rows, RowsOf<kCoordinateRows>
// one of four. The array must have static storage to serve as a template argument.
template <const auto& kRows>
std::span<const Row> RowsOf() {
  return kRows;
}

// Gaps stand at fixed places and carry no item or limit of their own; "Auto Execute", for one, is
// the single row between two of them.
constexpr Row kGap = {kSeparator};
// Sets both limits at once, for the object commands of the picture menu.
constexpr Flags<RowLimit> kChangeableObjects{kObjectsOnly, kWhileChangeable};

// Serves two cascades, one for kTableAccessoriesEnabled and one for kAccessoriesEnabled, so a
// change here shows in both. Like the other submenus, it has to be defined before kTopRows, which
// names it.
constexpr Row kAccessoryRows[] = {
    {kValues, "Tool Bar Visible", kToolBarVisible},
    {kTextWithList, "Tool Bar Size", kToolBarSize},
    {kValues, "Tool Bar Size Editable", kToolBarSizeEditable, kClassesOnly},
    {kValues, "Tool Bar Position", kToolBarLocation},
    kGap,
    {kValues, "Status Bar Visible", kStatusBarVisible},
};

// The cascade that leads here names kPageWidth alone, although the rows cover three items.
constexpr Row kPageRows[] = {
    {kTextWithList, "Page Width", kPageWidth},
    {kTextWithList, "Page Height", kPageHeight},
    {kTextWithList, "Page Count", kPageCount},
};

// Used for objects as "Location and Size" and for classes as "Initialize Object Size"; the limits
// on the rows make one array serve both. An object gets Left, Top, Width and Height, a class gets
// Width and Height, each followed by its "Editable" row. The screen location has no limit and
// belongs to both.
constexpr Row kPlaceRows[] = {
    {kValues, "Absolute Screen Location", kAbsoluteScreenLocation},
    kGap,
    {kTextWithList, "Left", kLeft, kObjectsOnly},
    {kTextWithList, "Top", kTop, kObjectsOnly},
    {kTextWithList, "Width", kWidth},
    {kValues, "Width Editable", kWidthEditable, kClassesOnly},
    {kTextWithList, "Height", kHeight},
    {kValues, "Height Editable", kHeightEditable, kClassesOnly},
};

// Plain kText rows, without the list that the sizes and places above come with. Their cascade is
// for objects only and names kBeginX for all four.
constexpr Row kCoordinateRows[] = {
    {kText, "Begin X", kBeginX},
    {kText, "Begin Y", kBeginY},
    {kText, "End X", kEndX},
    {kText, "End Y", kEndY},
};

// Fields are filled by position, so a command row must give its limits and a nullptr for the
// submenu before it can name its ObjectCommand. These rows use kSelf, as they act on the object
// and not on one of its properties. "Insert Object..." has empty limits, unlike the other
// commands. kPictureFileName appears twice, once as text to read and once as a file to choose.
constexpr Row kPictureRows[] = {
    {kShownText, "Description", kPictureFileName},
    kGap,
    {kUndo, "Undo"},
    kGap,
    {kObjectCommand, "Cut", kSelf, kChangeableObjects, nullptr, ObjectCommand::kCut},
    {kObjectCommand, "Copy", kSelf, kChangeableObjects, nullptr, ObjectCommand::kCopy},
    {kObjectCommand, "Paste", kSelf, kChangeableObjects, nullptr, ObjectCommand::kPaste},
    {kObjectCommand, "Paste Link...", kSelf, kChangeableObjects, nullptr,
     ObjectCommand::kPasteLink},
    {kObjectCommand, "Paste Special...", kSelf, kChangeableObjects, nullptr,
     ObjectCommand::kPasteSpecial},
    {kObjectCommand, "Paste From...", kSelf, kChangeableObjects, nullptr,
     ObjectCommand::kPasteFrom},
    {kObjectCommand, "Clear", kSelf, kChangeableObjects, nullptr, ObjectCommand::kClear},
    {kObjectCommand, "Edit Object", kSelf, kChangeableObjects, nullptr,
     ObjectCommand::kPrimaryVerb},
    kGap,
    {kFile, "File Name...", kPictureFileName},
    {kValues, "File Storage", kStorage},
    kGap,
    {kObjectCommand, "Insert Object...", kSelf, {}, nullptr, ObjectCommand::kInsertObject},
};

// The limit lies on the file row and not on the cascade, so the description and image style do not
// depend on kWhileChangeable. With kPictureRows it is the cascade itself that has the limit.
constexpr Row kButtonPictureRows[] = {
    {kShownText, "Description", kButtonPictureFileName},
    {kFile, "File Name...", kButtonPictureFileName, kWhileChangeable},
    {kValues, "Image Style", kImageStyle},
};

// Rows with the same caption are alternatives for different items: "Object Title" stands for
// kOwnTitle, kTitle and kColumnTitle, and "Editable" for kEditable and kPictureEditable. Others
// share an item and are parted by opposite limits: kColumnWidth is "Column Width" for objects and
// "Initial Column Width" for classes, and kIconFile is shown as text while read-only but chosen as
// a file while changeable. When one of such a pair changes, check the other, or a case may end up
// with both rows or with neither.
constexpr Row kTopRows[] = {
    {kHeading, "Done"},
    kGap,
    {kName, "Object Name"},
    {kOwnTitle, "Object Title"},
    {kText, "Object Title", kTitle},
    {kText, "Object Title", kColumnTitle},
    {kText, "Current DLL", kDllName},
    {kText, "MS Windows Class Name", kWindowsClassName},
    {kText, "Column Width", kColumnWidth, kObjectsOnly},
    {kText, "Initial Column Width", kColumnWidth, kClassesOnly},
    {kValues, "Width Editable", kColumnWidthEditable, kClassesOnly},
    {kCascade, "Accessories", kTableAccessoriesEnabled, {}, RowsOf<kAccessoryRows>},
    {kCascade, "Accessories", kAccessoriesEnabled, {}, RowsOf<kAccessoryRows>},
    {kValues, "Visible", kVisible},
    kGap,
    {kValues, "Display Style", kDisplayStyle},
    kGap,
    {kValues, "Maximizable", kMaximizable},
    {kValues, "Minimizable", kMinimizable},
    {kValues, "System Menu", kSystemMenu},
    {kValues, "Resizable", kResizable},
    {kValues, "Initial State", kInitialState},
    {kShownText, "Icon File", kIconFile, kWhileReadOnly},
    {kFile, "Icon File...", kIconFile, kWhileChangeable},
    kGap,
    {kCascade, "Form Pages", kPageWidth, {}, RowsOf<kPageRows>},
    {kValues, "Browse Bar", kBrowseBar},
    {kCascade, "Location and Size", kWidth, kObjectsOnly, RowsOf<kPlaceRows>},
    {kCascade, "Initialize Object Size", kWidth, kClassesOnly, RowsOf<kPlaceRows>},
    {kCascade, "Coordinates", kBeginX, kObjectsOnly, RowsOf<kCoordinateRows>},
    {kValues, "List in Tool Palette", kListInToolPalette},
    kGap,
    {kValues, "Auto Execute", kAutoExecute},
    kGap,
    {kValues, "Editable", kEditable},
    {kValues, "Editable", kPictureEditable},
    kGap,
    {kCascade, "Picture Contents", kPictureFileName, kWhileChangeable, RowsOf<kPictureRows>},
    {kCascade, "Picture Contents", kButtonPictureFileName, {}, RowsOf<kButtonPictureRows>},
    {kValues, "Picture Transparent Color", kPictureTransparentColor},
    {kValues, "Picture Fit", kFit},
    {kTextWithList, "Scale Width", kScaleWidth},
    {kTextWithList, "Scale Height", kScaleHeight},
    {kValues, "Tile to Parent", kTileToParent},
    kGap,
    {kValues, "Corners", kCorners},
    {kValues, "Border Style", kBorderStyle},
    {kValues, "Line Style", kLineStyle},
    {kValues, "Line Thickness", kLineThickness},
    {kValues, "Border Thickness", kBorderThickness},
    {kValues, "Border", kBorder},
    {kValues, "Justify", kJustify},
    {kTextWithList, "Format", kFormat},
    {kTextWithList, "Input Mask", kInputMask},
    {kValues, "Country", kCountry},
    {kValues, "Word Wrap", kWordWrap},
    {kValues, "Sorted", kSorted},
    {kValues, "Always Show List", kAlwaysShowList},
    {kValues, "Vertical Scroll", kVerticalScroll},
    {kValues, "Keyboard Accelerator", kButtonAccelerator},
    {kControlProperties, "Properties...", kCustomBorder},
    {kClassProperties, "Properties...", kClassDllName, kObjectsOnly},
    {kValues, "Border", kCustomBorder},
    {kValues, "Etched Border", kEtchedBorder},
    {kValues, "Vertical Scroll", kCustomVerticalScroll},
    {kValues, "Horizontal Scroll", kHorizontalScroll},
    {kValues, "Hollow Window", kHollow},
    {kValues, "Tab Stop", kTabStop},
    {kValues, "Tile to Parent", kCustomTileToParent},
    {kTextWithList, "MS Windows Style", kWindowStyle},
    {kTextWithList, "MS Windows Extended Style", kWindowExStyle},
    {kValues, "Button Style", kButtonStyle},
    kGap,
    {kValues, "Background Color", kBackgroundColor},
    {kValues, "View", kView},
    {kValues, "Text Color", kTextColor},
    {kValues, "Border Color", kBorderColor},
    {kValues, "Line Color", kLineColor},
    kGap,
    {kTextWithList, "Font Name", kFontName},
    {kValues, "Font Size", kFontSize},
    {kEnhancements, "Font Enhancement", kFontEnhancement},
    kGap,
    {kWindowMenu, "Edit Window Menu", kMenu, kWhileChangeable},
    {kWindowMenu, "Select Window Menu", kMenu, kWhileReadOnly},
};

}  // namespace

// The span refers to constant rows that last as long as the program, so callers may keep it and
// need not free anything.
std::span<const PropMenuTemplateRow> PropMenuTemplate() { return kTopRows; }

}  // namespace parlotte
