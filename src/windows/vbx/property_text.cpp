/*
 * Converts a control's properties to the text that an item stores, and back, and converts single
 * values for callers that work with one property. The stored text is a run of null-terminated
 * lines: version, class name, number of properties, then an index, a tab and a value for each
 * saved property. Building and applying use the same test for what is saved. Both the stored and
 * the single path end in WndVbxValueFromText, where VbxTextUse tells them apart.
 */
#include "windows/vbx/property_text.h"

#include <charconv>
#include <cstdlib>

#include "base/text.h"
#include "outline/item_data.h"
#include "platform/gdi/color.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "windows/pictures/image_files.h"

namespace parlotte {
namespace {

constexpr uint32_t kNotSavedFlag = PVBX_NOSAVE;
// The part of a negative color number that is passed to GetSysColor.
constexpr uint32_t kSystemColorIndexMask = 0xFFFF;

// A whole number as texts hold it: decimal, and possibly above the top of a signed long, as a
// value written unsigned is.
std::optional<int32_t> ParseWhole(std::string_view text) {
  text = Trim(text);
  constexpr int kDecimal = 10;
  constexpr int kHexadecimal = 16;
  const bool isHex = StartsWithIgnoringCase(text, "0x");
  if (isHex) text.remove_prefix(2);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                            isHex ? kHexadecimal : kDecimal);
  // The whole text must be used up: "12a" is refused, and so are an empty text and "+5".
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (value < INT32_MIN || value > UINT32_MAX) return std::nullopt;
  // Values above INT32_MAX wrap to negative ones: 4294967295 becomes -1, which undoes the unsigned
  // writing in SavedValue.
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// Does not depend on the locale: "1.5" is read, "1,5" is refused.
std::optional<double> ParseReal(std::string_view text) {
  text = Trim(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool IsSavedType(int type) {
  // Relies on the numeric order of the type codes from PVBX_STRING to PVBX_REAL; a new code
  // between them would be saved as well.
  return (type >= PVBX_STRING && type <= PVBX_REAL) || type == PVBX_PICTURE;
}

// The shortest text that reads back as the same real.
std::string RealText(double value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc{} ? std::string(buffer, end) : "0";
}

// As "%f" writes it.
std::string FixedText(double value) {
  constexpr int kDecimals = 6;
  // The largest double has 309 digits before the point, so sign, point and six decimals still fit.
  char buffer[400];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, kDecimals);
  return error == std::errc{} ? std::string(buffer, end) : "0.000000";
}

// The value of a saved line, or nothing when nothing is saved for the property.
std::optional<std::string> SavedValue(const PvbxProperty& property, const VbxValue& value) {
  switch (property.type) {
    case PVBX_STRING:
      if (value.text.empty()) return std::nullopt;
      return value.text;
    case PVBX_PICTURE:
      // Only the file name is stored, so a picture without one cannot be saved.
      if (!value.picture || value.picture->fileName.empty()) return std::nullopt;
      return value.picture->fileName;
    case PVBX_REAL: return RealText(value.real);
    default: return std::to_string(static_cast<uint32_t>(value.number));
  }
}

// The null ends the line, so a value may itself contain line breaks.
void AddLine(ByteVector& text, std::string_view line) {
  text.insert(text.end(), line.begin(), line.end());
  text.push_back(0);
}

// Reads the lines of a text one by one; past the end every line is missing.
class LineReader {
 public:
  // Keeps a view, not a copy: the bytes must outlive the reader and the lines it returns.
  explicit LineReader(ConstBytes text) : text_(text.Chars()) {}
  std::optional<std::string_view> Next() {
    if (at_ >= text_.size()) return std::nullopt;
    // A last line without its null runs to the end of the text.
    const size_t end = std::min(text_.find('\0', at_), text_.size());
    const std::string_view line = text_.substr(at_, end - at_);
    at_ = end + 1;
    return line;
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

void ApplyLine(std::string_view line, VbxControl& control) {
  // Splits at the first tab, so further tabs belong to the value.
  const size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return;
  const std::optional<int32_t> index = ParseWhole(line.substr(0, tab));
  // Asked before the index is used on the property table, since the stored number may not fit this
  // control.
  if (!index || !control.HasElement(*index, 0)) return;
  const PvbxProperty& property = control.properties()[*index];
  if (property.flags & kNotSavedFlag || !IsSavedType(property.type)) return;
  // A value that cannot be read, such as a picture whose file is gone, leaves the property as it
  // was.
  if (std::optional<VbxValue> value =
          WndVbxValueFromText(property, line.substr(tab + 1), VbxTextUse::kSaved)) {
    control.Set(*index, 0, std::move(*value));
  }
}

}  // namespace

ByteVector WndBuildVbxPropertyText(const VbxControl& control) {
  // Collected first, because their number is written ahead of them. Property 3 with the value 10
  // becomes "3", a tab and "10".
  std::vector<std::string> lines;
  const auto properties = control.properties();
  for (size_t index = 0; index < properties.size(); ++index) {
    const PvbxProperty& property = properties[index];
    if (property.flags & kNotSavedFlag || !IsSavedType(property.type)) continue;
    const int number = static_cast<int>(index);
    if (std::optional<std::string> value = SavedValue(property, control.Get(number))) {
      lines.push_back(std::to_string(number) + '\t' + *value);
    }
  }
  ByteVector text;
  AddLine(text, kVbxTextVersion);
  AddLine(text, control.type().name);
  AddLine(text, std::to_string(lines.size()));
  for (const std::string& line : lines) AddLine(text, line);
  return text;
}

void WndApplyVbxPropertyText(ConstBytes text, VbxControl& control) {
  LineReader reader(text);
  // Another version, or an empty text, leaves the control untouched.
  if (reader.Next() != kVbxTextVersion) return;
  const std::optional<std::string_view> className = reader.Next();
  // Indexes mean something only within the same class, so the text of another class is not
  // applied.
  if (!className || !EqualsIgnoringCase(*className, control.type().name)) return;
  const std::optional<int32_t> count = ParseWhole(reader.Next().value_or(""));
  // An unreadable count applies nothing, and a count larger than the text stops at its end.
  // Properties without a line keep their present values.
  for (int32_t line = 0; count && line < *count; ++line) {
    const std::optional<std::string_view> next = reader.Next();
    if (!next) break;
    ApplyLine(*next, control);
  }
}

ByteVector WndReadVbxPropertyText(HITEM item) {
  const std::optional<ConstBytes> data = ItemFindData(item, DataCode::kCustomControlData);
  // An item without data gives an empty text, which WndApplyVbxPropertyText ignores.
  return data ? data->ToVector() : ByteVector{};
}

bool WndStoreVbxPropertyText(HITEM item, ConstBytes text) {
  ByteVector size(2);
  // The size goes low byte first: 300 is stored as 44, 1.
  size[0] = static_cast<uint8_t>(text.size());
  size[1] = static_cast<uint8_t>(text.size() >> 8);
  // The size is written only if the text was.
  return ItemWriteData(item, DataCode::kCustomControlData, text) &&
         ItemWriteData(item, DataCode::kCustomControlSize, size);
}

VbxPictureRef WndLoadVbxPicture(std::string_view fileName) {
  // The extension alone, in either case, selects the reader; other kinds of file are refused
  // unread.
  const std::string extension = ToUpper(ExtensionPart(fileName));
  if (extension != ".BMP" && extension != ".ICO") return nullptr;
  const std::optional<ByteVector> bytes = ReadFile(fileName);
  if (!bytes) return nullptr;
  auto picture = std::make_shared<VbxPicture>();
  // Kept because it is what SavedValue stores for the picture.
  picture->fileName = fileName;
  if (extension == ".BMP") {
    // Only a whole file, with its file header.
    if (bytes->size() < 2 || (*bytes)[0] != 'B' || (*bytes)[1] != 'M') return nullptr;
    std::optional<DibObject> dib = WndReadDibImage(*bytes);
    if (!dib) return nullptr;
    picture->kind = VbxPictureKind::kBitmap;
    picture->image = std::move(dib->image);
  } else {
    std::optional<IconImage> icon = WndReadIconImage(*bytes);
    if (!icon) return nullptr;
    picture->kind = VbxPictureKind::kIcon;
    picture->image = std::move(icon->image);
  }
  return picture;
}

std::optional<VbxValue> WndVbxValueFromText(const PvbxProperty& property, std::string_view text,
                                            VbxTextUse use) {
  VbxValue value;
  switch (property.type) {
    case PVBX_STRING: value.text = text; return value;
    case PVBX_PICTURE:
      value.picture = WndLoadVbxPicture(text);
      if (!value.picture) return std::nullopt;
      return value;
    case PVBX_REAL: {
      const std::optional<double> real = ParseReal(text);
      if (!real) return std::nullopt;
      value.real = *real;
      return value;
    }
    // Covers whole numbers, colors, booleans and enumerations alike.
    default: {
      const std::optional<int32_t> number = ParseWhole(text);
      if (!number) return std::nullopt;
      value.number = *number;
      // In saved text a negative color names a system color: 2147483653 is 0x80000005, so it
      // becomes the present GetSysColor(5). A given text keeps its number unchanged.
      if (property.type == PVBX_COLOR && use == VbxTextUse::kSaved && *number < 0) {
        value.number = static_cast<int32_t>(
            GetSysColor(static_cast<int>(static_cast<uint32_t>(*number) & kSystemColorIndexMask)));
      }
      return value;
    }
  }
}

bool WndVbxSetFromText(VbxControl& control, int property, int index, std::string_view text) {
  if (!control.HasElement(property, index)) {
    // If element 0 exists, the property is real and only the index is wrong; otherwise there is no
    // such property.
    control.SetError(control.HasElement(property, 0) ? PVBX_ERR_VALUE : PVBX_ERR_NO_PROPERTY);
    return false;
  }
  std::optional<VbxValue> value =
      WndVbxValueFromText(control.properties()[property], text, VbxTextUse::kGiven);
  // Fails both for text that does not fit the type and for a value that the control itself turns
  // down.
  if (!value || !control.Set(property, index, std::move(*value))) {
    control.SetError(PVBX_ERR_VALUE);
    return false;
  }
  // Clears the error of an earlier call, so the code describes this one.
  control.SetError(PVBX_ERR_NONE);
  return true;
}

// Expects a property and index that exist, as nothing is checked here. Reals are rounded to six
// decimals, 2.5 giving "2.500000", unlike the exact text that is saved.
std::string WndVbxValueText(const VbxControl& control, int property, int index) {
  const VbxValue& value = control.Get(property, index);
  switch (control.properties()[property].type) {
    case PVBX_PICTURE: return "PICTURE";
    case PVBX_STRING: return value.text;
    case PVBX_REAL: return FixedText(value.real);
    default: return std::to_string(static_cast<uint32_t>(value.number));
  }
}

}  // namespace parlotte
