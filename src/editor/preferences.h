// The designer preferences, read once at start-up from WIN.INI into one record. Of them only the
// file extensions have an effect in this editor; the others are kept for their getters.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace parlotte {

// The kinds of file whose extension is a preference.
enum class FileKind {
  kApplication = 0,
  kRunOnly = 1,
  kExecutable = 2,
  kIcon = 3,
  kResourceText = 4,
  kLibraryText = 5,
  kLibrary = 6,
};

// The keys of the record, in its order.
enum class PrefKey {
  kNewApp,
  kAppExtension,
  kAptExtension,
  kRunExtension,
  kExeExtension,
  kIconExtension,
  kResourceExtension,
  kLibraryExtension,
  kOutlineFont,
  kSlowAnimateInterval,
  kIncludeCheck,
  kIncludeComments,
  kIncludedEnhancement,
  kBreakEnhancement,
  kCommentsEnhancement,
  kIncludedColor,
  kCommentsColor,
  kIncludePath,
  kBreakColor,
  kIncludeEditor,
  kGrid,
  kGridShow,
  kDesignScrollBars,
  kAutoSave,
  kShowDesignText,
  kShowStatusBar,
  kShowToolBar,
  kOpenViewWhenShowWindow,
  kCloseViewsWhenHideWindow,
  kShowWindowWhenOpenView,
  kDesignWindowPinning,
  kShowTextInToolBars,
  kWideToolPalette,
  kOldAccelerators,
  kGridWidth,
  kGridHeight,
  kOutlineOptionsDelay,
};

inline constexpr size_t kPrefKeyCount = static_cast<size_t>(PrefKey::kOutlineOptionsDelay) + 1;

// Empty until read: texts by key, and numbers by key as signed 16-bit values.
struct PreferencesRecord {
  std::array<std::string, kPrefKeyCount> texts;
  std::array<int16_t, kPrefKeyCount> numbers = {};
};

// The key's name in WIN.INI.
std::string_view PrefKeyName(PrefKey key);

// Reads the section named by the program's name, or, given a section, only when it names that
// section. Start-up reads it while the program's name is still that of the design environment.
bool EdcPrefRead(std::optional<std::string_view> section = std::nullopt);

// The number of a key; for the outline font, its size. 0 for a key that holds only text.
int16_t EdcPrefGetInt(PrefKey key);
// The text of a key; for the outline font, its face. Nothing for a key that holds only a number.
std::optional<std::string> EdcPrefGetString(PrefKey key);

// The pattern for a file dialog, such as "*.run". A setting that holds a dot is the pattern.
std::string EdcPrefExtPattern(FileKind kind);

// Goes to the section of the program's name, which is not the section that is read.
void EdcPrefWriteInt(PrefKey key, int value);

}  // namespace parlotte
