// The item types of windows, of their sections and of classes. The order of a window's attributes
// is part of the file format.
#include <algorithm>

#include "resources/item_types/builder.h"

namespace parlotte::item_types {
namespace {

using enum ItemType;

constexpr ObjectKind kObjectKinds[] = {
    {kFunctionalObject, kFunctionalClass, kNone, "Functional Class:"},
    {kMdiWindow, kMdiWindowClass, kDefaultMdiWindowClass, "MDI Window Class:"},
    {kFormWindow, kFormWindowClass, kDefaultFormWindowClass, "Form Window Class:"},
    {kDialogBox, kDialogBoxClass, kDefaultDialogBoxClass, "Dialog Box Class:"},
    {kTableWindow, kTableWindowClass, kDefaultTableWindowClass, "Table Window Class:"},
    {kQueryTableWindow, kQueryTableWindowClass, kDefaultQueryTableWindowClass,
     "Fennick Table Window Class:"},
    {kChildTable, kChildTableClass, kDefaultChildTableClass, "Child Table Class:"},
    {kQueryChildTable, kQueryChildTableClass, kDefaultQueryChildTableClass,
     "Fennick Child Window Class:"},
    {kColumn, kColumnClass, kDefaultColumnClass, "Column Class:"},
    {kDataField, kDataFieldClass, kDefaultDataFieldClass, "Data Field Class:"},
    {kMultilineField, kMultilineFieldClass, kDefaultMultilineFieldClass, "Multiline Field Class:"},
    {kSpinField, kSpinFieldClass, kDefaultSpinFieldClass, "Spin Field Class:"},
    {kPushbutton, kPushbuttonClass, kDefaultPushbuttonClass, "Pushbutton Class:"},
    {kRadioButton, kRadioButtonClass, kDefaultRadioButtonClass, "Radio Button Class:"},
    {kOptionButton, kOptionButtonClass, kDefaultOptionButtonClass, "Option Button Class:"},
    {kCheckBox, kCheckBoxClass, kDefaultCheckBoxClass, "Check Box Class:"},
    {kListBox, kListBoxClass, kDefaultListBoxClass, "List Box Class:"},
    {kComboBox, kComboBoxClass, kDefaultComboBoxClass, "Combo Box Class:"},
    {kPicture, kPictureClass, kDefaultPictureClass, "Picture Class:"},
    {kVerticalScrollBar, kVerticalScrollBarClass, kDefaultVerticalScrollBarClass,
     "Vertical Scroll Bar Class:"},
    {kHorizontalScrollBar, kHorizontalScrollBarClass, kDefaultHorizontalScrollBarClass,
     "Horizontal Scroll Bar Class:"},
    {kCustomControl, kCustomControlClass, kDefaultCustomControlClass, "Custom Control Class:"},
    {kBackgroundText, kBackgroundTextClass, kDefaultBackgroundTextClass, "Background Text Class:"},
    {kGroupBox, kGroupBoxClass, kDefaultGroupBoxClass, "Group Box Class:"},
    {kLine, kLineClass, kDefaultLineClass, "Line Class:"},
    {kFrame, kFrameClass, kDefaultFrameClass, "Frame Class:"},
};

constexpr Flags<Flag> kWindow = {Flag::kWindowObject, Flag::kCreatesWindow};
constexpr Flags<Flag> kNamedWindow = kWindow | Flag::kActionCode;
constexpr Flags<Flag> kUsual = {Flag::kSourceText, Flag::kExportable};

// A child window can be a member of a class, or stand for one.
ItemTypes ChildAttributes(const ItemTypes& own) {
  return ItemTypes{kClassChildRefKey, kClassChildKey, kClass, kClassDllName} + own;
}

Entry TopLevel(Table& t, ItemType type, std::string_view keyword, const ItemTypes& attributes,
               const ItemTypes& sections) {
  return t.Text(type, keyword, Placeholder::kNoName)
      .Is(kNamedWindow | Flag::kScope | Flag::kOwnSegment)
      .Counts(CounterKind::kDeclaration)
      .Packs(ItemTypes{kClass, kClassDllName, kTitle} + attributes)
      .Has({kDescription})
      .Has(sections)
      .Has({kFunctions, kWindowParameters, kWindowVariables, kMessageActions});
}

Entry Control(Table& t, ItemType type, std::string_view keyword, const ItemTypes& attributes,
              const ItemTypes& sections = {}) {
  return t.Text(type, keyword, Placeholder::kNoName)
      .Is(kNamedWindow)
      .Counts(CounterKind::kDeclaration)
      .Packs(ChildAttributes(attributes))
      .Has(sections)
      .Has({kMessageActions});
}

// A window that has no name and no actions, and is known by its resource id.
Entry Decoration(Entry entry, const ItemTypes& attributes) {
  return entry.Is(kWindow | Flag::kResourceId | Flag::kExportable)
      .Counts(CounterKind::kDeclaration)
      .Packs(ChildAttributes(attributes));
}

void AddTopLevelWindows(Table& t) {
  const ItemTypes accessories = {kAccessoriesEnabled, kStatusBarVisible};
  const ItemTypes framed = ItemTypes{kIconFile} + accessories;
  const ItemTypes table = {kIconFile, kTableAccessoriesEnabled, kStatusBarVisible,
                           kTableDisplaySettings, kMemorySettings};
  const ItemTypes tableSections = {kMenu, kToolBar, kTableContents};

  TopLevel(t, kFormWindow, "Form Window:", framed + ItemTypes{kFormDisplaySettings},
           {kMenu, kToolBar, kContents})
      .Is(kUsual)
      .Takes({kNamedMenus});
  TopLevel(t, kMdiWindow, "MDI Window:", framed + ItemTypes{kMdiDisplaySettings},
           {kMenu, kToolBar, kMdiContents})
      .Is(kUsual)
      .Takes({kNamedMenus});
  TopLevel(t, kDialogBox, "Dialog Box:", accessories + ItemTypes{kDialogDisplaySettings},
           {kToolBar, kContents})
      .Is(kUsual);
  TopLevel(t, kTableWindow, "Table Window:", table, tableSections).Is(kUsual).Takes({kNamedMenus});
  TopLevel(t, kQueryTableWindow,
           "Fennick Table Window:", table + ItemTypes{kAutoExecute, kBrowseBar},
           tableSections + ItemTypes{kObjectLinks})
      .Stores({Code::kText, Code::kQueryDef, Code::kQueryColumnInfo, Code::kQueryViewDef});

  t.Section(kToolBar, "Tool Bar")
      .Is({Flag::kCreatesWindow, Flag::kExportable})
      .Packs({kToolBarDisplaySettings})
      .Has({kContents});
}

void AddChildTables(Table& t) {
  const ItemTypes attributes = {kControlDisplaySettings, kMemorySettings};
  const ItemTypes sections = {kTableContents, kFunctions, kWindowVariables};
  Control(t, kChildTable, "Child Table:", attributes, sections).Is(kUsual | Flag::kScope);
  Control(t, kQueryChildTable,
          "Fennick Child Window:", attributes + ItemTypes{kAutoExecute, kBrowseBar},
          ItemTypes{kObjectLinks} + sections)
      .Is(Flag::kScope)
      .Stores({Code::kText, Code::kQueryDef, Code::kQueryColumnInfo, Code::kQueryViewDef});
  Control(t, kColumn, "Column:",
          {kColumnTitle, kVisible, kEditable, kMaximumDataLength, kDataType, kJustify, kColumnWidth,
           kColumnWidthEditable, kFormat, kCountry, kInputMask})
      .Is(kUsual);
}

void AddChildWindows(Table& t) {
  const ItemTypes placed = {kWindowLocationAndSize, kVisible};
  const ItemTypes titled = ItemTypes{kTitle} + placed;
  const ItemTypes looks = {kFontName, kFontSize, kFontEnhancement, kTextColor, kBackgroundColor};
  const ItemTypes face = {kButtonPictureFileName, kPictureTransparentColor, kImageStyle};
  const ItemTypes border = {kCorners, kBorderStyle, kBorderThickness, kBorderColor,
                            kBackgroundColor};
  const ItemTypes list = {kMultipleSelection, kSorted, kVerticalScroll, kHorizontalScroll};
  const ItemTypes combo = {kEditable, kStringType,     kMaximumDataLength,
                           kSorted,   kAlwaysShowList, kVerticalScroll,
                           kFormat,   kInputMask};
  const ItemTypes picture = {
      kPictureEditable, kPictureFileName, kStorage, kPictureTransparentColor, kFit,
      kScaling,         kTileToParent};

  Control(t, kDataField, "Data Field:", {kFieldData, kFieldDisplaySettings}).Is(kUsual);
  Control(t, kSpinField, "Spin Field:", {kFieldData, kFieldDisplaySettings}).Is(kUsual);
  Control(t, kMultilineField, "Multiline Field:", {kMultilineData, kMultilineDisplaySettings})
      .Is(kUsual);
  Control(t, kPushbutton, "Pushbutton:", titled + ItemTypes{kButtonAccelerator} + looks + face)
      .Is(kUsual);
  Control(t, kOptionButton, "Option Button:", titled + ItemTypes{kButtonStyle} + looks + face)
      .Is(kUsual);
  Control(t, kRadioButton, "Radio Button:", titled + looks).Is(kUsual);
  Control(t, kCheckBox, "Check Box:", titled + looks).Is(kUsual);
  Control(t, kListBox, "List Box:", placed + list + looks, {kListInitialization}).Is(kUsual);
  Control(t, kComboBox, "Combo Box:", placed + combo + looks, {kListInitialization}).Is(kUsual);
  Control(t, kHorizontalScrollBar, "Horizontal Scroll Bar:", placed).Is(kUsual);
  Control(t, kVerticalScrollBar, "Vertical Scroll Bar:", placed).Is(kUsual);
  Control(t, kPicture, "Picture:", placed + picture + border).Is(kUsual);
  Control(t, kCustomControl, "Custom Control:",
          {kTitle, kDllName, kWindowsClassName, kWindowStyle, kWindowExStyle,
           kCustomDisplaySettings, kDllSettings})
      .Exported()
      .Stores({Code::kText, Code::kCustomControlData, Code::kCustomControlSize});

  // The text of these two is their label.
  const Flags<Flag> label = {Flag::kInheritable, Flag::kMultiLine};
  Decoration(t.Text(kBackgroundText, "Background Text:", Placeholder::kUntitled).Is(label),
             placed + ItemTypes{kJustify} + looks);
  Decoration(t.Text(kGroupBox, "Group Box:", Placeholder::kUntitled).Is(Flag::kInheritable),
             placed + looks);
  Decoration(t.Section(kFrame, "Frame"), placed + border);
  Decoration(t.Section(kLine, "Line"),
             {kCoordinates, kVisible, kLineStyle, kLineThickness, kLineColor});
}

void AddWindowSections(Table& t) {
  const Flags<Flag> contents = {Flag::kExportable, Flag::kCopyContents};
  t.Section(kContents, "Contents")
      .Is(contents)
      .Takes({kBackgroundText,
              kGroupBox,
              kFrame,
              kLine,
              kGroupSeparator,
              kDataField,
              kMultilineField,
              kSpinField,
              kPushbutton,
              kRadioButton,
              kOptionButton,
              kCheckBox,
              kListBox,
              kComboBox,
              kHorizontalScrollBar,
              kVerticalScrollBar,
              kPicture,
              kChildTable,
              kQueryChildTable,
              kCustomControl});
  t.Section(kTableContents, "Contents").Is(contents).Takes({kColumn});
  t.Section(kMdiContents, "Contents")
      .Exported()
      .Takes({kFormWindow, kTableWindow, kQueryTableWindow});
  t.Section(kGroupSeparator, "Group Separator").Is({Flag::kResourceId, Flag::kExportable});
  t.Section(kWindowParameters, "Window Parameters").Takes(ParameterTypes());
  t.Section(kWindowVariables, "Window Variables").Takes(VariableTypes());
  t.Section(kListInitialization, "List Initialization").Exported().Takes({kListText});
  t.Text(kListText, "Text:").Exported();
  t.Section(kObjectLinks, "Object Links").Takes({kLinkColumn});
  t.Number(kLinkColumn, "Column:").Takes({kLinkCondition});
  t.Text(kLinkCondition, "Condition:");
}

// Those of `types` that are, or are not, among `others`.
ItemTypes Select(ItemTypes types, const ItemTypes& others, bool among) {
  std::erase_if(types,
                [&](ItemType type) { return (std::ranges::count(others, type) > 0) != among; });
  return types;
}

// A class has the attributes and the visible sections of its objects. Its own text is its name, so
// the label that it gives to a text or a group box is a title.
void AddClass(Table& t, const ObjectKind& kind) {
  const ItemTypeInfo& object = t[kind.object];
  const bool isLabel = object.flags.Has(Flag::kInheritable);
  const bool isDecoration = object.flags.Has(Flag::kResourceId);
  const ItemTypes attributes =
      ItemTypes{kNextClassChildKey, kListInToolPalette} +
      (isLabel ? ItemTypes{kTitle} : ItemTypes{}) +
      Select(object.attributes, {kClass, kClassChildRefKey, kClassChildKey}, false);
  const ItemTypes visibleSections = {kMenu,        kToolBar,     kContents,          kTableContents,
                                     kMdiContents, kObjectLinks, kListInitialization};

  const Entry entry = t.Text(kind.classType, kind.classKeyword, Placeholder::kNoName)
                          .Is({Flag::kClassDefinition, Flag::kOwnSegment})
                          .Is(object.flags & Flags{Flag::kActionCode, Flag::kSourceText})
                          .Counts(CounterKind::kDeclaration)
                          .Packs(attributes)
                          .Has({kDescription, kDerivedFrom});
  if (isDecoration) return;
  entry.Is(Flag::kScope)
      .Has(Select(object.defaultChildren, visibleSections, true))
      .Has({kClassVariables, kInstanceVariables, kClassFunctions})
      .Has(Select(object.defaultChildren, {kMessageActions}, true));
}

void AddClasses(Table& t) {
  const Entry definitions = t.Section(kClassDefinitions, "Class Definitions").Is(Flag::kSourceText);
  const Entry defaults = t.Section(kDefaultClasses, "Default Classes");
  for (const ObjectKind& kind : kObjectKinds) {
    AddClass(t, kind);
    definitions.Takes({kind.classType});
    if (kind.defaultClass == kNone) continue;
    t.Text(kind.defaultClass, kind.classKeyword, Placeholder::kStandard);
    defaults.Takes({kind.defaultClass});
  }
  // Unlike a custom control, its class loses its name in a run-only file.
  t.Amend(kCustomControlClass).Is(Flag::kSourceText);

  t.Section(kDerivedFrom, "Derived From").Takes({kBaseClass});
  t.Source(kBaseClass, "Class:");
  t.Section(kClassVariables, "Class Variables").Takes(VariableTypes());
  t.Section(kInstanceVariables, "Instance Variables").Takes(VariableTypes());
}

}  // namespace

std::span<const ObjectKind> ObjectKinds() { return kObjectKinds; }

void AddWindows(Table& table) {
  AddTopLevelWindows(table);
  AddChildTables(table);
  AddChildWindows(table);
  AddWindowSections(table);
  AddClasses(table);
}

}  // namespace parlotte::item_types
