/*
 * Holds each field's format, mask and country profile as small numbers and turns them into a full
 * format on demand. A live field has its settings attached to the window; other fields have them
 * read from their item each time. Setters check their argument, then go through FmtChangeSettings,
 * which edits a copy, attaches it and shows the value again. Values pass between texts by being
 * read with one format and written with another.
 */
#include "windows/formats/field_format.h"

#include "outline/format_list.h"
#include "outline/outlines.h"
#include "outline/type_groups.h"
#include "platform/controls/controls.h"
#include "platform/user/user.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "support/formats/date_format.h"
#include "support/formats/input_mask.h"
#include "support/formats/number_format.h"
#include "table/table.h"
#include "windows/colors.h"
#include "windows/columns.h"
#include "windows/formats/field_conversion.h"
#include "windows/identity.h"
#include "windows/item_attributes.h"
#include "windows/item_text.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr size_t kMaxValueTextLength = 180;
constexpr size_t kMaxStringTextLength = 900;

FieldDataType DataTypeOf(HWND field) { return WndData(field).field.dataType; }

bool HoldsValue(HWND field) {
  return DataTypeOf(field) == FieldDataType::kNumber ||
         DataTypeOf(field) == FieldDataType::kDateTime;
}

// Choices below kPictureText are already format numbers. From there on the attribute's text is
// looked up in the list of the item's outline, and a text not listed there becomes kOwnPicture, to
// be read from the item itself.
int16_t ReadFormatNumber(const ItemAttributes& item, ItemType attribute) {
  const auto setting = static_cast<int16_t>(item.Choice(attribute));
  if (setting < choice::kPictureText) return setting;
  const OutlineScope outline(item.slot());
  return OutFindFormat(item.Text(attribute)).value_or(kOwnPicture);
}

FieldSettings ReadSettings(const ItemAttributes& item) {
  // Without a format attribute the mask and the country are not read either, and the defaults
  // apply.
  if (!item.Has(ItemType::kFormat)) return {};
  return {.format = ReadFormatNumber(item, ItemType::kFormat),
          .mask = std::min<int16_t>(ReadFormatNumber(item, ItemType::kInputMask), 0),
          .profile = item.Choice(ItemType::kCountry)};
}

// For example, 0 gives no text, -1 the text of the field's own item, and -2 a text from the
// outline's list, or an empty one if the list lacks it.
std::string PictureText(HWND field, int16_t number, ItemType attribute) {
  if (number >= 0) return {};
  if (number == kOwnPicture) return ItemAttributes::Of(field).Text(attribute);
  const OutlineScope outline(WndData(field).slot);
  return OutGetFormatText(number).value_or("");
}

std::optional<int16_t> NumberForPicture(HWND field, std::string_view picture) {
  const OutlineScope outline(WndData(field).slot);
  // Looking first keeps a picture that is already listed from being added twice.
  const std::optional<int16_t> known = OutFindFormat(picture);
  return known ? known : OutAddFormatString(picture);
}

// A code for which no country profile is found falls back to the program's profile.
CountryProfile ProfileOf(const FieldSettings& settings) {
  if (settings.profile == kOwnProfile) return settings.ownProfile;
  const CountryProfile* country = FmtCountryProfile(settings.profile);
  return country ? *country : FmtDefaultProfile();
}

bool Suits(FormatCode code, FieldDataType type) {
  switch (code) {
    case FormatCode::kUnformatted:
    case FormatCode::kInvisible: return true;
    case FormatCode::kDate:
    case FormatCode::kDateTime:
    case FormatCode::kTime: return type == FieldDataType::kDateTime;
    case FormatCode::kCurrency:
    case FormatCode::kDecimal:
    case FormatCode::kPercentage: return type == FieldDataType::kNumber;
    case FormatCode::kLowerCase:
    case FormatCode::kUpperCase:
      return type == FieldDataType::kString || type == FieldDataType::kLongString;
    // kPicture ends here too: a picture has to come through FmtSetPicture, which checks its text.
    default: return false;
  }
}

uint32_t EditStyleOf(FormatCode code) {
  if (code == FormatCode::kInvisible) return ES_PASSWORD;
  if (code == FormatCode::kLowerCase) return ES_LOWERCASE;
  return code == FormatCode::kUpperCase ? ES_UPPERCASE : 0;
}

void FmtApplyFormatStyle(HWND field, FormatCode code) {
  if (WndIsColumn(field)) return SetColumnFormat(field, code);
  constexpr uint32_t kFormatStyles = ES_PASSWORD | ES_LOWERCASE | ES_UPPERCASE;
  const uint32_t style = GetWindowStyle(field);
  // Combo boxes and other windows that are not edits keep their style, as does an edit that
  // already has the right one.
  if (!WndIsEditClass(field) || (style & kFormatStyles) == EditStyleOf(code)) return;

  const bool invisible = code == FormatCode::kInvisible;
  SetWindowStyle(field, (style & ~kFormatStyles) | EditStyleOf(code));
  SendMessage(field, EM_SETPASSWORDCHAR, invisible ? '*' : 0);
  // A multiline edit does not mask its text with ES_PASSWORD, so the text is hidden by giving it
  // the background's colour. `style` is still the old style here, which is how leaving the
  // invisible format brings the default colour back.
  if ((style & ES_MULTILINE) && (invisible || (style & ES_PASSWORD))) {
    const COLORREF text = invisible ? COLOR_SameAsBackground : COLOR_Default;
    WndSetItemColors(field, {text, WndGetColorEntry(field).back}, false);
  }
  InvalidateRect(field);
}

// A Number or Date/Time from one text to another.
Converted<std::string> Reformat(FieldDataType type, std::string_view text, const FieldFormat& from,
                                const FieldFormat& to) {
  const bool isNumber = type == FieldDataType::kNumber;
  // The error is that of the reading step if it fails, otherwise whatever the writing step
  // returns.
  const Converted<NumberValue> value = isNumber ? TextToNumber(text, from) : TextToDate(text, from);
  if (!value) return {.error = value.error};
  return isNumber ? NumberToText(value.value, to) : DateToText(value.value, to);
}

void ShowIfDifferent(HWND field, std::string_view text) {
  if (text == WndGetItemText(field)) return;
  WndSetItemText(field, text);
  // Setting the text puts the caret at the start; a selection from beyond the end to beyond the
  // end moves it behind the last character.
  if (GetFocus() == field) SendMessage(field, EM_SETSEL, 0, MakeLong(INT16_MAX, INT16_MAX));
}

// What cannot be read by the old settings stays as it is.
void ShowAgain(HWND field, const FieldFormat& before) {
  const std::string text = WndGetItemText(field);
  const FieldFormat now = FmtGetFieldFormat(field);
  if (text.empty()) return;
  if (!HoldsValue(field)) {
    // The literals in the text belong to the old mask, so it takes the old format to strip them.
    if (now.mask != before.mask) WndSetItemText(field, StripInputMask(text, before));
  } else if (const auto shown = Reformat(DataTypeOf(field), text, before, now)) {
    ShowIfDifferent(field, shown.value);
  }
}

bool SetFormat(HWND field, std::optional<int16_t> number) {
  if (!number) return false;
  const bool changed = FmtChangeSettings(field, [&](FieldSettings& settings) {
    settings.format = *number;
    return true;
  });
  // The style follows only a change that went through, and is chosen from the settings now
  // attached.
  if (changed) FmtApplyFormatStyle(field, FmtGetFieldFormat(field).code);
  return changed;
}

}  // namespace

void FmtInitFieldWindow(HWND field) {
  // From here on the attached copy counts, and the item is no longer asked for these settings.
  AttachToWindow<FieldSettings>(field, ReadSettings(ItemAttributes::Of(field)));
}

std::optional<FieldSettings> FmtGetFieldSettings(HWND field) {
  // The attachment comes first, as a live field's settings may have moved away from those of its
  // item.
  if (const auto* settings = WindowAttachment<FieldSettings>(field)) return *settings;
  if (!TypeIsDataField(WndGetItemType(field))) return std::nullopt;
  return ReadSettings(ItemAttributes::Of(field));
}

FieldFormat FmtGetFieldFormat(HWND field) {
  const std::optional<FieldSettings> settings = FmtGetFieldSettings(field);
  if (!settings) return {};
  return {.code = settings->format < 0 ? FormatCode::kPicture : FormatCode{settings->format},
          .picture = PictureText(field, settings->format, ItemType::kFormat),
          .mask = PictureText(field, settings->mask, ItemType::kInputMask),
          .profile = ProfileOf(*settings)};
}

bool FmtChangeSettings(HWND field, const std::function<bool(FieldSettings&)>& change) {
  std::optional<FieldSettings> settings = FmtGetFieldSettings(field);
  // Must be read before the new settings are attached: the text on show can only be understood by
  // the old format.
  const FieldFormat before = FmtGetFieldFormat(field);
  // `change` runs last, on a copy, so refusing leaves the field as it was.
  if (!settings || !WndIsLive(field) || !change(*settings)) return false;
  AttachToWindow<FieldSettings>(field, std::move(*settings));
  ShowAgain(field, before);
  return true;
}

bool FmtSetStandardFormat(HWND field, FormatCode code) {
  return Suits(code, DataTypeOf(field)) && SetFormat(field, Raw(code));
}

bool FmtSetPicture(HWND field, std::string_view picture) {
  const bool isNumber = DataTypeOf(field) == FieldDataType::kNumber;
  const bool valid = isNumber ? IsValidNumberPicture(picture) : IsValidDatePicture(picture);
  // The picture is looked up, and perhaps added to the outline's list, only after the other tests
  // have passed, so a refused one never gets into the list.
  return HoldsValue(field) && valid && SetFormat(field, NumberForPicture(field, picture));
}

bool FmtSetInputMask(HWND field, std::string_view mask) {
  if (!mask.empty() && !InputMask::Parse(mask)) return false;
  const bool changed = FmtChangeSettings(field, [&](FieldSettings& settings) {
    const std::optional<int16_t> number = mask.empty() ? 0 : NumberForPicture(field, mask);
    settings.mask = number.value_or(0);
    // If the mask could not be listed there is no number, and the field keeps its old mask.
    return number.has_value();
  });
  // A new mask may bring a different number of literals, which changes how much the user may type.
  if (changed) FmtApplyTextLimit(field);
  return changed;
}

const CountryProfile* FmtFindProfile(int profile) {
  if (profile == kProgramProfile) return &FmtDefaultProfile();
  const CountryProfile* country = FmtCountryProfile(profile);
  if (!country) MessageBoxId(StringId::kUndefinedCountry, MB_ICONEXCLAMATION, profile);
  return country;
}

bool FmtSetProfile(HWND field, int profile) {
  return FmtChangeSettings(field, [profile](FieldSettings& settings) {
    // The field's own profile needs no lookup; for any other code a missing country is reported
    // and nothing changes.
    if (profile != kOwnProfile && !FmtFindProfile(profile)) return false;
    // Copies the profile in force before the code is replaced. Switching from a country to
    // kOwnProfile thus starts with that country's settings; in the reverse order ProfileOf would
    // already see the new code.
    settings.ownProfile = ProfileOf(settings);
    settings.profile = profile;
    return true;
  });
}

void FmtApplyTextLimit(HWND field) {
  int limit = WndGetMaxDataLength(field);
  if (limit > 0 && DataTypeOf(field) == FieldDataType::kNumber) {
    const std::optional<InputMask> mask = InputMask::Parse(FmtGetFieldFormat(field).mask);
    // A number of at most 10 characters under a mask with 4 literals gets a limit of 14. A maximum
    // of 0 is passed on without any addition.
    limit += mask ? static_cast<int>(mask->LiteralCount()) : 0;
  }
  if (WndIsColumn(field)) {
    SendMessage(field, TBM_SetColumnMaxLength, 0, limit);
  } else {
    // A combo box takes its text in an inner edit, so the limit goes there.
    SendMessage(WndIsEditClass(field) ? field : WndGetComboEdit(field), EM_LIMITTEXT, limit);
  }
}

std::optional<std::string> FieldGetValueText(HWND field, TextForm form) {
  if (!FmtGetFieldSettings(field)) return std::nullopt;
  const std::string text = WndGetItemText(field);
  if (!HoldsValue(field)) return text.substr(0, kMaxStringTextLength);

  const FieldFormat format = FmtGetFieldFormat(field);
  const auto result = Reformat(DataTypeOf(field), text.substr(0, kMaxValueTextLength), format,
                               form == TextForm::kFormatted ? format : FieldFormat{});
  return result ? std::optional(result.value) : std::nullopt;
}

bool FieldSetValueText(HWND field, std::string_view text, TextForm form, bool report) {
  if (!FmtGetFieldSettings(field)) return false;
  // An empty text clears a field of any type without being converted.
  if (text.empty() || !HoldsValue(field)) return WndSetItemText(field, text);

  const FieldFormat format = FmtGetFieldFormat(field);
  const auto result = Reformat(DataTypeOf(field), text,
                               form == TextForm::kFormatted ? format : FieldFormat{}, format);
  if (result) {
    ShowIfDifferent(field, result.value);
  } else if (report) {
    FieldReportBadValue(result.error, text);
  }
  return static_cast<bool>(result);
}

// Strings and empty fields pass unchecked. A value is read and written back by the same format,
// which also tidies how it was typed.
bool FmtValidateField(HWND field, bool report) {
  const std::string text = HoldsValue(field) ? WndGetItemText(field) : "";
  return text.empty() || FieldSetValueText(field, text, TextForm::kFormatted, report);
}

}  // namespace parlotte
