/*
 * Reads one profile section into a single record held by the editor's state, and answers lookups
 * from that record. A table gives each key its profile name, its text capacity or the number-only
 * mark, and its defaults. EdcPrefRead first makes one plain pass over the table, then parses two
 * of the keys from their text and overwrites what the pass put there. The getters do not go back
 * to the profile, so before the first read they give empty texts and zeros.
 */
#include "editor/preferences.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "editor/state.h"
#include "outline/form_units.h"
#include "platform/kernel/profile.h"
#include "services/services.h"

namespace parlotte {
namespace {

using enum PrefKey;

// As a capacity, zero marks a setting without text: the plain pass asks for an integer, and
// EdcPrefGetString gives nothing.
constexpr size_t kNumberOnly = 0;
constexpr size_t kExtensionField = 6;
constexpr size_t kEnhancementField = 30;
constexpr size_t kFaceField = 40;
// Room for the whole entry, face and size together; the face alone is cut to kFaceField
// afterwards.
constexpr size_t kOutlineFontText = 80;
constexpr size_t kAnimateIntervalText = 20;
constexpr int kAnimateDecimals = 3;
constexpr int16_t kDefaultAnimateInterval = 1000;

// A text field holds its capacity less the terminator.
struct Setting {
  PrefKey key;
  std::string_view name;
  size_t capacity;
  std::string_view text;
  int16_t number;
};

// The rows must stand in the order of PrefKey, because SettingOf uses the key's value as the
// index. The assertion below compares the counts, not the order.
constexpr Setting kSettings[] = {
    {kNewApp, "NewApp", 128, "newapp.app", 0},
    {kAppExtension, "AppExtension", kExtensionField, "app", 0},
    {kAptExtension, "AptExtension", kExtensionField, "apt", 0},
    {kRunExtension, "RunExtension", kExtensionField, "run", 0},
    {kExeExtension, "ExeExtension", kExtensionField, "exe", 0},
    {kIconExtension, "IconExtension", kExtensionField, "ico", 0},
    {kResourceExtension, "ResourceExtension", kExtensionField, "res", 0},
    {kLibraryExtension, "LibraryExtension", kExtensionField, "apl", 0},
    {kOutlineFont, "OutlineFont", kFaceField, "System", 0},
    {kSlowAnimateInterval, "SlowAnimateInterval", kNumberOnly, "1.0", kDefaultAnimateInterval},
    {kIncludeCheck, "IncludeCheck", kNumberOnly, "", 0},
    {kIncludeComments, "IncludeComments", kNumberOnly, "", 0},
    {kIncludedEnhancement, "IncludedEnhancement", kEnhancementField, "Color", 0},
    {kBreakEnhancement, "BreakEnhancement", kEnhancementField, "Color", 0},
    {kCommentsEnhancement, "CommentsEnhancement", kEnhancementField, "Color", 0},
    {kIncludedColor, "IncludedColor", kNumberOnly, "", 4},
    {kCommentsColor, "CommentsColor", kNumberOnly, "", 8},
    {kIncludePath, "IncludePath", 300, "", 0},
    {kBreakColor, "BreakColor", kNumberOnly, "", 0},
    {kIncludeEditor, "IncludeEditor", 200, "", 0},
    {kGrid, "Grid", kNumberOnly, "", 1},
    {kGridShow, "GridShow", kNumberOnly, "", 1},
    {kDesignScrollBars, "DesignScrollBars", kNumberOnly, "", 1},
    {kAutoSave, "AutoSave", kNumberOnly, "", 0},
    {kShowDesignText, "ShowDesignText", kNumberOnly, "", 0},
    {kShowStatusBar, "ShowStatusBar", kNumberOnly, "", 0},
    {kShowToolBar, "ShowToolBar", kNumberOnly, "", 0},
    {kOpenViewWhenShowWindow, "OpenViewWhenShowWindow", kNumberOnly, "", 0},
    {kCloseViewsWhenHideWindow, "CloseViewsWhenHideWindow", kNumberOnly, "", 0},
    {kShowWindowWhenOpenView, "ShowWindowWhenOpenView", kNumberOnly, "", 0},
    {kDesignWindowPinning, "DesignWindowPinning", kNumberOnly, "", 0},
    {kShowTextInToolBars, "ShowTextInToolBars", kNumberOnly, "", 0},
    {kWideToolPalette, "WideToolPalette", kNumberOnly, "", 0},
    {kOldAccelerators, "OldAccelerators", kNumberOnly, "", 1},
    {kGridWidth, "GridWidth", kNumberOnly, "", 2},
    {kGridHeight, "GridHeight", kNumberOnly, "", 2},
    {kOutlineOptionsDelay, "OutlineOptionsDelay", kNumberOnly, "", 500},
};
static_assert(std::size(kSettings) == kPrefKeyCount);

// Indexed by FileKind, whose order is not that of PrefKey: kLibraryText is 5 and so picks
// kAptExtension.
constexpr PrefKey kExtensionKeys[] = {kAppExtension,    kRunExtension,      kExeExtension,
                                      kIconExtension,   kResourceExtension, kAptExtension,
                                      kLibraryExtension};

constexpr size_t Index(PrefKey key) { return static_cast<size_t>(key); }

const Setting& SettingOf(PrefKey key) { return kSettings[Index(key)]; }

// Creates the record on first use, so a getter called before any read still has one to look in.
PreferencesRecord& Record() {
  std::optional<PreferencesRecord>& record = Editor().preferences;
  if (!record) record.emplace();
  return *record;
}

// The capacity must be at least 1, since 0 would wrap and cut nothing. A capacity of 6 keeps five
// characters.
std::string ReadText(std::string_view section, const Setting& setting, size_t capacity) {
  return GetProfileString(section, setting.name, setting.text).substr(0, capacity - 1);
}

// "Face,10" or "Face, size 10": the size is the first digits after the comma.
void ReadOutlineFont(std::string_view section, PreferencesRecord& record) {
  const Setting& setting = SettingOf(kOutlineFont);
  const std::string text = ReadText(section, setting, kOutlineFontText);
  const size_t comma = text.find(',');
  // Without a comma, find gives npos, the largest size_t, so the minimum is 39 and the face is the
  // text up to that length.
  record.texts[Index(kOutlineFont)] = text.substr(0, std::min(comma, kFaceField - 1));
  int16_t size = 0;
  if (comma != std::string::npos) {
    // The search starts at the comma, so digits in the face do not count: "Face 2,10" gives 10.
    // With no digit after the comma the size stays 0.
    const auto digit = std::find_if(text.begin() + comma, text.end(), IsDigit);
    for (auto at = digit; at != text.end() && IsDigit(*at); ++at) size = size * 10 + *at - '0';
  }
  record.numbers[Index(kOutlineFont)] = size;
}

// Seconds with up to three decimals, kept as milliseconds.
int16_t ReadAnimateInterval(std::string_view section) {
  const Setting& setting = SettingOf(kSlowAnimateInterval);
  // ReadText takes one off the capacity, so the 1 added here keeps a full 20 characters.
  const std::optional<int32_t> interval =
      WndParseInches(ReadText(section, setting, kAnimateIntervalText + 1), kAnimateDecimals);
  // The sign is tested after narrowing to 16 bits: 40000 becomes -25536 and gives the default, as
  // does text that cannot be parsed.
  if (!interval || static_cast<int16_t>(*interval) < 0) return kDefaultAnimateInterval;
  return static_cast<int16_t>(*interval);
}

}  // namespace

std::string_view PrefKeyName(PrefKey key) { return SettingOf(key).name; }

bool EdcPrefRead(std::optional<std::string_view> section) {
  const std::string name = Services().programName;
  // A section of another name leaves the record untouched.
  if (section && !EqualsIgnoringCase(*section, name)) return false;
  PreferencesRecord& record = Record();
  for (const Setting& setting : kSettings) {
    const auto index = Index(setting.key);
    if (setting.capacity != kNumberOnly) {
      record.texts[index] = ReadText(name, setting, setting.capacity);
    } else {
      record.numbers[index] =
          static_cast<int16_t>(GetProfileInt(name, setting.name, setting.number));
    }
  }
  // These two must follow the loop, which has stored the raw font entry as the face and read the
  // interval as a plain integer.
  ReadOutlineFont(name, record);
  record.numbers[Index(kSlowAnimateInterval)] = ReadAnimateInterval(name);
  return true;
}

int16_t EdcPrefGetInt(PrefKey key) { return Record().numbers[Index(key)]; }

std::optional<std::string> EdcPrefGetString(PrefKey key) {
  // The capacity decides, not the text, so a text setting that is empty gives an empty string
  // rather than nothing.
  if (SettingOf(key).capacity == kNumberOnly) return std::nullopt;
  return Record().texts[Index(key)];
}

std::string EdcPrefExtPattern(FileKind kind) {
  const std::string& extension = Record().texts[Index(kExtensionKeys[static_cast<size_t>(kind)])];
  // "app" becomes "*.app". The five characters kept leave room for a pattern such as "*.ap?",
  // which is returned unchanged.
  return extension.find('.') == std::string::npos ? "*." + extension : extension;
}

void EdcPrefWriteInt(PrefKey key, int value) {
  WriteProfileString(Services().programName, PrefKeyName(key), std::to_string(value));
}

}  // namespace parlotte
