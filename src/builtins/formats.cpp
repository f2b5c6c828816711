// The built-ins that read and change the formats of fields, and that format values by pictures.

#include "builtins/binding.h"
#include "builtins/profile_parameters.h"
#include "language/interpreter/variables.h"
#include "support/formats/date_format.h"
#include "support/formats/input_mask.h"
#include "support/formats/number_format.h"
#include "windows/form/extent.h"
#include "windows/formats/field_format.h"
#include "windows/identity.h"
#include "windows/item_text.h"

namespace parlotte {
namespace {

// Numbers passed in by applications, so a value outside the list can arrive. The functions that
// take these enumerations return false for one.
enum class FormatKind { kDateTime = 1, kNumber = 2 };
enum class FormParameter { kWidth = 1, kHeight = 2, kPages = 3 };

// Page sizes come in thousandths of an inch, which is three decimal places.
constexpr int kInchDecimals = 3;

// A window counts as a field exactly when it has field settings.
bool IsField(HWND window) { return FmtGetFieldSettings(window).has_value(); }
TextForm FormFor(bool formatted) {
  return formatted ? TextForm::kFormatted : TextForm::kUnformatted;
}

// Leaves the variable alone if there is no text. An empty text is still a result: it is stored and
// counts as success.
bool Receive(StringRef& variable, const std::optional<std::string>& text) {
  if (text) variable = StringRef(*text);
  return text.has_value();
}

// For pictures and input masks, where empty means that the field has none: the result is then
// false and the variable is unchanged.
bool ReceiveUnlessEmpty(StringRef& variable, const std::string& text) {
  return !text.empty() && Receive(variable, text);
}

// Only a field set to kOwnProfile can be changed this way. For a field on any other profile the
// change is not run and the result is false, so callers must first select the field's own profile
// with VexFmtSetProfile.
bool ChangeOwnProfile(HWND field, const std::function<bool(CountryProfile&)>& change) {
  return FmtChangeSettings(field, [&](FieldSettings& settings) {
    return settings.profile == kOwnProfile && change(settings.ownProfile);
  });
}

int VexFmtGetFormat(HWND field) { return Raw(FmtGetFieldFormat(field).code); }
// Where an existing function already has the right signature, the built-in is just another name
// for it, so that PARLOTTE_BUILTIN can bind it like the rest.
constexpr auto VexFmtSetFormat = FmtSetStandardFormat;

bool VexFmtGetPicture(HWND field, StringRef& picture) {
  return ReceiveUnlessEmpty(picture, FmtGetFieldFormat(field).picture);
}
constexpr auto VexFmtSetPicture = FmtSetPicture;

int VexFmtGetProfile(HWND field) {
  // A window that is not a field gives the profile of default settings, so the result alone does
  // not show that the window is a field.
  return FmtGetFieldSettings(field).value_or(FieldSettings{}).profile;
}
constexpr auto VexFmtSetProfile = FmtSetProfile;

// Copies the values of a numbered profile into the field's own one, as a starting point for
// VexFmtSetParmInt and VexFmtSetParmStr. The field must already be using its own profile.
bool VexFmtCopyProfile(HWND field, int profile) {
  return ChangeOwnProfile(field, [profile](CountryProfile& own) {
    const CountryProfile* source = FmtFindProfile(profile);
    // An unknown profile number leaves the field's profile as it was and gives false.
    if (source) own = *source;
    return source != nullptr;
  });
}

bool VexFmtGetParmInt(HWND field, ProfileParameter parameter, int& value) {
  const std::optional<int> found = GetProfileNumber(FmtGetFieldFormat(field).profile, parameter);
  // FmtGetFieldFormat is asked about any window, so a number can be found for one that is not a
  // field. This test keeps it from being reported. The caller's value changes only on success.
  if (!IsField(field) || !found) return false;
  value = *found;
  return true;
}

bool VexFmtSetParmInt(HWND field, ProfileParameter parameter, int value) {
  return ChangeOwnProfile(
      field, [&](CountryProfile& own) { return SetProfileNumber(own, parameter, value); });
}

bool VexFmtGetParmStr(HWND field, ProfileParameter parameter, StringRef& value) {
  // The field test comes first, so for any other window no format is fetched and the variable
  // stays unchanged.
  return IsField(field) &&
         Receive(value, GetProfileText(FmtGetFieldFormat(field).profile, parameter));
}

bool VexFmtSetParmStr(HWND field, ProfileParameter parameter, std::string_view value) {
  return ChangeOwnProfile(
      field, [&](CountryProfile& own) { return SetProfileText(own, parameter, value); });
}

bool VexFmtIsValidField(HWND field) {
  // A field is valid if a value can be got from its text, read as formatted. The value itself is
  // dropped.
  return FieldGetValueText(field, TextForm::kFormatted).has_value();
}

bool VexFmtValidateField(HWND field, int validation) {
  constexpr int FMT_Validate_Dialog = 1;
  // Only the value 1 asks for the dialog. Every other number validates without it.
  return IsField(field) && FmtValidateField(field, validation == FMT_Validate_Dialog);
}

bool VexFmtFieldToStr(HWND field, StringRef& text, bool formatted) {
  return Receive(text, FieldGetValueText(field, FormFor(formatted)));
}

bool VexFmtStrToField(HWND field, std::string_view text, bool formatted) {
  return FieldSetValueText(field, text, FormFor(formatted), /*report=*/false);
}

bool VexFmtGetInputMask(HWND field, StringRef& mask) {
  return ReceiveUnlessEmpty(mask, FmtGetFieldFormat(field).mask);
}
constexpr auto VexFmtSetInputMask = FmtSetInputMask;

bool VexFmtIsValidInputMask(std::string_view mask) { return InputMask::Parse(mask).has_value(); }

bool VexFmtUnmaskInput(HWND field, StringRef& text) {
  const std::optional<InputMask> mask = InputMask::Parse(FmtGetFieldFormat(field).mask);
  if (!mask) return false;
  // Cleared only once the mask has parsed. From here on the old contents are gone even if Receive
  // has nothing to store, while a mask that does not parse leaves them in place.
  text = {};
  return Receive(text, mask->Strip(WndGetItemText(field)));
}

bool VexFmtKeepMask(bool keep) {
  ExecSetKeepMask(keep);
  // The result is the new setting and not a sign of success, so turning the mask off returns
  // false.
  return keep;
}

bool VexFmtIsValidPicture(std::string_view picture, FormatKind kind) {
  if (kind == FormatKind::kDateTime) return IsValidDatePicture(picture);
  // A kind that is neither date nor number makes every picture invalid.
  return kind == FormatKind::kNumber && IsValidNumberPicture(picture);
}

std::string VexFmtFormatNumber(const NumberValue& number, std::string_view picture) {
  // No picture, or one that the number cannot be formatted with, falls back to the plain text of
  // the number, so the application gets a text and no error. VexFmtFormatDateTime does the same
  // for dates.
  const auto text =
      picture.empty() ? std::nullopt : FormatNumberPicture(number, picture, FmtDefaultProfile());
  return text ? *text : NumberToText(number, {}).value;
}

std::string VexFmtFormatDateTime(const NumberValue& date, std::string_view picture) {
  const auto text =
      picture.empty() ? std::nullopt : FormatDatePicture(date, picture, FmtDefaultProfile());
  return text ? *text : DateToText(date, {}).value;
}

// Text that could not be read arrives as an empty optional and is not valid. The two callers
// differ only in the parser, so currency text is held to the same precision and scale limits as
// decimal text.
bool FitsIfRead(const std::optional<NumberValue>& number, int precision, int scale) {
  return number && NumFitsPrecisionScale(*number, precision, scale);
}

bool VexStrIsValidDecimal(std::string_view text, int precision, int scale) {
  return FitsIfRead(ParseDecimal(text, FmtDefaultProfile()), precision, scale);
}

bool VexStrIsValidCurrency(std::string_view text, int precision, int scale) {
  return FitsIfRead(ParseCurrency(text, FmtDefaultProfile()), precision, scale);
}

bool VexFormGetParmNum(HWND form, FormParameter parameter, NumberValue& value) {
  // Tables pass, and so do forms other than toolbars. The window is tested before its layout is
  // fetched.
  if (!WndIsTableClass(form) &&
      (!WndIsFormClass(form) || WndGetItemType(form) == ItemType::kToolBar)) {
    return false;
  }
  const PageLayout layout = WndGetPageLayout(form);
  const auto inches = [](int thousandths) {
    // Shifting the decimal point avoids a division and stays exact: 8500 becomes 8.5.
    return NumShift(NumFromInteger(thousandths), -kInchDecimals);
  };
  switch (parameter) {
    case FormParameter::kWidth: value = inches(layout.size.cx); return true;
    case FormParameter::kHeight: value = inches(layout.size.cy); return true;
    // The pages are a plain count and are not scaled.
    case FormParameter::kPages: value = NumFromInteger(layout.pages); return true;
  }
  // Reached when the application passes a parameter outside 1 to 3. The value is left unchanged.
  return false;
}

}  // namespace

BuiltinFamily FormatBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexFmtCopyProfile),     PARLOTTE_BUILTIN(VexFmtFieldToStr),
      PARLOTTE_BUILTIN(VexFmtFormatDateTime),  PARLOTTE_BUILTIN(VexFmtFormatNumber),
      PARLOTTE_BUILTIN(VexFmtGetFormat),       PARLOTTE_BUILTIN(VexFmtGetInputMask),
      PARLOTTE_BUILTIN(VexFmtGetParmInt),      PARLOTTE_BUILTIN(VexFmtGetParmStr),
      PARLOTTE_BUILTIN(VexFmtGetPicture),      PARLOTTE_BUILTIN(VexFmtGetProfile),
      PARLOTTE_BUILTIN(VexFmtIsValidField),    PARLOTTE_BUILTIN(VexFmtIsValidInputMask),
      PARLOTTE_BUILTIN(VexFmtIsValidPicture),  PARLOTTE_BUILTIN(VexFmtKeepMask),
      PARLOTTE_BUILTIN(VexFmtSetFormat),       PARLOTTE_BUILTIN(VexFmtSetInputMask),
      PARLOTTE_BUILTIN(VexFmtSetParmInt),      PARLOTTE_BUILTIN(VexFmtSetParmStr),
      PARLOTTE_BUILTIN(VexFmtSetPicture),      PARLOTTE_BUILTIN(VexFmtSetProfile),
      PARLOTTE_BUILTIN(VexFmtStrToField),      PARLOTTE_BUILTIN(VexFmtUnmaskInput),
      PARLOTTE_BUILTIN(VexFmtValidateField),   PARLOTTE_BUILTIN(VexFormGetParmNum),
      PARLOTTE_BUILTIN(VexStrIsValidCurrency), PARLOTTE_BUILTIN(VexStrIsValidDecimal),
  };
}

}  // namespace parlotte
