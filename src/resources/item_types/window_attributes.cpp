// The item types that are slots of window-attribute records. The order of an attribute's data
// codes, and of the members of a group, is part of the file format.
#include "resources/item_types/builder.h"

namespace parlotte::item_types {
namespace {

using enum ItemType;

// The usual attribute: a class can supply it, and Export Resources writes it.
constexpr Flags<Flag> kUsual = {Flag::kInheritable, Flag::kExportable};

// In thousandths of an inch, followed by the same in pixels.
Entry Length(Table& t, ItemType type, std::string_view keyword,
             uint16_t initial = choice::kDefault) {
  return t.Choice(type, keyword, List::kInches, initial)
      .Stores({Code::kList, Code::kCoord, Code::kInt})
      .Exported();
}

Entry Count(Table& t, ItemType type, std::string_view keyword, List list) {
  return t.Choice(type, keyword, list, choice::kDefault).Stores({Code::kList, Code::kInt});
}

Entry Color(Table& t, ItemType type, std::string_view keyword) {
  return t.Choice(type, keyword, List::kColor, choice::kDefault).Is(kUsual);
}

Entry File(Table& t, ItemType type, std::string_view keyword) {
  return t.Text(type, keyword, Placeholder::kNone)
      .Stores({Code::kList, Code::kText, Code::kResource})
      .Is(kUsual);
}

Entry Title(Table& t, ItemType type) {
  return t.Text(type, "Title:", Placeholder::kUntitled)
      .Stores({Code::kList, Code::kText})
      .Is(kUsual | Flag::kMultiLine);
}

void AddGroups(Table& t) {
  const ItemTypes looks = {kFontName, kFontSize, kFontEnhancement, kTextColor, kBackgroundColor};
  const ItemTypes frame = {kVisibleAtDesignTime, kAutomaticallyCreated, kInitialState,
                           kMaximizable,         kMinimizable,          kSystemMenu,
                           kResizable,           kWindowLocationAndSize};
  const ItemTypes placed = {kWindowLocationAndSize, kVisible};
  const auto display = [&](ItemType type, const ItemTypes& members) {
    t.Section(type, "Display Settings").Exported().Groups(members + looks);
  };
  display(kFormDisplaySettings, ItemTypes{kDisplayStyle} + frame + ItemTypes{kFormSize});
  display(kMdiDisplaySettings, frame);
  display(kTableDisplaySettings, frame + ItemTypes{kView});
  display(kDialogDisplaySettings, {kDisplayStyle, kVisibleAtDesignTime, kTypeOfDialog,
                                   kWindowLocationAndSize, kAbsoluteScreenLocation});
  display(kToolBarDisplaySettings,
          {kDisplayStyle, kToolBarLocation, kToolBarVisible, kToolBarSize, kToolBarSizeEditable});
  display(kControlDisplaySettings, placed + ItemTypes{kView});
  display(kFieldDisplaySettings,
          placed + ItemTypes{kBorder, kJustify, kFormat, kCountry, kInputMask});
  display(kMultilineDisplaySettings, placed + ItemTypes{kBorder, kWordWrap, kVerticalScroll});
  display(kCustomDisplaySettings,
          placed + ItemTypes{kCustomBorder, kEtchedBorder, kHollow, kCustomVerticalScroll,
                             kHorizontalScroll, kTabStop, kCustomTileToParent});

  t.Section(kWindowLocationAndSize, "Window Location and Size")
      .Exported()
      .Groups({kLeft, kTop, kWidth, kWidthEditable, kHeight, kHeightEditable});
  t.Section(kCoordinates, "Coordinates").Exported().Groups({kBeginX, kBeginY, kEndX, kEndY});
  t.Section(kFormSize, "Form Size")
      .Stores({Code::kList})
      .Groups({kPageWidth, kPageHeight, kPageCount});
  t.Section(kFieldData, "Data").Groups({kMaximumDataLength, kDataType, kEditable});
  t.Section(kMultilineData, "Data").Exported().Groups({kMaximumDataLength, kStringType, kEditable});
  t.Section(kScaling, "Scaling").Groups({kScaleWidth, kScaleHeight});
  t.Section(kMemorySettings, "Memory Settings").Groups({kMaximumRowsInMemory, kDiscardable});
}

// Positions are not inheritable: only the members of a class hand theirs down.
void AddGeometry(Table& t) {
  Length(t, kLeft, "Left:  ");
  Length(t, kTop, "Top:   ").Is(Flag::kVertical);
  Length(t, kBeginX, "Begin X: ", choice::kFreeValue);
  Length(t, kBeginY, "Begin Y: ", choice::kFreeValue).Is(Flag::kVertical);
  Length(t, kEndX, "End X: ", choice::kFreeValue);
  Length(t, kEndY, "End Y: ", choice::kFreeValue).Is(Flag::kVertical);

  const Flags<Flag> across = Flag::kInheritable;
  const Flags<Flag> down = across | Flag::kVertical;
  Length(t, kWidth, "Width: ").Is(across);
  Length(t, kHeight, "Height:").Is(down);
  Length(t, kColumnWidth, "Width: ").Is(across);
  Length(t, kPageWidth, "Width: ").Is(across);
  Length(t, kPageHeight, "Height:").Is(down);
  Length(t, kToolBarSize, "Size:").Is(down);
  Count(t, kPageCount, "Number of Pages:", List::kPageCount).Is(kUsual);

  t.Question(kWidthEditable, "Width Editable?", choice::kYes).Is(Flag::kInheritable);
  t.Question(kHeightEditable, "Height Editable?", choice::kYes).Is(Flag::kInheritable);
  t.Question(kToolBarSizeEditable, "Size Editable?", choice::kYes).Is(Flag::kInheritable);
  t.Question(kColumnWidthEditable, "Width Editable?", choice::kYes).Is(Flag::kInheritable);
  t.Question(kAbsoluteScreenLocation, "Absolute Screen Location?", choice::kYes).Is(kUsual);
  t.Choice(kToolBarLocation, "Location?", List::kToolBarLocation, choice::kDockTop).Is(kUsual);
}

void AddLooks(Table& t) {
  Title(t, kTitle);
  Title(t, kColumnTitle);
  Color(t, kTextColor, "Text Color:");
  Color(t, kBackgroundColor, "Background Color:");
  Color(t, kBorderColor, "Border Color:");
  Color(t, kLineColor, "Line Color:");
  t.Choice(kFontName, "Font Name:", List::kFontName, choice::kDefault)
      .Stores({Code::kList, Code::kText})
      .Is(kUsual);
  Count(t, kFontSize, "Font Size:", List::kFontSize).Is(kUsual);
  t.Choice(kFontEnhancement, "Font Enhancement:", List::kFontEnhancement, choice::kDefault)
      .Is(kUsual);
  t.Question(kVisible, "Visible?", choice::kYes).Is(kUsual);
  t.Question(kBorder, "Border?", choice::kYes).Is(kUsual);
  t.Choice(kJustify, "Justify:", List::kJustify, choice::kJustifyLeft).Is(kUsual);
  t.Choice(kDisplayStyle, "Display Style?", List::kDisplayStyle, choice::kDefaultStyle).Is(kUsual);
  t.Choice(kCorners, "Corners:", List::kCorners, choice::kSquare).Is(kUsual);
  t.Choice(kBorderStyle, "Border Style:", List::kBorderStyle, choice::kSolidBorder).Is(kUsual);
  t.Choice(kLineStyle, "Line Style:", List::kLineStyle, choice::kSolidLine).Is(kUsual);
  t.Choice(kBorderThickness, "Border Thickness:", List::kBorderThickness, choice::kOnePixel)
      .Is(kUsual);
  t.Choice(kLineThickness, "Line Thickness:", List::kLineThickness, choice::kOnePixel).Is(kUsual);
}

void AddTopLevelSettings(Table& t) {
  File(t, kIconFile, "Icon File:");
  t.Choice(kInitialState, "Initial State:", List::kWindowState, choice::kNormal).Is(kUsual);
  t.Choice(kTypeOfDialog, "Type of Dialog:", List::kDialogType, choice::kModal);
  t.Question(kMaximizable, "Maximizable?", choice::kYes).Is(kUsual);
  t.Question(kMinimizable, "Minimizable?", choice::kYes).Is(kUsual);
  t.Question(kSystemMenu, "System Menu?", choice::kYes).Is(kUsual);
  t.Question(kResizable, "Resizable?", choice::kYes).Is(kUsual);
  t.Question(kStatusBarVisible, "Visible?", choice::kYes).Is(kUsual);
  t.Question(kToolBarVisible, "Visible?", choice::kYes).Is(kUsual);
  t.Question(kAutomaticallyCreated, "Automatically Created at Runtime?", choice::kYes)
      .Is(Flag::kInheritable);
  t.Question(kVisibleAtDesignTime, "Visible at Design time?", choice::kYes).Is(Flag::kInheritable);
  // Existing outlines spell it so.
  t.Question(kAccessoriesEnabled, "Accesories Enabled?", choice::kNo).Is(Flag::kInheritable);
  t.Question(kTableAccessoriesEnabled, "Accesories Enabled?", choice::kNo).Is(Flag::kInheritable);
}

void AddFieldSettings(Table& t) {
  const auto picture = [&](ItemType type, std::string_view keyword, List list) {
    t.Choice(type, keyword, list, choice::kUnformatted)
        .Stores({Code::kList, Code::kText, Code::kInt})
        .Is(kUsual);
  };
  picture(kFormat, "Format:", List::kFormat);
  picture(kInputMask, "Input Mask:", List::kInputMask);
  t.Choice(kCountry, "Country:", List::kCountry, choice::kDefaultCountry)
      .Stores({Code::kList, Code::kInt})
      .Is(kUsual);
  Count(t, kMaximumDataLength, "Maximum Data Length:", List::kNumberOrDefault)
      .Is(Flag::kInheritable);
  t.Choice(kDataType, "Data Type:", List::kFieldDataType, choice::kString).Is(Flag::kInheritable);
  t.Choice(kStringType, "String Type:", List::kStringType, choice::kString).Is(Flag::kInheritable);
  t.Question(kEditable, "Editable?", choice::kYes).Is(Flag::kInheritable);
  t.Question(kWordWrap, "Word Wrap?", choice::kNo).Is(Flag::kInheritable);
}

void AddListAndTableSettings(Table& t) {
  t.Question(kVerticalScroll, "Vertical Scroll?", choice::kYes).Is(kUsual);
  t.Question(kHorizontalScroll, "Horizontal Scroll?", choice::kNo).Is(kUsual);
  t.Question(kSorted, "Sorted?", choice::kYes).Is(kUsual);
  t.Question(kMultipleSelection, "Multiple selection?", choice::kNo).Is(kUsual);
  t.Question(kAlwaysShowList, "Always Show List?", choice::kNo).Is(kUsual);

  Count(t, kMaximumRowsInMemory, "Maximum Rows in Memory:", List::kNumberOrDefault)
      .Is(Flag::kInheritable);
  t.Question(kDiscardable, "Discardable?", choice::kYes).Is(Flag::kInheritable);
  t.Choice(kView, "View:", List::kView, choice::kTableView).Exported();
  t.Question(kAutoExecute, "Auto Execute?", choice::kYes).Is(kUsual);
  t.Question(kBrowseBar, "Browse Bar?", choice::kNo).Is(kUsual);
}

void AddButtonAndPictureSettings(Table& t) {
  t.Choice(kButtonAccelerator, "Keyboard Accelerator:", List::kButtonAccelerator, choice::kNoKey)
      .Is(kUsual);
  t.Choice(kButtonStyle, "Button Style:", List::kButtonStyle, choice::kPaletteButton).Is(kUsual);
  t.Choice(kImageStyle, "Image Style:", List::kImageStyle, choice::kSingleImage).Is(kUsual);
  File(t, kButtonPictureFileName, "Picture File Name:");
  File(t, kPictureFileName, "File Name:");
  t.Choice(kPictureTransparentColor, "Picture Transparent Color:", List::kTransparentColor,
           choice::kDefault)
      .Is(kUsual);
  t.Choice(kStorage, "Storage:", List::kStorage, choice::kExternal).Is(kUsual);
  t.Choice(kFit, "Fit:", List::kFit, choice::kScale).Is(Flag::kInheritable);
  t.Question(kPictureEditable, "Editable?", choice::kNo).Is(Flag::kInheritable);
  t.Question(kTileToParent, "Tile To Parent?", choice::kNo).Is(kUsual);

  const auto scale = [&](ItemType type, std::string_view keyword) {
    t.Choice(type, keyword, List::kPercentage, choice::kDefault)
        .Stores({Code::kList, Code::kCoord, Code::kInt})
        .Is(kUsual);
  };
  scale(kScaleWidth, "Width: ");
  scale(kScaleHeight, "Height: ");
}

void AddCustomControlSettings(Table& t) {
  const auto style = [&](ItemType type, std::string_view keyword) {
    t.Choice(type, keyword, List::kWindowStyle, choice::kFreeValue)
        .Stores({Code::kList, Code::kWinStyle, Code::kInt})
        .Is(kUsual);
  };
  style(kWindowStyle, "Style: ");
  style(kWindowExStyle, "ExStyle: ");
  t.Text(kDllName, "DLL Name:", Placeholder::kNone).Is(Flag::kInheritable);
  t.Text(kWindowsClassName, "MS Windows Class Name:", Placeholder::kNone).Is(Flag::kInheritable);
  t.Text(kDllSettings, "DLL Settings").Is({Flag::kInheritable, Flag::kBareValue});
  t.Choice(kTabStop, "Tab Stop?", List::kTabStop, choice::kTabStop).Is(kUsual);
  t.Question(kCustomBorder, "Border?", choice::kNo).Is(kUsual);
  t.Question(kEtchedBorder, "Etched Border?", choice::kNo).Is(kUsual);
  t.Question(kHollow, "Hollow?", choice::kNo).Is(kUsual);
  t.Question(kCustomVerticalScroll, "Vertical Scroll?", choice::kNo).Is(kUsual);
  t.Question(kCustomTileToParent, "Tile To Parent?", choice::kNo).Is(kUsual);
}

void AddClassTies(Table& t) {
  t.Source(kClass, "Class:").Stores({Code::kText, Code::kItem, Code::kVarOffset});
  t.Text(kClassDllName, "Class DLL Name:").Is(Flag::kInheritable);
  t.Text(kUdvMap, "UDVMap:");
  t.Number(kNextClassChildKey, "Next Class Child Key:");
  t.Number(kClassChildRefKey, "Class Child Ref Key:").Stores({Code::kInt, Code::kItem});
  t.Number(kClassChildKey, "Class ChildKey:");
  t.Question(kListInToolPalette, "List in Tool Palette?", choice::kYes);
}

}  // namespace

void AddWindowAttributes(Table& table) {
  AddGroups(table);
  AddGeometry(table);
  AddLooks(table);
  AddTopLevelSettings(table);
  AddFieldSettings(table);
  AddListAndTableSettings(table);
  AddButtonAndPictureSettings(table);
  AddCustomControlSettings(table);
  AddClassTies(table);
}

}  // namespace parlotte::item_types
