// The choice lists, or value classes: the vocabulary of LIST values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "resources/data_code.h"

namespace parlotte {

// Numbers below kChoiceListCount that have no name here are empty lists.
enum class ChoiceList : uint8_t {
  kInches = 0,
  kYesNo = 1,
  kWindowState = 2,
  kDialogType = 3,
  kPageCount = 4,
  kFieldDataType = 5,
  kValueType = 6,
  kExternalBoolean = 7,
  kExternalNumber = 8,
  kExternalSqlHandle = 9,
  kExternalString = 10,
  kExternalWindowHandle = 13,
  kExternalNothing = 14,
  kExternalReceiveBoolean = 15,
  kExternalReceiveNumber = 16,
  kExternalReceiveSqlHandle = 17,
  kExternalReceiveString = 18,
  kExternalReceiveWindowHandle = 21,
  kExternalTemplate = 22,
  kJustify = 23,
  kButtonAccelerator = 24,
  kMenuAccelerator = 25,
  kExternalReceiveFileHandle = 26,
  kExternalFileHandle = 27,
  kWhenCondition = 28,
  kFormat = 29,
  kCountry = 30,
  kStringType = 31,
  kNoneOrDefault = 32,
  kNumberOrDefault = 33,
  kColor = 34,
  kFontName = 35,
  kFontSize = 36,
  kFontEnhancement = 37,
  kCorners = 38,
  kBorderThickness = 39,
  kFit = 40,
  kStorage = 41,
  kPercentage = 42,
  kTopColor = 43,
  kTopFontName = 44,
  kTopFontSize = 45,
  kTopFontEnhancement = 46,
  kChildColor = 47,
  kChildFontName = 48,
  kChildFontSize = 49,
  kChildFontEnhancement = 50,
  kNamedColors = 51,
  kNamedEnhancements = 52,
  kInstalledFontNames = 53,
  kInstalledFontSizes = 54,
  kLineThickness = 55,
  kBorderStyle = 56,
  kExternalDateTime = 57,
  kExternalReceiveDateTime = 58,
  kTransparentColor = 59,
  kToolBarLocation = 60,
  kHiddenOrShown = 61,
  kDisplayStyle = 62,
  kDefaultDisplayStyle = 63,
  kInputMask = 64,
  kPropertyType = 65,
  kWindowStyle = 66,
  kTabStop = 67,
  kButtonStyle = 68,
  kImageStyle = 69,
  kLineStyle = 70,
  kView = 71,
  kStructPassing = 72,
  kMemberReceiveBoolean = 73,
  kMemberReceiveDateTime = 74,
  kMemberReceiveFileHandle = 75,
  kMemberReceiveNumber = 76,
  kMemberReceiveSqlHandle = 77,
  kMemberReceiveWindowHandle = 78,
  kMemberReceiveString = 79,
  kMemberString = 80,
  kEmpty = 81,
};

inline constexpr size_t kChoiceListCount = 82;

struct Choice {
  std::string_view text;
  uint16_t value = 0;
};

struct ChoiceListInfo {
  std::span<const Choice> choices = {};
  // The list whose choices follow these.
  ChoiceList continuation = ChoiceList::kEmpty;
  // The code in which a value outside the list is stored; kNull if there can be none.
  DataCode freeCode = DataCode::kNull;
  // "Class Default" may head the list.
  bool hasClassDefault = false;
  // Further choices (fonts, formats) are known only while the program runs.
  bool isDynamic = false;
};

// An invalid number gives the empty list.
const ChoiceListInfo& DescribeChoiceList(ChoiceList list);

// The LIST values that have a meaning to the program.
namespace choice {

inline constexpr uint16_t kClassDefault = 399;

// In lists that take a free value: the value follows in its own code.
inline constexpr uint16_t kFreeValue = 0;
// Positions, sizes, lengths, colours and fonts that are left to the system or the parent.
inline constexpr uint16_t kDefault = 1;
// A font name that follows as TEXT, or a font size that follows as INT.
inline constexpr uint16_t kNamedFont = 2;
// A format or input mask that follows as TEXT. Lower values are the standard formats.
inline constexpr uint16_t kPictureText = 21;

inline constexpr uint16_t kDefaultCountry = 0;  // The others go by their dialling codes.
inline constexpr uint16_t kOnePixel = 0;        // A thickness is stored less one.

enum YesNo : uint16_t { kNo, kYes };
enum WindowState : uint16_t { kMaximized, kMinimized, kNormal };
enum DialogType : uint16_t { kModal, kModeless, kSystemModal };
enum DataType : uint16_t { kDateTime = 1, kNumber = 2, kString = 4, kLongString = 6 };
enum Justify : uint16_t { kJustifyLeft, kJustifyCenter, kJustifyRight };
enum Corners : uint16_t { kSquare, kRound };
enum Fit : uint16_t { kScale, kSizeToFit, kSizeForBestFit };
enum Storage : uint16_t { kExternal, kInternal };
enum BorderStyle : uint16_t { kNoBorder, kSolidBorder, kDropShadow, kRaisedShadow, kEtchedBorder };
enum LineStyle : uint16_t { kSolidLine = 1, kEtchedLine };
enum ToolBarLocation : uint16_t { kDockTop, kDockLeft, kDockBottom, kDockRight };
enum DisplayStyle : uint16_t { kDefaultStyle, kStandardStyle, kEtchedStyle };
enum DefaultDisplayStyle : uint16_t { kStandardByDefault, kEtchedByDefault };
enum TabStop : uint16_t { kNoTabStop = 1, kTabStop, kGroupTabStop };
enum ButtonStyle : uint16_t { kPaletteButton = 1, kRadioButton, kCheckButton };
enum ImageStyle : uint16_t { kSingleImage = 1, kMultipleImages };
enum View : uint16_t { kTableView, kFieldView, kToolBarView };
enum Accelerator : uint16_t { kNoKey = 0, kEnterKey = 13, kEscapeKey = 27 };
enum WhenCondition : uint16_t { kSqlError = 1 };

enum StandardFormat : uint16_t {
  kUnformatted,
  kCurrency,
  kDateFormat,
  kDateTimeFormat,
  kDecimal,
  kInvisible,
  kPercentage,
  kTimeFormat,
  kLowercase,
  kUppercase,
};

enum FontEnhancement : uint16_t {
  kPlain = 2,
  kBold,
  kUnderline,
  kStrikeout,
  kItalic,
  kBoldUnderline,
  kBoldStrikeout,
  kBoldItalic,
  kItalicStrikeout,
  kItalicUnderline,
  kStrikeoutUnderline,
  kBoldItalicStrikeout,
  kBoldItalicUnderline,
  kBoldStrikeoutUnderline,
  kItalicStrikeoutUnderline,
  kBoldItalicStrikeoutUnderline,
};

}  // namespace choice
}  // namespace parlotte
