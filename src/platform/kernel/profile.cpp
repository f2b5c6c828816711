/*
 * Reads and writes INI files as lists of lines, with no cache between calls. Each call loads the
 * file, finds one section, and works on the entries whose positions it noted. A write changes or
 * inserts a single entry in the list and then replaces the whole file.
 */
#include "platform/kernel/profile.h"

#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"

namespace parlotte {
namespace {

using Lines = std::vector<std::string>;

// The views point into the Lines that were parsed, so those must outlive the entry and stay
// unchanged while it is used.
struct Entry {
  size_t line;
  std::string_view key;
  std::string_view value;
};

struct Section {
  std::vector<Entry> entries;
  std::optional<size_t>
      end;  // The line where a new entry would go; nothing if there is no section.

  const Entry* Find(std::string_view key) const {
    // Of duplicate keys the first counts. Writing uses the same search, so it changes the entry
    // that reading finds.
    for (const Entry& entry : entries) {
      if (EqualsIgnoringCase(entry.key, Trim(key))) return &entry;
    }
    return nullptr;
  }
};

std::string ProfilePath(std::string_view file) {
  return DirectoryPart(file).empty() ? JoinPath(kWindowsDirectory, file) : std::string(file);
}

// A missing file has no lines; one that cannot be read gives nothing.
std::optional<Lines> ReadLines(const std::string& path) {
  if (!GetFileStatus(path)) return Lines{};
  const std::optional<ByteVector> contents = ReadFile(path);
  // Kept apart from a missing file so that a write is refused instead of replacing unread contents
  // with one entry.
  if (!contents) return std::nullopt;
  const std::vector<std::string_view> lines = SplitLines(ConstBytes(*contents).Chars());
  return Lines(lines.begin(), lines.end());
}

// Only the first section of that name is read, up to the next header. The end moves past each line
// that is neither blank nor a comment, so new entries go before trailing blanks. With "[A]",
// "x=1", "" and "[B]", the end of A is 1 after its header and 2 after x, which puts a new entry
// above the blank line.
Section ReadSection(const Lines& lines, std::string_view name) {
  Section section;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = Trim(lines[i]);
    if (ConsumePrefix(line, "[")) {
      if (section.end) break;
      if (EqualsIgnoringCase(Trim(line.substr(0, line.find(']'))), Trim(name))) section.end = i + 1;
    } else if (section.end && !line.empty() && !line.starts_with(';')) {
      section.end = i + 1;
      // The first equals sign divides the line, so "a=b=c" has the key "a" and the value "b=c". A
      // line without one gives no entry but still moves the end.
      if (const size_t equals = line.find('='); equals != line.npos) {
        section.entries.push_back({i, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))});
      }
    }
  }
  return section;
}

std::string_view Unquote(std::string_view value) {
  const bool quoted =
      value.size() >= 2 && value.front() == value.back() && value.find_first_of("\"'") == 0;
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// A "]" would cut the section name short, an "=" would move the end of the key, and a key with "["
// in front would read back as a header. An "=" in the value does no harm, as the first one
// divides.
bool StaysInItsEntry(std::string_view section, std::string_view key, std::string_view value) {
  constexpr auto kNone = std::string_view::npos;
  return section.find_first_of("]\r\n") == kNone && key.find_first_of("=\r\n") == kNone &&
         !Trim(key).starts_with('[') && value.find_first_of("\r\n") == kNone;
}

}  // namespace

std::optional<std::string> FindProfileString(std::string_view section, std::string_view key,
                                             std::string_view file) {
  // For reading, a file that cannot be read is the same as an empty one.
  const Lines lines = ReadLines(ProfilePath(file)).value_or(Lines{});
  const Section found = ReadSection(lines, section);
  const Entry* entry = found.Find(key);
  return entry ? std::optional<std::string>(Unquote(entry->value)) : std::nullopt;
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

std::vector<std::string> GetProfileKeys(std::string_view section, std::string_view file) {
  const Lines lines = ReadLines(ProfilePath(file)).value_or(Lines{});
  std::vector<std::string> keys;
  // Keys come in file order, duplicates included, and are copied because the lines go away on
  // return.
  for (const Entry& entry : ReadSection(lines, section).entries) keys.emplace_back(entry.key);
  return keys;
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view file) {
  const std::string path = ProfilePath(file);
  std::optional<Lines> lines = ReadLines(path);
  if (!lines || !StaysInItsEntry(section, key, value)) return false;

  // Built before the list changes, after which the views in the found section may no longer be
  // valid.
  const std::string entry = Format("%s=%s", Trim(key), value);
  const Section found = ReadSection(*lines, section);
  if (const Entry* old = found.Find(key)) {
    (*lines)[old->line] = entry;
  } else if (found.end) {
    lines->insert(lines->begin() + static_cast<ptrdiff_t>(*found.end), entry);
  } else {
    // Sets a new section off with one blank line, unless the file is empty or already ends in one.
    if (!lines->empty() && !lines->back().empty()) lines->emplace_back();
    lines->insert(lines->end(), {Format("[%s]", Trim(section)), entry});
  }

  std::string contents;
  // Every line gets CR LF, also those that were untouched.
  for (const std::string& line : *lines) contents.append(line).append("\r\n");
  return ReplaceFile(path, AsBytes(contents));
}

}  // namespace parlotte
