// The item types of the application's frame: its sections, settings, defaults and menus.
#include "resources/item_types/builder.h"

namespace parlotte::item_types {
namespace {

using enum ItemType;

// Children are named by type number alone, so a list may hold types whose entries are added later
// or by another subject. Has makes them default and allowed children, Takes only allowed ones: a
// new application gets its four sections, but no window.
void AddSections(Table& t) {
  t.Section(kRoot, "").Takes({kApplication});
  t.Source(kApplication, "Application Description:")
      .Is(Flag::kMultiLine)
      .Has({kOutlineVersion, kDesignTimeSettings, kLibraries, kGlobalDeclarations})
      .Takes({kFormWindow, kTableWindow, kQueryTableWindow, kDialogBox, kMdiWindow});
  // A section's line is its keyword alone, so the version is part of the keyword and not a value.
  t.Section(kOutlineVersion, "Outline Version - 4.0.22");
  t.Section(kLibraries, "Libraries").Takes({kIncludeFile, kSelectFrom});
  t.Text(kIncludeFile, "Include File:", Placeholder::kNone);
  t.Text(kSelectFrom, "Select From:", Placeholder::kNone);
  // A new item gets these ten sections in this order. Named Menus is only allowed, so it is absent
  // until someone adds it.
  t.Section(kGlobalDeclarations, "Global Declarations")
      .Exported()
      .Has({kWindowDefaults, kFormats, kExternalFunctions, kConstants, kResources, kVariables,
            kInternalFunctions, kClassDefinitions, kDefaultClasses, kApplicationActions})
      .Takes({kNamedMenus});

  t.Section(kFormats, "Formats").Takes({kNumberPicture, kDateTimePicture, kInputMaskPicture});
  t.Text(kNumberPicture, "Number:");
  t.Text(kDateTimePicture, "Date/Time:");
  t.Text(kInputMaskPicture, "Input Mask:");

  t.Section(kResources, "Resources").Takes({kBitmapResource, kIconResource, kCursorResource});
  t.Text(kBitmapResource, "Bitmap:").Has({kResourceFileName});
  t.Text(kIconResource, "Icon:").Has({kResourceFileName});
  t.Text(kCursorResource, "Cursor:").Has({kResourceFileName});
  // Stores replaces the {kText} that Text has set. kText stays first because a new item gets a
  // record of the first code.
  t.Text(kResourceFileName, "File Name:", Placeholder::kNone)
      .Stores({Code::kText, Code::kResource});
}

void AddRemarks(Table& t) {
  t.Section(kBlankLine, "");
  t.Text(kComment, "!").Is({Flag::kBareValue, Flag::kMultiLine}).Takes({kClassItemMarker});
  // Shares its empty keyword with kBlankLine, but has a text as its value. It allows itself as a
  // child, so markers can nest to any depth.
  t.Text(kClassItemMarker, "").Is({Flag::kBareValue, Flag::kMultiLine}).Takes({kClassItemMarker});
  t.Source(kDescription, "Description:").Is(Flag::kMultiLine);
  // This is the item type. The flag of the same name is a different thing and is written
  // Flag::kResourceId.
  t.Section(kResourceId, "Resource Id:");
}

void AddDesignTimeSettings(Table& t) {
  t.Section(kDesignTimeSettings, "Design-time Settings")
      .Has({kFullyQualifiedReferences, kRejectMultipleInstances, kRuntimeReferenceChecks,
            kRelease4ScopeRules})
      .Takes({kOutlineWindowState, kOutlineWindowLocation, kOptionsBoxLocation,
              kClassEditorLocation, kToolPaletteLocation});
  t.Question(kFullyQualifiedReferences, "Fully Qualified External References?", choice::kNo);
  t.Question(kRejectMultipleInstances, "Reject Multiple Window Instances?", choice::kNo);
  t.Question(kRuntimeReferenceChecks, "Enable Runtime Checks Of External References?", choice::kNo);
  t.Question(kRelease4ScopeRules, "Use Release 4.0 Scope Rules?", choice::kNo);

  const ItemTypes place = {kLeft, kTop, kWidth, kHeight};
  // operator+ works on a copy of its first operand and leaves the second as it is. The result is
  // five types: visible, left, top, width and height. The outline window below gets place, without
  // the question.
  const ItemTypes toolPlace = ItemTypes{kSettingsWindowVisible} + place;
  t.Choice(kOutlineWindowState, "Outline Window State:", List::kWindowState, choice::kNormal);
  t.Section(kOutlineWindowLocation, "Outline Window Location and Size").Has(place);
  t.Section(kOptionsBoxLocation, "Options Box Location").Has(toolPlace);
  t.Section(kClassEditorLocation, "Class Editor Location").Has(toolPlace);
  t.Section(kToolPaletteLocation, "Tool Palette Location").Has(toolPlace);
  t.Question(kSettingsWindowVisible, "Visible?", choice::kNo);
}

void AddWindowDefaults(Table& t) {
  // These lists are shared: kChildFontName, for instance, has one entry for all the sections from
  // Data Field to Combo Box, so a change to that entry reaches every one of them.
  const ItemTypes child = {kChildFontName, kChildFontSize, kChildFontEnhancement, kChildTextColor,
                           kChildBackgroundColor};
  const ItemTypes top = {kTopFontName, kTopFontSize, kTopFontEnhancement, kTopTextColor,
                         kTopBackgroundColor};
  const ItemTypes form = ItemTypes{kDefaultDisplayStyle} + top;
  const ItemTypes shape = {kDefaultBorderColor, kChildBackgroundColor};

  // Must come before the calls of add, because adding the section again would drop the children
  // collected so far. The Entry stays valid throughout, since it refers into an array of fixed
  // size.
  const Entry section = t.Section(kWindowDefaults, "Window Defaults");
  // Enters a type in two places: as a default child of Window Defaults and as a section of its
  // own. The order of the calls below is thus the order of the sections in a new item, Tool Bar
  // first and Picture last.
  const auto add = [&](ItemType type, std::string_view keyword, const ItemTypes& attributes) {
    section.Has({type});
    t.Section(type, keyword).Has(attributes);
  };
  add(kToolBarDefaults, "Tool Bar", form);
  add(kFormWindowDefaults, "Form Window", form);
  add(kDialogBoxDefaults, "Dialog Box", form);
  // Takes top and not form: five font and color attributes, without the display style that would
  // be the sixth.
  add(kTableWindowDefaults, "Top Level Table Window", top);
  add(kDataFieldDefaults, "Data Field", child);
  add(kMultilineFieldDefaults, "Multiline Field", child);
  add(kSpinFieldDefaults, "Spin Field", child);
  add(kBackgroundTextDefaults, "Background Text", child);
  add(kPushbuttonDefaults, "Pushbutton", child);
  add(kRadioButtonDefaults, "Radio Button", child);
  add(kCheckBoxDefaults, "Check Box", child);
  add(kOptionButtonDefaults, "Option Button", child);
  add(kGroupBoxDefaults, "Group Box", child);
  add(kChildTableDefaults, "Child Table Window", child);
  add(kListBoxDefaults, "List Box", child);
  add(kComboBoxDefaults, "Combo Box", child);
  add(kLineDefaults, "Line", {kDefaultLineColor});
  add(kFrameDefaults, "Frame", shape);
  add(kPictureDefaults, "Picture", shape);
}

void AddWindowDefaultAttributes(Table& t) {
  // Returns the entry, so that a call can go on to replace the {kList} that Choice stores.
  const auto add = [&](ItemType type, std::string_view keyword, List list) {
    return t.Choice(type, keyword, list, choice::kDefault);
  };
  // kList has to stay the first code here and in the similar rows below: a new item gets a record
  // of the first code, and its initial choice::kDefault is a list value.
  add(kTopFontName, "Font Name:", List::kTopFontName).Stores({Code::kList, Code::kText});
  add(kTopFontSize, "Font Size:", List::kTopFontSize).Stores({Code::kList, Code::kInt});
  add(kTopFontEnhancement, "Font Enhancement:", List::kTopFontEnhancement);
  add(kTopTextColor, "Text Color:", List::kTopColor);
  add(kTopBackgroundColor, "Background Color:", List::kTopColor);
  // The child attributes repeat the keywords of the top-level ones but use other lists, so a
  // keyword alone does not tell which type is meant.
  add(kChildFontName, "Font Name:", List::kChildFontName).Stores({Code::kList, Code::kText});
  add(kChildFontSize, "Font Size:", List::kChildFontSize).Stores({Code::kList, Code::kInt});
  add(kChildFontEnhancement, "Font Enhancement:", List::kChildFontEnhancement);
  add(kChildTextColor, "Text Color:", List::kChildColor);
  add(kChildBackgroundColor, "Background Color:", List::kChildColor);
  add(kDefaultBorderColor, "Border Color:", List::kChildColor);
  add(kDefaultLineColor, "Line Color:", List::kChildColor);
  // Not made through add, since it starts as kStandardByDefault. Question would not do either, in
  // spite of the question mark, because it sets the kYesNo list.
  t.Choice(kDefaultDisplayStyle, "Display Style?", List::kDefaultDisplayStyle,
           choice::kStandardByDefault);
}

void AddMenus(Table& t) {
  const Flags<Flag> entry = {Flag::kResourceId, Flag::kExportable};
  // The order shows in new items: a popup menu gets "Enabled when" before "Status Text", while a
  // menu item below gets them the other way round.
  const ItemTypes popupSettings = {kEnabledWhen, kStatusText};
  const ItemTypes namedSettings = ItemTypes{kMenuTitle, kDescription} + popupSettings;
  // Contains kPopupMenu itself, so popup menus can nest to any depth. The list of kMenu differs:
  // it has rows, but no separators or columns.
  const ItemTypes popupEntries = {kMenuItem, kMenuSeparator, kMenuColumn, kPopupMenu, kObjectMenu};

  t.Section(kMenu, "Menu")
      .Is({Flag::kExportable, Flag::kCopyContents})
      .Takes({kPopupMenu, kWindowsMenu, kNamedMenuReference, kMenuItem, kMenuRow});
  t.Text(kPopupMenu, "Popup Menu:").Is(entry).Has(popupSettings).Takes(popupEntries);
  t.Text(kWindowsMenu, "Windows Menu:").Is(entry).Has(popupSettings).Takes(popupEntries);
  t.Text(kNamedMenuReference, "Named Menu:").Is(entry);
  // kActionCode is set on the item, while its statements stand one level deeper, under Menu
  // Actions.
  t.Text(kMenuItem, "Menu Item:")
      .Is(entry | Flag::kActionCode)
      .Has({kMenuAccelerator, kStatusText, kEnabledWhen, kCheckedWhen, kMenuActions});
  t.Section(kMenuSeparator, "Menu Separator").Exported();
  t.Section(kMenuColumn, "Menu Column").Exported();
  t.Section(kMenuRow, "Menu Row").Exported();
  t.Section(kObjectMenu, "Object Menu");

  t.Section(kNamedMenus, "Named Menus").Exported().Takes({kNamedMenu, kNamedWindowsMenu});
  // Makes three flags. The popup menus and items inside a named menu lack kOwnSegment, so they lie
  // in the segment of that menu.
  const Flags<Flag> named = entry | Flag::kOwnSegment;
  t.Text(kNamedMenu, "Menu:").Is(named).Has(namedSettings).Takes(popupEntries);
  t.Text(kNamedWindowsMenu, "Windows Menu:").Is(named).Has(namedSettings).Takes(popupEntries);

  t.Text(kMenuTitle, "Title:", Placeholder::kUntitled).Exported();
  t.Text(kStatusText, "Status Text:").Exported();
  t.Choice(kMenuAccelerator, "Keyboard Accelerator:", List::kMenuAccelerator, choice::kNoKey)
      .Exported();
  t.Source(kEnabledWhen, "Enabled when:").Is(Flag::kMultiLine);
  t.Source(kCheckedWhen, "Checked when:").Is(Flag::kMultiLine);
  // This section has no text of its own; its two flags concern how the statements under it are
  // copied and written.
  t.Section(kMenuActions, "Menu Actions")
      .Is({Flag::kSourceText, Flag::kCopyActions})
      .Takes(StatementTypes());
}

}  // namespace

// The order of these calls is free: no type is added by two of them, and the lists refer to types
// by number. A type added twice would keep only its last entry.
void AddApplication(Table& table) {
  AddSections(table);
  AddRemarks(table);
  AddDesignTimeSettings(table);
  AddWindowDefaults(table);
  AddWindowDefaultAttributes(table);
  AddMenus(table);
}

}  // namespace parlotte::item_types
