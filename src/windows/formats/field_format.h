// The format, the input mask and the country profile of a field, combo box or column.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/user/handles.h"
#include "support/formats/value_conversion.h"

namespace parlotte {

// As a format or mask number: the text that is stored with the field's item. Lower numbers name
// the texts of outline/format_list.h.
inline constexpr int16_t kOwnPicture = -1;

// As a profile code; any other is that of a country.
inline constexpr int kProgramProfile = 0;
inline constexpr int kOwnProfile = -1;

struct FieldSettings {
  int16_t format = 0;  // A FormatCode, or the negative number of a picture.
  int16_t mask = 0;    // 0, or the negative number of a mask.
  int profile = kProgramProfile;
  CountryProfile ownProfile{};
};

// Reads the settings from the item of a new live field.
void FmtInitFieldWindow(HWND field);

// Nothing for a window that is no field. A design window has those of its item.
std::optional<FieldSettings> FmtGetFieldSettings(HWND field);
// The same with every number looked up; the defaults for a window that is no field.
FieldFormat FmtGetFieldFormat(HWND field);

// Lets `change` alter the settings of a live field and, if it returns true, shows the field's value
// by the new ones.
bool FmtChangeSettings(HWND field, const std::function<bool(FieldSettings&)>& change);

// Each refuses what does not suit the field's data type. An empty mask removes the field's mask.
bool FmtSetStandardFormat(HWND field, FormatCode code);
bool FmtSetPicture(HWND field, std::string_view picture);
bool FmtSetInputMask(HWND field, std::string_view mask);
// Reports a country that has no profile.
bool FmtSetProfile(HWND field, int profile);
// The profile of a country, or the program's; null, after a report, if there is none.
const CountryProfile* FmtFindProfile(int profile);

// Lets the user type as much as the field holds, and the literals of a number's mask besides.
void FmtApplyTextLimit(HWND field);

enum class TextForm { kUnformatted, kFormatted };

// The value of a Number or Date/Time field as text; the text of any other. Nothing if the field
// shows no such value.
std::optional<std::string> FieldGetValueText(HWND field, TextForm form);
// Shows a value, given as text, in the field's format. With `report`, a failure shows its message.
bool FieldSetValueText(HWND field, std::string_view text, TextForm form, bool report);

// Shows the field's own text in its format, if that text is a value of its data type.
bool FmtValidateField(HWND field, bool report);

}  // namespace parlotte
