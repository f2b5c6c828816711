// The PATH line of AUTOEXEC.BAT, the path macros, and the profile entries that the INF lists.
#include "install/installer/profile_edits.h"

#include "base/text.h"
#include "install/installer/destinations.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "platform/kernel/profile.h"

namespace parlotte {
namespace {

constexpr size_t kResultLimit = 255;
constexpr size_t kLargestAutoexec = 32767;
constexpr size_t kAutoexecRoom = 4096;
constexpr char kEndOfText = 0x1A;

bool EndsLikeADirectory(std::string_view directory) {
  return directory.empty() || directory.ends_with('/') || directory.ends_with('\\') ||
         directory.ends_with(':');
}

const std::string* MacroDirectory(char letter, const InstallDirectories& directories) {
  switch (letter) {
    case '0': return &directories.application;
    case 'Z': return &directories.database;
    case 'Y': return &directories.third;
    default: return nullptr;
  }
}

std::string_view SkipBlanks(std::string_view text) { return TrimStart(text, " \t"); }

bool ConsumeWord(std::string_view& text, std::string_view word) {
  if (!StartsWithIgnoringCase(text, word)) return false;
  text.remove_prefix(word.size());
  return true;
}

bool NextIsBlankOrEquals(std::string_view text) {
  return !text.empty() && (text[0] == ' ' || text[0] == '\t' || text[0] == '=');
}

// Where the value of a PATH setting starts within the line, if the line sets the PATH.
std::optional<size_t> PathValueStart(std::string_view line) {
  std::string_view rest = SkipBlanks(line);
  ConsumePrefix(rest, "@");
  rest = SkipBlanks(rest);
  std::string_view set = rest;
  if (ConsumeWord(set, "SET") && !set.empty() && (set[0] == ' ' || set[0] == '\t')) {
    set = SkipBlanks(set);
    if (!ConsumeWord(set, "PATH") || !NextIsBlankOrEquals(set)) return std::nullopt;
    set = SkipBlanks(set);
    if (!ConsumePrefix(set, "=")) return std::nullopt;
    return line.size() - SkipBlanks(set).size();
  }
  if (!ConsumeWord(rest, "PATH") || !NextIsBlankOrEquals(rest)) return std::nullopt;
  rest = SkipBlanks(rest);
  ConsumePrefix(rest, "=");
  rest = SkipBlanks(rest);
  if (rest.empty() || uint8_t(rest[0]) <= ' ') return std::nullopt;
  return line.size() - rest.size();
}

bool PathHolds(std::string_view value, std::string_view directory) {
  size_t end = 0;
  while (end < value.size() && uint8_t(value[end]) >= ' ') ++end;
  for (std::string_view element : Split(value.substr(0, end), ';')) {
    if (EqualsIgnoringCase(element, directory)) return true;
  }
  return false;
}

// A value compared with another up to its first dot or blank.
std::string_view Stem(std::string_view value) {
  return value.substr(0, value.find_first_of(". \t"));
}

std::optional<size_t> FindLineStart(std::string_view text, std::string_view prefix) {
  for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
    if (StartsWithIgnoringCase(text.substr(at), prefix)) return at;
    if (text.find('\n', at) == std::string_view::npos) break;
  }
  return std::nullopt;
}

bool Overwrite(std::string_view file, std::string text, std::string_view prefix,
               std::string_view replacement) {
  const std::optional<size_t> at = FindLineStart(text.substr(0, text.find(kEndOfText)), prefix);
  if (!at) return false;
  text.replace(*at, prefix.size(), replacement);
  return ReplaceFile(file, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

enum class ComDllDecision { kNone, kDone, kSwitchToPessik };

ComDllDecision Decide(std::string_view text, std::string_view value, std::string_view key,
                      std::string_view section) {
  bool inSection = false;
  for (std::string_view line : SplitLines(text)) {
    line = Trim(line, " \t\r");
    if (line.starts_with('[')) {
      if (inSection) break;
      inSection = EqualsIgnoringCase(line, "[" + std::string(section) + "]");
      continue;
    }
    if (!inSection || !StartsWithIgnoringCase(line, key)) continue;
    std::string_view rest = SkipBlanks(line.substr(key.size()));
    if (!ConsumePrefix(rest, "=")) continue;
    const std::string_view current = Stem(SkipBlanks(rest));
    const std::string_view wanted = Stem(value);
    if (EqualsIgnoringCase(current, wanted)) return ComDllDecision::kDone;
    if (EqualsIgnoringCase(wanted, "ondrel") && EqualsIgnoringCase(current, "pessik"))
      return ComDllDecision::kDone;
    if (EqualsIgnoringCase(wanted, "pessik") && EqualsIgnoringCase(current, "ondrel"))
      return ComDllDecision::kSwitchToPessik;
  }
  return ComDllDecision::kNone;
}

std::optional<std::string> ReadText(std::string_view path) {
  const std::optional<ByteVector> bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool WriteText(std::string_view path, std::string_view text) {
  return ReplaceFile(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace

std::optional<std::string> WsExpandPathMacros(std::string_view text,
                                              const InstallDirectories& directories) {
  if (text.size() > kMacroTextLimit) return std::nullopt;
  std::string result;
  for (size_t at = 0; at < text.size(); ++at) {
    const std::string* directory = MacroDirectory(text[at], directories);
    if (!directory || at + 1 >= text.size() || text[at + 1] != ':') {
      result += text[at];
      continue;
    }
    result += *directory;
    const char next = at + 2 < text.size() ? text[at + 2] : '\0';
    const bool separated = next == '/' || next == '\\' || next == ';' || next == '\0';
    if (!EndsLikeADirectory(*directory) && !separated) result += '\\';
    if (next != '\0') result += next;
    at += 2;
  }
  if (result.size() > kResultLimit) return std::nullopt;
  return result;
}

std::optional<std::string> WsUpdateAutoexec(std::string_view text, std::string_view directory) {
  if (directory.size() > kResultLimit) return std::nullopt;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    if (const std::optional<size_t> start = PathValueStart(line)) {
      if (PathHolds(line.substr(*start), directory)) return std::nullopt;
      const size_t value = at + *start;
      return std::string(text.substr(0, value)) + std::string(directory) + ";" +
             std::string(text.substr(value));
    }
    at = end + 1;
  }
  return std::string(text) + "PATH=" + std::string(directory) + ";%PATH%\r\n";
}

std::optional<AutoexecEdit> WsReadAutoexec(std::string_view applicationDirectory) {
  std::optional<std::string> text = ReadCurrentAutoexec();
  if (!text) return std::nullopt;
  const size_t capacity = text->size() + kAutoexecRoom;
  text->resize(std::min(text->size(), text->find(kEndOfText)));
  if (!text->ends_with("\r\n")) *text += "\r\n";
  std::optional<std::string> updated = WsUpdateAutoexec(*text, applicationDirectory);
  if (!updated) return std::nullopt;
  return AutoexecEdit{std::move(*updated), capacity};
}

bool WsWriteAutoexec(std::string_view text) {
  DeleteFile(kOldAutoexecPath);
  RenameFile(kAutoexecPath, kOldAutoexecPath);
  return WriteText(kAutoexecPath, text);
}

std::optional<std::string> ReadCurrentAutoexec() {
  std::optional<std::string> text = ReadText(kAutoexecPath);
  if (!text || text->size() > kLargestAutoexec) return std::nullopt;
  return text;
}

std::string AutoexecSavePath(std::string_view name) {
  if (name.find(':') != std::string_view::npos) return std::string(name);
  return (name.starts_with('\\') ? "C:" : "C:\\") + std::string(name);
}

bool SaveAutoexecAs(std::string_view path, std::string_view text) {
  DeleteFile(path);
  return WriteText(path, text);
}

int WsWriteProfileSections(const InfImage& inf, std::string_view listSection, std::string_view file,
                           const InstallDirectories& directories) {
  std::string section;
  for (std::optional<InfLine> line = InfFindSection(inf, listSection); line;
       line = InfNextLine(*line)) {
    const std::optional<std::string> key = InfGetField(*line, 0);
    const std::string value = InfGetField(*line, 1).value_or("");
    if (!key) {
      section = value;
      continue;
    }
    if (section.empty()) continue;
    if (!file.empty() && StartsWithIgnoringCase(*key, "COMDLL")) {
      WsWriteComDll(file, value, *key, section);
      continue;
    }
    const std::optional<std::string> expanded = WsExpandPathMacros(value, directories);
    const std::string_view target = file.empty() ? kWinIni : file;
    if (!expanded || !WriteProfileString(section, *key, *expanded, target)) return 0;
  }
  return 1;
}

int WsWriteComDll(std::string_view file, std::string_view value, std::string_view key,
                  std::string_view section) {
  const std::optional<std::string> text = ReadText(file);
  if (!text) return 0;
  const std::string_view scanned = std::string_view(*text).substr(0, text->find(kEndOfText));
  switch (Decide(scanned, value, key, section)) {
    case ComDllDecision::kDone: return 1;
    case ComDllDecision::kSwitchToPessik:
      Overwrite(file, *text, "comdll=ondrel", "comdll=pessik");
      return 1;
    case ComDllDecision::kNone: break;
  }
  // The profile routines keep one line a key, so the new line goes in under a key of its own.
  const std::string placeholder = std::string("DEL ME DEL ME DEL ME").substr(0, key.size());
  if (!WriteProfileString(section, placeholder, value, file)) return 0;
  const std::optional<std::string> written = ReadText(file);
  return written && Overwrite(file, *written, placeholder, key) ? 1 : 0;
}

void WsWriteProfiles(const InfImage& inf, const InstallDirectories& directories) {
  WsWriteProfileSections(inf, "winini", "", directories);
  const std::optional<std::string> sqlIni = InfGetValue(inf, "data.sqlini");
  if (!sqlIni) return;
  const std::string file = WsExpandPathMacros(*sqlIni, directories).value_or(*sqlIni);
  // The INF names the file, so it too must lie where the INF may write.
  if (FileExists(file) && WsCheckDestination(directories, file) == kCopyDone)
    WsWriteProfileSections(inf, "sqlini", file, directories);
}

}  // namespace parlotte
