// The built-ins that let the user choose a file, a colour or a font. After Cancel they change no
// variable.

#include "services/common_dialogs.h"

#include "builtins/binding.h"
#include "builtins/string_arrays.h"
#include "platform/kernel/paths.h"
#include "platform/user/input.h"
#include "platform/user/painting.h"
#include "services/dialogs.h"
#include "windows/fonts.h"

namespace parlotte {
namespace {

constexpr size_t kLongestPath = 255;

// The array's first `count` elements are pairs of a description and its patterns.
std::optional<std::vector<FileFilter>> ReadFilters(HARRAY array, int count) {
  if (count < 0 || count % 2 != 0 || !IsStringArray(array)) return std::nullopt;
  const ArrayInfo info = *ArrGetInfo(array);
  if (count > 0 && (info.lower > 0 || info.upper < count - 1)) return std::nullopt;
  const auto text = [array](int index) {
    return std::string(ArrGetElement(array, index)->string().text());
  };
  std::vector<FileFilter> filters;
  for (int i = 0; i < count; i += 2) filters.push_back({text(i), text(i + 1)});
  return filters;
}

std::string PathIn(const StringRef& variable) {
  return std::string(variable.text().substr(0, kLongestPath));
}

// Only the Open dialog takes its first directory from `path`.
template <auto kAsk>
bool ChooseFile(HWND owner, std::string_view title, HARRAY filterTexts, int count, int& filterIndex,
                StringRef& name, StringRef& path) {
  const auto filters = ReadFilters(filterTexts, count);
  if (!filters) return false;
  const HWND focus = GetFocus();
  const std::optional<FileAnswer> answer =
      kAsk({.owner = owner,
            .title = std::string(title),
            .filters = *filters,
            .initialName = PathIn(name),
            .initialDirectory = kAsk == FileOpenDialog ? PathIn(path) : ""});
  if (focus) SetFocus(focus);
  if (!answer) return false;
  filterIndex = answer->filterIndex;
  name = StringRef(FileNamePart(answer->path));
  path = StringRef(answer->path);
  return true;
}

constexpr auto VexDlgOpenFile = ChooseFile<FileOpenDialog>;
constexpr auto VexDlgSaveFile = ChooseFile<FileSaveDialog>;

bool VexDlgChooseColor(HWND owner, COLORREF& color) {
  const HWND focus = GetFocus();
  const std::optional<COLORREF> choice = EdcChooseColor(owner);
  AppUpdateTopWindows();
  if (focus) SetFocus(focus);
  color = choice.value_or(color);
  return choice.has_value();
}

uint16_t EnhancementsOf(const LOGFONT& font) {
  return (font.lfItalic ? FONT_EnhItalic : 0) | (font.lfUnderline ? FONT_EnhUnderline : 0) |
         (font.lfWeight == FW_BOLD ? FONT_EnhBold : 0) | (font.lfStrikeOut ? FONT_EnhStrikeOut : 0);
}

bool VexDlgChooseFont(HWND owner, StringRef& face, int& points, uint16_t& style, COLORREF& color) {
  const HWND focus = GetFocus();
  const std::optional<FontChoice> choice = EdcChooseFont(owner, color);
  AppUpdateTopWindows();
  if (focus) SetFocus(focus);
  if (!choice) return false;
  face = StringRef(choice->font.lfFaceName);
  points = WndPixelsToPoints(ScreenDC(), std::abs(choice->font.lfHeight));
  style = EnhancementsOf(choice->font);
  color = choice->color;
  return true;
}

}  // namespace

BuiltinFamily CommonDialogBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexDlgOpenFile),
      PARLOTTE_BUILTIN(VexDlgSaveFile),
      PARLOTTE_BUILTIN(VexDlgChooseColor),
      PARLOTTE_BUILTIN(VexDlgChooseFont),
  };
}

}  // namespace parlotte
