#include "editor/preferences.h"

#include "editor/state.h"
#include "platform/kernel/profile.h"
#include "resources/string_id.h"

namespace parlotte {
namespace {

constexpr std::string_view kSection = "Tessaline";
constexpr size_t kLongestExtension = 5;

struct ExtensionSetting {
  FileKind kind;
  std::string_view key;
  std::string_view fallback;
};

constexpr ExtensionSetting kExtensionSettings[] = {
    {FileKind::kRunOnly, "RunExtension", "run"},
    {FileKind::kExecutable, "ExeExtension", "exe"},
    {FileKind::kIcon, "IconExtension", "ico"},
    {FileKind::kResourceText, "ResourceExtension", "res"},
};

}  // namespace

void EdcPrefRead() {
  for (const auto& [kind, key, fallback] : kExtensionSettings) {
    Editor().extensions[kind] =
        GetProfileString(kSection, key, fallback).substr(0, kLongestExtension);
  }
}

std::string EdcPrefExtPattern(FileKind kind) {
  const std::string& extension = Editor().extensions[kind];
  return extension.find('.') == std::string::npos ? "*." + extension : extension;
}

void EdcPrefWriteDesignScrollBars(bool shown) {
  WriteProfileString(LoadString(StringId::kParlotte), "DesignScrollBars", shown ? "1" : "0");
}

}  // namespace parlotte
