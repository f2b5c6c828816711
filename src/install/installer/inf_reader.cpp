/*
 * Reads an INF file into one folded buffer and answers lookups by walking it. Fold drops comments,
 * blank lines and blanks outside quotes, ends lines with a NUL, puts a second NUL before a section
 * header, and closes with NUL, NUL and Ctrl-Z. InfFindSection scans for the header and returns the
 * line after it; InfNextLine steps on until the section ends, and InfGetKeyValue and InfGetField
 * take a line apart. An InfLine is only a pointer and an offset into the buffer, so it must not
 * outlive its image.
 */
#include "install/installer/inf_reader.h"

#include <cstdlib>

#include "base/text.h"
#include "platform/kernel/paths.h"

namespace parlotte {
namespace {

constexpr char kEndOfText = 0x1A;
constexpr size_t kLargestFile = 0xFFFF;
constexpr char kCaseBit = 0x20;

bool IsLineBreak(char c) { return c == '\n' || c == '\r' || c == '\0' || c == kEndOfText; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsSeparator(char c) { return c == ',' || c == '='; }

// Letters match without regard to case; so, as it happens, do a few other pairs.
bool SameName(std::string_view text, std::string_view name) {
  // This tests only whether the text begins with the name, so callers must check what follows:
  // "disk" also matches "disk1=a", and InfGetKeyValue turns that down because "1" stands where it
  // needs "=".
  if (text.size() < name.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    if ((text[i] | kCaseBit) != (name[i] | kCaseBit)) return false;
  }
  return true;
}

// Folds the text after a line feed: the blank lines and blanks that follow it go.
size_t EndLine(std::string_view text, size_t next, std::vector<char>& out) {
  while (next < text.size() && (IsBlank(text[next]) || text[next] == '\r' || text[next] == '\n'))
    ++next;
  const char following = next < text.size() ? text[next] : '\0';
  // Two NULs in a row end a section, so before a comment none is written: the comment's own line
  // feed brings it. Thus the lines "a=1", "; note" and "b=2" fold to a=1, NUL, b=2. Before "[" the
  // second NUL is wanted.
  if (following != ';') out.push_back('\0');
  if (following == '[') out.push_back('\0');
  return next;
}

bool IsEscapedQuote(std::string_view line, size_t at, bool quoted) {
  return quoted && line[at] == '\\' && at + 1 < line.size() && line[at + 1] == '"';
}

// The text of a field from `at` up to the next separator outside double quotes.
std::string ReadField(std::string_view line, size_t at) {
  while (at < line.size() && IsBlank(line[at])) ++at;
  std::string field;
  for (bool quoted = false; at < line.size(); ++at) {
    if (IsEscapedQuote(line, at, quoted)) {
      field += line[++at];
    } else if (line[at] == '"') {
      quoted = !quoted;
    } else if (!quoted && IsSeparator(line[at])) {
      break;
    } else {
      field += line[at];
    }
  }
  return std::string(Trim(field, " \t\r\n"));
}

bool HasSeparatorOutsideQuotes(std::string_view text) {
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (!quoted && IsSeparator(c)) return true;
  }
  return false;
}

// A value of one field: without its quotes, and \" inside them a double quote.
std::string SingleValue(std::string_view rest) {
  rest = TrimStart(rest);
  const bool quoted = ConsumePrefix(rest, "\"");
  std::string value;
  size_t escapedEnd = std::string::npos;  // Just after the last quote that \" gave.
  for (size_t at = 0; at < rest.size(); ++at) {
    const bool escaped = IsEscapedQuote(rest, at, quoted);
    if (escaped) ++at;
    value += rest[at];
    if (escaped) escapedEnd = value.size();
  }
  // For "say \"hi\"" the value is now say "hi"" with 9 characters and escapedEnd is 8, so the last
  // quote is the closing one and goes. Had the closing quote been left out, the size would be 8 as
  // well and the quote would stay.
  value.resize(TrimEnd(value, " \t\r\n").size());
  // Only the closing quote goes, not one that \" wrote.
  if (quoted && value.ends_with('"') && escapedEnd != value.size()) value.pop_back();
  return value;
}

// A file that opens but is empty, too large or unreadable counts as not found, so InfOpen goes on
// to the next directory.
std::optional<InfImage> TryOpen(const std::string& path) {
  std::optional<File> file = File::Open(path);
  return file ? InfLoad(*file) : std::nullopt;
}

std::vector<std::string> SearchPathDirectories() {
  std::vector<std::string> directories;
  const char* path = std::getenv("PATH");
  for (std::string_view directory : Split(path ? path : "", ':')) {
    if (!directory.empty()) directories.emplace_back(directory);
  }
  return directories;
}

}  // namespace

std::string_view InfLine::text() const { return image_ + offset_; }

std::optional<InfImage> InfImage::Fold(std::string_view text) {
  if (text.empty() || text.size() > kLargestFile) return std::nullopt;
  InfImage image;
  std::vector<char>& out = image.folded_;
  // At worst folding makes three bytes out of two, a line feed and "[", hence half as much again,
  // and three more for the end.
  out.reserve(text.size() + text.size() / 2 + 3);
  bool quoted = false;
  bool comment = false;
  for (size_t next = 0; next < text.size();) {
    const char c = text[next++];
    if (comment && !IsLineBreak(c)) continue;
    comment = false;
    if (c == '\r' || (IsBlank(c) && !quoted)) continue;
    if (c == ';') {
      comment = true;
    } else if (c == '\n') {
      next = EndLine(text, next, out);
      // A quote left open reaches no further than its line.
      quoted = false;
    } else {
      if (c == '"') quoted = !quoted;
      out.push_back(c);
    }
  }
  out.insert(out.end(), {'\0', '\0', kEndOfText});
  return image;
}

std::optional<InfImage> InfOpen(std::string_view name, std::string_view applicationDirectory) {
  if (std::optional<InfImage> image = TryOpen(std::string(name))) return image;
  std::vector<std::string> directories = {JoinPath(applicationDirectory, "SYSTEM"),
                                          std::string(applicationDirectory)};
  for (std::string& directory : SearchPathDirectories()) directories.push_back(directory);
  for (const std::string& directory : directories) {
    if (directory.empty()) continue;
    if (std::optional<InfImage> image = TryOpen(JoinPath(directory, name))) return image;
  }
  return std::nullopt;
}

std::optional<InfImage> InfLoad(File& file) {
  const int64_t size = file.Size();
  if (size <= 0 || size_t(size) > kLargestFile || !file.Seek(0)) return std::nullopt;
  std::string text(size_t(size), '\0');
  const std::optional<size_t> read =
      file.Read({reinterpret_cast<uint8_t*>(text.data()), text.size()});
  if (!read) return std::nullopt;
  text.resize(*read);
  return InfImage::Fold(text);
}

std::optional<InfLine> InfFindSection(const InfImage& image, std::string_view name) {
  const std::string_view bytes = image.bytes();
  for (size_t at = 0; at < bytes.size() && bytes[at] != kEndOfText;) {
    const std::string_view line = bytes.substr(at, bytes.find('\0', at) - at);
    std::string_view rest = line;
    if (ConsumePrefix(rest, "[")) {
      // A quoted header keeps its blanks, while [my files] has been folded to [myfiles]. The first
      // header that matches decides: an empty section gives nullopt, just like one that is
      // missing.
      const bool quoted = ConsumePrefix(rest, "\"");
      if (SameName(rest, name) && rest.substr(name.size()).starts_with(quoted ? '"' : ']'))
        return InfNextLine(InfLine(image.folded_.data(), at));
    }
    at += line.size();
    while (at < bytes.size() && bytes[at] == '\0') ++at;
  }
  return std::nullopt;
}

std::optional<InfLine> InfNextLine(InfLine line) {
  const size_t end = line.offset_ + line.text().size();
  // The image always ends with NUL, NUL and Ctrl-Z, so the byte after a line's NUL exists.
  if (line.image_[end + 1] == '\0' || line.image_[end + 1] == kEndOfText) return std::nullopt;
  return InfLine(line.image_, end + 1);
}

int InfCountLines(std::optional<InfLine> line) {
  int count = 0;
  for (; line; line = InfNextLine(*line)) ++count;
  return count;
}

std::optional<std::string> InfGetKeyValue(InfLine first, std::string_view key) {
  for (std::optional<InfLine> line = first; line; line = InfNextLine(*line)) {
    const std::string_view text = line->text();
    if (!SameName(text, key)) continue;
    std::string_view rest = TrimStart(text.substr(key.size()));
    if (!ConsumePrefix(rest, "=")) continue;
    // A list is returned raw, quotes and all, so that its fields can still be told apart; a single
    // value loses its quotes. Nothing after the "=" gives an empty string, while a missing key
    // gives nullopt.
    if (HasSeparatorOutsideQuotes(rest)) return std::string(rest);
    return SingleValue(rest);
  }
  return std::nullopt;
}

std::optional<std::string> InfGetSectionKey(const InfImage& image, std::string_view section,
                                            std::string_view key) {
  const std::optional<InfLine> first = InfFindSection(image, section);
  return first ? InfGetKeyValue(*first, key) : std::nullopt;
}

std::optional<std::string> InfGetField(InfLine line, int field) {
  const std::string_view text = line.text();
  size_t separator = 0;
  bool quoted = false;
  for (; separator < text.size() && !IsSeparator(text[separator]); ++separator) {
    if (text[separator] == '"') quoted = !quoted;
  }
  // An "=" inside quotes makes no key: in "a=b",c the first field is a=b.
  const bool hasKey = separator < text.size() && text[separator] == '=' && !quoted;
  if (field == 0) return hasKey ? std::optional(ReadField(text, 0)) : std::nullopt;

  size_t at = hasKey ? separator + 1 : 0;
  quoted = false;
  // Fields count from 1. In a=b,"c,d",e field 2 is c,d, since the comma in quotes does not count,
  // field 3 is e, and field 4 gives nullopt. A separator at the end of the line leaves one more,
  // empty field.
  for (int skip = field - 1; skip > 0; ++at) {
    if (at >= text.size()) return std::nullopt;
    if (IsEscapedQuote(text, at, quoted)) {
      ++at;
    } else if (text[at] == '"') {
      quoted = !quoted;
    } else if (!quoted && IsSeparator(text[at])) {
      --skip;
    }
  }
  return ReadField(text, at);
}

std::optional<std::string> InfGetValue(const InfImage& image, std::string_view sectionDotKey) {
  // The last dot divides, so a section name may contain dots and a key may not.
  const size_t dot = sectionDotKey.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  return InfGetSectionKey(image, sectionDotKey.substr(0, dot), sectionDotKey.substr(dot + 1));
}

}  // namespace parlotte
