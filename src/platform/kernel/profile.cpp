#include "platform/kernel/profile.h"

#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"

namespace parlotte {
namespace {

using Lines = std::vector<std::string>;

// Where an entry is, or where it would go.
struct Place {
  std::optional<size_t> entry;
  std::optional<size_t> sectionEnd;
};

std::string ProfilePath(std::string_view file) {
  return DirectoryPart(file).empty() ? JoinPath(kWindowsDirectory, file) : std::string(file);
}

// A missing file has no lines; one that cannot be read gives nothing.
std::optional<Lines> ReadLines(const std::string& path) {
  if (!GetFileStatus(path)) return Lines{};
  const std::optional<ByteVector> contents = ReadFile(path);
  if (!contents) return std::nullopt;
  const std::vector<std::string_view> lines = SplitLines(ConstBytes(*contents).Chars());
  return Lines(lines.begin(), lines.end());
}

Place Locate(const Lines& lines, std::string_view section, std::string_view key) {
  Place place;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = Trim(lines[i]);
    if (ConsumePrefix(line, "[")) {
      if (place.sectionEnd) break;
      const std::string_view name = Trim(line.substr(0, line.find(']')));
      if (EqualsIgnoringCase(name, Trim(section))) place.sectionEnd = i + 1;
    } else if (place.sectionEnd && !line.empty() && !line.starts_with(';')) {
      place.sectionEnd = i + 1;
      const size_t equals = line.find('=');
      if (equals != line.npos && EqualsIgnoringCase(Trim(line.substr(0, equals)), Trim(key))) {
        place.entry = i;
        break;
      }
    }
  }
  return place;
}

std::string_view Unquote(std::string_view value) {
  const bool quoted =
      value.size() >= 2 && value.front() == value.back() && value.find_first_of("\"'") == 0;
  return quoted ? value.substr(1, value.size() - 2) : value;
}

bool StaysInItsEntry(std::string_view section, std::string_view key, std::string_view value) {
  constexpr auto kNone = std::string_view::npos;
  return section.find_first_of("]\r\n") == kNone && key.find_first_of("=\r\n") == kNone &&
         !Trim(key).starts_with('[') && value.find_first_of("\r\n") == kNone;
}

}  // namespace

std::optional<std::string> FindProfileString(std::string_view section, std::string_view key,
                                             std::string_view file) {
  const Lines lines = ReadLines(ProfilePath(file)).value_or(Lines{});
  const Place place = Locate(lines, section, key);
  if (!place.entry) return std::nullopt;
  const std::string_view line = lines[*place.entry];
  return std::string(Unquote(Trim(line.substr(line.find('=') + 1))));
}

std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view fallback, std::string_view file) {
  return FindProfileString(section, key, file).value_or(std::string(fallback));
}

int GetProfileInt(std::string_view section, std::string_view key, int fallback,
                  std::string_view file) {
  const std::optional<std::string> value = FindProfileString(section, key, file);
  return value ? static_cast<int>(LeadingInteger(*value)) : fallback;
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view file) {
  const std::string path = ProfilePath(file);
  std::optional<Lines> lines = ReadLines(path);
  if (!lines || !StaysInItsEntry(section, key, value)) return false;

  const std::string entry = Format("%s=%s", Trim(key), value);
  const Place place = Locate(*lines, section, key);
  if (place.entry) {
    (*lines)[*place.entry] = entry;
  } else if (place.sectionEnd) {
    lines->insert(lines->begin() + static_cast<ptrdiff_t>(*place.sectionEnd), entry);
  } else {
    if (!lines->empty() && !lines->back().empty()) lines->emplace_back();
    lines->insert(lines->end(), {Format("[%s]", Trim(section)), entry});
  }

  std::string contents;
  for (const std::string& line : *lines) contents.append(line).append("\r\n");
  return ReplaceFile(path, AsBytes(contents));
}

}  // namespace parlotte
