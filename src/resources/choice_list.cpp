#include "resources/choice_list.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "base/format.h"
#include "resources/external_type.h"

namespace parlotte {
namespace {

// The order of a list is the order in which the editor offers it.

using namespace choice;

constexpr Choice kInchesChoices[] = {{"(Inches)", kFreeValue}, {"Default", kDefault}};
constexpr Choice kYesNoChoices[] = {{"No", kNo}, {"Yes", kYes}};
constexpr Choice kWindowStates[] = {
    {"Maximized", kMaximized}, {"Minimized", kMinimized}, {"Normal", kNormal}};
constexpr Choice kDialogTypes[] = {
    {"Modal", kModal}, {"Modeless", kModeless}, {"System Modal", kSystemModal}};
constexpr Choice kPageCounts[] = {{"(Number)", kFreeValue}, {"Dynamic", kDefault}};
constexpr Choice kFieldDataTypes[] = {{"Date/Time", kDateTime},
                                      {"Number", kNumber},
                                      {"String", kString},
                                      {"Long String", kLongString}};
constexpr Choice kStringTypes[] = {{"String", kString}, {"Long String", kLongString}};
constexpr Choice kValueTypes[] = {{"Boolean", 0}, {"Date/Time", 1}, {"Nothing", 14},
                                  {"Number", 2},  {"SqlHandle", 3}, {"String", 4},
                                  {"Window", 5}};
constexpr Choice kPropertyTypes[] = {{"String", 4},  {"Number", 2},  {"Boolean", 0},
                                     {"List", 8},    {"Table", 9},   {"Column", 10},
                                     {"Object", 11}, {"Yes/No", 12}, {"Dialog", 13}};
constexpr Choice kJustifications[] = {
    {"Center", kJustifyCenter}, {"Left", kJustifyLeft}, {"Right", kJustifyRight}};
constexpr Choice kWhenConditions[] = {{"SqlError", kSqlError}};
constexpr Choice kNoneOrDefaultChoices[] = {{"(none)", 0}, {"Default", kDefault}};
constexpr Choice kNumberOrDefaultChoices[] = {{"(Number)", kFreeValue}, {"Default", kDefault}};
constexpr Choice kDefaultOnly[] = {{"Default", kDefault}};
constexpr Choice kSystemDefaultOnly[] = {{"System Default", kDefault}};
constexpr Choice kUseParentOnly[] = {{"Use Parent", kDefault}};
constexpr Choice kCornerShapes[] = {{"Square", kSquare}, {"Round", kRound}};
constexpr Choice kThicknesses[] = {{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3},
                                   {"5", 4}, {"6", 5}, {"7", 6}, {"8", 7}};
constexpr Choice kFits[] = {
    {"Scale", kScale}, {"Size to Fit", kSizeToFit}, {"Size for Best Fit", kSizeForBestFit}};
constexpr Choice kStorages[] = {{"External", kExternal}, {"Internal", kInternal}};
constexpr Choice kPercentages[] = {{"(Percentage)", kFreeValue}, {"100", kDefault}};
constexpr Choice kBorderStyles[] = {{"No Border", kNoBorder},
                                    {"Solid", kSolidBorder},
                                    {"Drop-Shadow", kDropShadow},
                                    {"Raised-Shadow", kRaisedShadow},
                                    {"Etched", kEtchedBorder}};
constexpr Choice kToolBarLocations[] = {
    {"Top", kDockTop}, {"Left", kDockLeft}, {"Bottom", kDockBottom}, {"Right", kDockRight}};
constexpr Choice kHiddenOrShownChoices[] = {{"Hidden", 0}, {"Shown", 1}};
constexpr Choice kDisplayStyles[] = {
    {"Default", kDefaultStyle}, {"Standard", kStandardStyle}, {"Etched", kEtchedStyle}};
constexpr Choice kDefaultDisplayStyles[] = {{"Standard", kStandardByDefault},
                                            {"Etched", kEtchedByDefault}};
constexpr Choice kWindowStyles[] = {{"(Style)", kFreeValue}};
constexpr Choice kTabStops[] = {{"None", kNoTabStop}, {"Tab", kTabStop}, {"Group", kGroupTabStop}};
constexpr Choice kButtonStyles[] = {
    {"Palette", kPaletteButton}, {"Radio", kRadioButton}, {"Check", kCheckButton}};
constexpr Choice kImageStyles[] = {{"Single", kSingleImage}, {"Multiple", kMultipleImages}};
constexpr Choice kLineStyles[] = {{"Solid", kSolidLine}, {"Etched", kEtchedLine}};
constexpr Choice kViews[] = {
    {"Table", kTableView}, {"Field", kFieldView}, {"Tool Bar", kToolBarView}};
constexpr Choice kInputMasks[] = {{"Unformatted", kUnformatted}};
constexpr Choice kStandardFormats[] = {{"Unformatted", kUnformatted}, {"Currency", kCurrency},
                                       {"Date", kDateFormat},         {"DateTime", kDateTimeFormat},
                                       {"Decimal", kDecimal},         {"Invisible", kInvisible},
                                       {"Percentage", kPercentage},   {"Time", kTimeFormat},
                                       {"Lowercase", kLowercase},     {"Uppercase", kUppercase}};
constexpr Choice kCountries[] = {{"Australia", 61},   {"Belgium", 32},     {"Brazil", 55},
                                 {"Default", 0},      {"Denmark", 45},     {"Finland", 358},
                                 {"France", 33},      {"Italy", 39},       {"Japan", 81},
                                 {"Netherlands", 31}, {"Norway", 47},      {"Spain", 34},
                                 {"Sweden", 46},      {"Switzerland", 41}, {"United Kingdom", 44},
                                 {"USA", 1},          {"West Germany", 49}};
constexpr Choice kColors[] = {{"Maize", 24},
                              {"Yellow", 8},
                              {"Marigold", 27},
                              {"Salmon", 25},
                              {"Light Green", 22},
                              {"Green", 4},
                              {"Dark Green", 5},
                              {"Chartreuse", 9},
                              {"Teal", 13},
                              {"Jade", 29},
                              {"Red", 2},
                              {"Dark Red", 3},
                              {"Burgundy", 32},
                              {"Sky", 23},
                              {"Cyan", 12},
                              {"Light Aqua", 30},
                              {"Dark Aqua", 31},
                              {"Light Periwinkle", 35},
                              {"Periwinkle", 34},
                              {"Blue", 6},
                              {"Dark Blue", 7},
                              {"Midnight Blue", 28},
                              {"Royal Blue", 26},
                              {"Orchid", 33},
                              {"Magenta", 10},
                              {"Purple", 11},
                              {"Light Gray", 21},
                              {"Gray", 15},
                              {"Dark Gray", 16},
                              {"Charcoal", 36},
                              {"Black", 17},
                              {"White", 14},
                              {"System Window Color", 18},
                              {"System Text Color", 19},
                              {"System Frame Color", 20}};
constexpr Choice kTransparentColors[] = {
    {"None", 1},      {"Yellow", 8},   {"Green", 4},    {"Dark Green", 5}, {"Chartreuse", 9},
    {"Teal", 13},     {"Red", 2},      {"Dark Red", 3}, {"Cyan", 12},      {"Blue", 6},
    {"Dark Blue", 7}, {"Magenta", 10}, {"Purple", 11},  {"Gray", 15},      {"Dark Gray", 16},
    {"Black", 17},    {"White", 14}};
constexpr Choice kEnhancements[] = {
    {"None", kPlain},
    {"Bold", kBold},
    {"Italic", kItalic},
    {"Strikeout", kStrikeout},
    {"Underline", kUnderline},
    {"Bold-Italic", kBoldItalic},
    {"Bold-Strikeout", kBoldStrikeout},
    {"Bold-Underline", kBoldUnderline},
    {"Italic-Strikeout", kItalicStrikeout},
    {"Italic-Underline", kItalicUnderline},
    {"Strikeout-Underline", kStrikeoutUnderline},
    {"Bold-Italic-Strikeout", kBoldItalicStrikeout},
    {"Bold-Italic-Underline", kBoldItalicUnderline},
    {"Bold-Strikeout-Underline", kBoldStrikeoutUnderline},
    {"Italic-Strikeout-Underline", kItalicStrikeoutUnderline},
    {"Bold-Italic-Strikeout-Underline", kBoldItalicStrikeoutUnderline}};
constexpr Choice kButtonKeys[] = {
    {"(none)", kNoKey}, {"Enter", kEnterKey}, {"Esc", kEscapeKey}, {"F1", 112},  {"F2", 113},
    {"F3", 114},        {"F4", 115},          {"F5", 116},         {"F6", 117},  {"F7", 118},
    {"F8", 119},        {"F9", 120},          {"F10", 121},        {"F11", 122}, {"F12", 123}};

using Type = ExternalType;

constexpr Choice As(std::string_view text, Type type) {
  return {text, static_cast<uint16_t>(type)};
}

constexpr Choice kArray = As("HARRAY", Type::kHArray);
constexpr Choice kHString = As("HSTRING", Type::kHString);
constexpr Choice kLpStr = As("LPSTR", Type::kLpStr);
constexpr Choice kLpHString = As("LPHSTRING", Type::kLpHString);
constexpr Choice kLpVoid = As("LPVOID", Type::kLpVoid);
constexpr Choice kCharArray = As("char[]", Type::kCharArray);

constexpr Choice kPassedNothing[] = {As("VOID", Type::kVoid)};
constexpr Choice kPassedTemplate[] = {As("TEMPLATE", Type::kTemplate), kArray};
constexpr Choice kPassedBoolean[] = {As("BOOL", Type::kBool)};
constexpr Choice kPassedDateTime[] = {As("DATETIME", Type::kDateTime), kArray};
constexpr Choice kPassedFileHandle[] = {As("HFILE", Type::kHFile)};
constexpr Choice kPassedSqlHandle[] = {As("HSQLHANDLE", Type::kHSqlHandle), kArray};
constexpr Choice kPassedWindow[] = {As("HWND", Type::kHwnd), kArray};
constexpr Choice kPassedString[] = {kHString, kLpStr, kLpVoid, kArray};
constexpr Choice kPassedNumber[] = {As("BYTE", Type::kByte),     As("CHAR", Type::kChar),
                                    As("DOUBLE", Type::kDouble), As("DWORD", Type::kDword),
                                    As("FLOAT", Type::kFloat),   As("INT", Type::kInt),
                                    As("LONG", Type::kLong),     As("NUMBER", Type::kNumber),
                                    As("WORD", Type::kWord),     kArray};
constexpr Choice kPassedStruct[] = {As("STRUCT", Type::kStruct), As("LPSTRUCT", Type::kLpStruct),
                                    As("LPCONSTSTRUCT", Type::kLpConstStruct)};
constexpr Choice kReceivedBoolean[] = {As("LPBOOL", Type::kLpBool)};
constexpr Choice kReceivedDateTime[] = {As("LPDATETIME", Type::kLpDateTime)};
constexpr Choice kReceivedFileHandle[] = {As("LPHFILE", Type::kLpHFile)};
constexpr Choice kReceivedSqlHandle[] = {As("LPHSQLHANDLE", Type::kLpHSqlHandle)};
constexpr Choice kReceivedWindow[] = {As("LPHWND", Type::kLpHwnd)};
constexpr Choice kReceivedString[] = {kHString, kLpStr, kLpHString, kLpVoid};
constexpr Choice kReceivedNumber[] = {
    As("LPBYTE", Type::kLpByte),   As("LPCHAR", Type::kLpChar),     As("LPDOUBLE", Type::kLpDouble),
    As("LPDWORD", Type::kLpDword), As("LPFLOAT", Type::kLpFloat),   As("LPINT", Type::kLpInt),
    As("LPLONG", Type::kLpLong),   As("LPNUMBER", Type::kLpNumber), As("LPWORD", Type::kLpWord)};

// A member of a structure is named by its own type, though it is received like a pointer.
constexpr Choice kBooleanMember[] = {As("BOOL", Type::kLpBool)};
constexpr Choice kDateTimeMember[] = {As("DATETIME", Type::kLpDateTime)};
constexpr Choice kFileHandleMember[] = {As("HFILE", Type::kLpHFile)};
constexpr Choice kSqlHandleMember[] = {As("HSQLHANDLE", Type::kLpHSqlHandle)};
constexpr Choice kWindowMember[] = {As("HWND", Type::kLpHwnd)};
constexpr Choice kNumberMember[] = {
    As("BYTE", Type::kLpByte),   As("CHAR", Type::kLpChar),     As("DOUBLE", Type::kLpDouble),
    As("DWORD", Type::kLpDword), As("FLOAT", Type::kLpFloat),   As("INT", Type::kLpInt),
    As("LONG", Type::kLpLong),   As("NUMBER", Type::kLpNumber), As("WORD", Type::kLpWord)};
constexpr Choice kReceivedStringMember[] = {kCharArray, kHString, kLpStr, kLpHString, kLpVoid};
constexpr Choice kPassedStringMember[] = {kCharArray, kHString, kLpStr, kLpVoid, kArray};

// Every key that a menu item can have. Its value is the virtual key plus that of its modifiers.
class MenuKeys {
 public:
  MenuKeys() {
    constexpr Choice kShift = {"Shift+", 0x1000};
    constexpr Choice kCtrl = {"Ctrl+", 0x1100};
    constexpr Choice kShiftCtrl = {"Shift+Ctrl+", 0x1300};
    AddSpecialKeys({});
    for (const Choice& modifier : {kCtrl, kShiftCtrl}) {
      for (char letter = 'A'; letter <= 'Z'; ++letter) Add(modifier, {&letter, 1}, letter);
    }
    for (const Choice& modifier : {kShift, kCtrl, kShiftCtrl}) AddSpecialKeys(modifier);
  }

  std::span<const Choice> choices() const { return choices_; }

 private:
  void AddSpecialKeys(const Choice& modifier) {
    constexpr int kInsert = 45, kDelete = 46, kF1 = 112, kFunctionKeyCount = 12;
    Add(modifier, "Del", kDelete);
    Add(modifier, "Ins", kInsert);
    for (int n = 0; n < kFunctionKeyCount; ++n) Add(modifier, Format("F%d", n + 1), kF1 + n);
  }

  void Add(const Choice& modifier, std::string_view name, int key) {
    texts_.push_back(std::string(modifier.text).append(name));
    choices_.push_back({texts_.back(), static_cast<uint16_t>(modifier.value + key)});
  }

  std::deque<std::string> texts_;
  std::vector<Choice> choices_ = {{"(none)", kNoKey}, {"-", 109}, {"+", 107}, {"Alt+BkSp", 0x1208}};
};

using List = ChoiceList;
using Choices = std::span<const Choice>;

ChoiceListInfo Plain(Choices choices) { return {.choices = choices}; }

ChoiceListInfo Inheritable(Choices choices, DataCode freeCode = DataCode::kNull) {
  return {.choices = choices, .freeCode = freeCode, .hasClassDefault = true};
}

ChoiceListInfo Pictures(Choices standard) {
  return {
      .choices = standard, .freeCode = DataCode::kText, .hasClassDefault = true, .isDynamic = true};
}

class ChoiceLists {
 public:
  ChoiceLists() {
    AddAttributeLists();
    AddLooks(Inheritable(kDefaultOnly),
             {List::kColor, List::kFontName, List::kFontSize, List::kFontEnhancement});
    AddLooks(Plain(kSystemDefaultOnly),
             {List::kTopColor, List::kTopFontName, List::kTopFontSize, List::kTopFontEnhancement});
    AddLooks(Plain(kUseParentOnly), {List::kChildColor, List::kChildFontName, List::kChildFontSize,
                                     List::kChildFontEnhancement});
    AddPlainLists();
    AddExternalLists();
  }

  const ChoiceListInfo& operator[](List list) const {
    return lists_[static_cast<size_t>(list < List::kEmpty ? list : List::kEmpty)];
  }

 private:
  struct Looks {
    List color, fontName, fontSize, enhancement;
  };

  void Add(List list, const ChoiceListInfo& info) { lists_[static_cast<size_t>(list)] = info; }

  // The colour and font lists come in three sets, which differ in how they begin.
  void AddLooks(const ChoiceListInfo& head, const Looks& lists) {
    const auto add = [&](List list, List continuation, DataCode freeCode) {
      Add(list, {head.choices, continuation, freeCode, head.hasClassDefault,
                 freeCode != DataCode::kNull});
    };
    add(lists.color, List::kNamedColors, DataCode::kNull);
    add(lists.fontName, List::kInstalledFontNames, DataCode::kText);
    add(lists.fontSize, List::kInstalledFontSizes, DataCode::kInt);
    add(lists.enhancement, List::kNamedEnhancements, DataCode::kNull);
  }

  void AddAttributeLists() {
    Add(List::kInches, Inheritable(kInchesChoices, DataCode::kCoord));
    Add(List::kPageCount, Inheritable(kPageCounts, DataCode::kInt));
    Add(List::kNumberOrDefault, Inheritable(kNumberOrDefaultChoices, DataCode::kInt));
    Add(List::kPercentage, Inheritable(kPercentages, DataCode::kInt));
    Add(List::kWindowStyle, Inheritable(kWindowStyles, DataCode::kWinStyle));
    Add(List::kYesNo, Inheritable(kYesNoChoices));
    Add(List::kWindowState, Inheritable(kWindowStates));
    Add(List::kFieldDataType, Inheritable(kFieldDataTypes));
    Add(List::kStringType, Inheritable(kStringTypes));
    Add(List::kJustify, Inheritable(kJustifications));
    Add(List::kButtonAccelerator, Inheritable(kButtonKeys));
    Add(List::kCountry, Inheritable(kCountries));
    Add(List::kNoneOrDefault, Inheritable(kNoneOrDefaultChoices));
    Add(List::kCorners, Inheritable(kCornerShapes));
    Add(List::kBorderThickness, Inheritable(kThicknesses));
    Add(List::kLineThickness, Inheritable(kThicknesses));
    Add(List::kFit, Inheritable(kFits));
    Add(List::kStorage, Inheritable(kStorages));
    Add(List::kBorderStyle, Inheritable(kBorderStyles));
    Add(List::kTransparentColor, Inheritable(kTransparentColors));
    Add(List::kToolBarLocation, Inheritable(kToolBarLocations));
    Add(List::kDisplayStyle, Inheritable(kDisplayStyles));
    Add(List::kTabStop, Inheritable(kTabStops));
    Add(List::kButtonStyle, Inheritable(kButtonStyles));
    Add(List::kImageStyle, Inheritable(kImageStyles));
    Add(List::kLineStyle, Inheritable(kLineStyles));
    Add(List::kFormat, Pictures(kStandardFormats));
    Add(List::kInputMask, Pictures(kInputMasks));
  }

  void AddPlainLists() {
    Add(List::kDialogType, Plain(kDialogTypes));
    Add(List::kValueType, Plain(kValueTypes));
    Add(List::kPropertyType, Plain(kPropertyTypes));
    Add(List::kMenuAccelerator, Plain(menuKeys_.choices()));
    Add(List::kWhenCondition, Plain(kWhenConditions));
    Add(List::kNamedColors, Plain(kColors));
    Add(List::kNamedEnhancements, Plain(kEnhancements));
    Add(List::kHiddenOrShown, Plain(kHiddenOrShownChoices));
    Add(List::kDefaultDisplayStyle, Plain(kDefaultDisplayStyles));
    Add(List::kView, Plain(kViews));
  }

  void AddExternalLists() {
    Add(List::kExternalNothing, Plain(kPassedNothing));
    Add(List::kExternalTemplate, Plain(kPassedTemplate));
    Add(List::kStructPassing, Plain(kPassedStruct));
    Add(List::kExternalBoolean, Plain(kPassedBoolean));
    Add(List::kExternalDateTime, Plain(kPassedDateTime));
    Add(List::kExternalFileHandle, Plain(kPassedFileHandle));
    Add(List::kExternalNumber, Plain(kPassedNumber));
    Add(List::kExternalSqlHandle, Plain(kPassedSqlHandle));
    Add(List::kExternalWindowHandle, Plain(kPassedWindow));
    Add(List::kExternalString, Plain(kPassedString));
    Add(List::kExternalReceiveBoolean, Plain(kReceivedBoolean));
    Add(List::kExternalReceiveDateTime, Plain(kReceivedDateTime));
    Add(List::kExternalReceiveFileHandle, Plain(kReceivedFileHandle));
    Add(List::kExternalReceiveNumber, Plain(kReceivedNumber));
    Add(List::kExternalReceiveSqlHandle, Plain(kReceivedSqlHandle));
    Add(List::kExternalReceiveWindowHandle, Plain(kReceivedWindow));
    Add(List::kExternalReceiveString, Plain(kReceivedString));
    Add(List::kMemberReceiveBoolean, Plain(kBooleanMember));
    Add(List::kMemberReceiveDateTime, Plain(kDateTimeMember));
    Add(List::kMemberReceiveFileHandle, Plain(kFileHandleMember));
    Add(List::kMemberReceiveNumber, Plain(kNumberMember));
    Add(List::kMemberReceiveSqlHandle, Plain(kSqlHandleMember));
    Add(List::kMemberReceiveWindowHandle, Plain(kWindowMember));
    Add(List::kMemberReceiveString, Plain(kReceivedStringMember));
    Add(List::kMemberString, Plain(kPassedStringMember));
  }

  MenuKeys menuKeys_;
  std::array<ChoiceListInfo, kChoiceListCount> lists_;
};

}  // namespace

const ChoiceListInfo& DescribeChoiceList(ChoiceList list) {
  static const ChoiceLists lists;
  return lists[list];
}

}  // namespace parlotte
