/*
 * Runs a modal dialog for a font's face, style, size, effects and colour, and turns the state of
 * its controls into a FontChoice. The controls hold what the user picked: Fill sets them once at
 * WM_INITDIALOG, and ReadChoice reads them afresh for each command and each repaint of the sample.
 * A command also invalidates the sample, which brings a WM_DRAWITEM and so a new drawing by
 * DrawSample. Style and colour travel as list positions, so the order of their tables is part of
 * the logic.
 */
#include "platform/dialogs/font_dialog.h"

#include <algorithm>

#include "base/text.h"
#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"
#include "platform/user/dialog.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"

namespace parlotte {
namespace {

// Entries without a number go on from the one above: kUnderline is 1041, kStyle 1137 and kColor
// 1139. A new entry in the middle shifts those after it.
enum : uint16_t {
  kStrikeOut = 1040,
  kUnderline,
  kSample = 1092,
  kFace = 1136,
  kStyle,
  kSize,
  kColor
};

constexpr int kPointsPerInch = 72;
constexpr int kLargestSize = 400;

// A style's place in the list has these bits.
constexpr int kItalicBit = 1;
constexpr int kBoldBit = 2;
constexpr std::string_view kStyles[] = {"Regular", "Italic", "Bold", "Bold Italic"};

constexpr std::string_view kSizes[] = {"8",  "9",  "10", "11", "12", "14", "16",
                                       "18", "20", "24", "28", "36", "48", "72"};

// Fill adds the names in this order and ReadChoice uses the selected position as an index into
// this table, so the list must stay unsorted. Blue is the high byte: Maroon, 0x000080, is red 128.
constexpr std::pair<std::string_view, COLORREF> kColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x000080},  {"Green", 0x008000}, {"Olive", 0x008080},
    {"Navy", 0x800000},   {"Purple", 0x800080},  {"Teal", 0x808000},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},     {"Lime", 0x00FF00},  {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},  {"White", 0xFFFFFF},
};

constexpr uint32_t kOpenList = WS_TABSTOP | WS_VSCROLL | CBS_SIMPLE;
constexpr uint32_t kOption = WS_TABSTOP | BS_AUTOCHECKBOX;

// The sample is an owner-drawn button, so its painting arrives as WM_DRAWITEM; being disabled, it
// takes neither clicks nor focus.
constexpr DialogControl kControls[] = {
    {"Static", "&Font:", kNoControlId, {6, 4, 40, 8}},
    {"ComboBox", "", kFace, {6, 14, 96, 64}, kOpenList},
    {"Static", "Font St&yle:", kNoControlId, {108, 4, 44, 8}},
    {"ComboBox", "", kStyle, {108, 14, 60, 64}, kOpenList},
    {"Static", "&Size:", kNoControlId, {174, 4, 30, 8}},
    {"ComboBox", "", kSize, {174, 14, 32, 64}, kOpenList},
    {"Button", "OK", IDOK, {214, 14, 44, 14}, WS_TABSTOP | BS_DEFPUSHBUTTON},
    {"Button", "Cancel", IDCANCEL, {214, 32, 44, 14}, WS_TABSTOP},
    {"Button", "Effects", kNoControlId, {6, 82, 96, 66}, BS_GROUPBOX},
    {"Button", "Stri&keout", kStrikeOut, {12, 93, 60, 10}, kOption},
    {"Button", "&Underline", kUnderline, {12, 105, 60, 10}, kOption},
    {"Static", "&Color:", kNoControlId, {12, 119, 30, 8}},
    {"ComboBox", "", kColor, {12, 129, 84, 90}, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
    {"Button", "Sample", kNoControlId, {108, 82, 150, 66}, BS_GROUPBOX},
    {"Button", "", kSample, {114, 93, 138, 50}, BS_OWNERDRAW | WS_DISABLED},
};

constexpr DialogTemplate kDialog{
    .caption = "Font", .box = {0, 0, 264, 154}, .isCentred = true, .controls = kControls};

// The dialog's size line for a font's height.
std::string PointsOf(const LOGFONT& font) {
  // The sign only tells how the height is measured, so the magnitude is enough here. Half the
  // divisor is added to round to the nearest point: at 96 dots per inch, 13 pixels give (936 + 48)
  // / 96 = 10.
  const int pixels = font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
  return std::to_string((pixels * kPointsPerInch + kScreenDpi / 2) / kScreenDpi);
}

void Fill(HWND dialog, COLORREF color, const LOGFONT* initial) {
  const auto add = [&](uint16_t id, std::string_view line) {
    SendDlgItemMessage(dialog, id, CB_ADDSTRING, 0, line);
  };
  const auto select = [&](uint16_t id, std::string_view line) {
    SendDlgItemMessage(dialog, id, CB_SELECTSTRING, kNoListIndex, line);
  };
  for (const LOGFONT& font : EnumFonts()) add(kFace, font.lfFaceName);
  for (std::string_view style : kStyles) add(kStyle, style);
  for (std::string_view size : kSizes) add(kSize, size);
  // A name can be selected only once it is in the list, hence right after it is added. A colour
  // outside the table selects nothing, and ReadChoice then falls back to the initial colour.
  for (const auto& [name, value] : kColors) {
    add(kColor, name);
    if (value == color) select(kColor, name);
  }
  if (!initial) {
    select(kFace, "Helv");
    select(kStyle, "Regular");
    select(kSize, "10");
    return;
  }
  select(kFace, initial->lfFaceName);
  // A bold italic font gives 2 | 1 = 3, the place of "Bold Italic"; any weight below FW_BOLD
  // counts as regular.
  const int style =
      (initial->lfWeight >= FW_BOLD ? kBoldBit : 0) | (initial->lfItalic ? kItalicBit : 0);
  select(kStyle, kStyles[style]);
  select(kSize, PointsOf(*initial));
  CheckDlgButton(dialog, kStrikeOut, initial->lfStrikeOut);
  CheckDlgButton(dialog, kUnderline, initial->lfUnderline);
}

// Nothing while the face or the size is not one that exists.
std::optional<FontChoice> ReadChoice(HWND dialog, COLORREF initialColor) {
  // The LOGFONT found for the face is the base; fields not set below keep what it came with.
  std::optional<LOGFONT> font = FindFontFace(GetDlgItemText(dialog, kFace));
  const int64_t points = LeadingInteger(GetDlgItemText(dialog, kSize));
  // The range is checked before the arithmetic, which keeps the product small enough for the cast
  // to int.
  if (!font || points < 1 || points > kLargestSize) return std::nullopt;

  // Without a selected style the index is negative and is taken as 0, Regular.
  const int style = std::max(SendDlgItemMessage(dialog, kStyle, CB_GETCURSEL).number(), 0);
  // Negative, to ask for a height of the characters rather than of the whole line. At 96 dots per
  // inch, 10 points give (960 + 36) / 72 = 13 pixels, which PointsOf turns back into 10.
  font->lfHeight = -static_cast<int>((points * kScreenDpi + kPointsPerInch / 2) / kPointsPerInch);
  font->lfWeight = style & kBoldBit ? FW_BOLD : FW_NORMAL;
  font->lfItalic = style & kItalicBit;
  font->lfStrikeOut = IsDlgButtonChecked(dialog, kStrikeOut);
  font->lfUnderline = IsDlgButtonChecked(dialog, kUnderline);
  // A missing selection is a negative index, which becomes a huge unsigned number, so the one
  // comparison below covers it too.
  const size_t color = SendDlgItemMessage(dialog, kColor, CB_GETCURSEL).bits();
  return FontChoice{*font, color < std::size(kColors) ? kColors[color].second : initialColor};
}

void DrawSample(const DRAWITEMSTRUCT& item, const std::optional<FontChoice>& choice) {
  // Comes before the test, so that an earlier sample is wiped when the choice is no longer valid.
  FillSolidRect(item.hDC, item.rcItem, GetSysColor(COLOR_BTNFACE));
  if (!choice) return;
  // Declared before the saved state and so destroyed after it: the context gets its old font back
  // before this one is released.
  const Owned font(CreateFontIndirect(choice->font));
  const SavedDC saved(item.hDC);
  SelectObject(item.hDC, font.get());
  SetTextColor(item.hDC, choice->color);
  SetBkMode(item.hDC, TRANSPARENT);
  DrawText(item.hDC, "AaBbYyZz", item.rcItem, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

}  // namespace

std::optional<FontChoice> ChooseFont(HWND owner, COLORREF initialColor, const LOGFONT* initial) {
  std::optional<FontChoice> choice;
  const auto obey = [&](HWND dialog, uint16_t id) {
    // Read for every command, whichever control sent it. Cancel may leave a choice here too, which
    // is why the result also depends on what DialogBox gives.
    choice = ReadChoice(dialog, initialColor);
    InvalidateRect(GetDlgItem(dialog, kSample));
    // OK without a valid choice only shows the message; the dialog stays open for a correction.
    if (id == IDOK && !choice) {
      MessageBox(dialog, "There is no font of that name and size.", kDialog.caption,
                 MB_ICONINFORMATION);
    } else if (id == IDOK || id == IDCANCEL) {
      EndDialog(dialog, id);
    }
  };
  const auto procedure = [&](HWND dialog, Message message, WParam wParam,
                             LParam lParam) -> LResult {
    switch (message) {
      case WM_INITDIALOG: Fill(dialog, initialColor, initial); return true;
      case WM_COMMAND: obey(dialog, wParam); return true;
      case WM_DRAWITEM:
        // Reads the controls instead of using the stored choice, which is still empty when the
        // sample is painted before the first command.
        DrawSample(*lParam.Get<const DRAWITEMSTRUCT>(), ReadChoice(dialog, initialColor));
        return true;
      default: return false;
    }
  };
  return DialogBox(kDialog, owner, procedure) == IDOK ? choice : std::nullopt;
}

}  // namespace parlotte
