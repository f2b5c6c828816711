/*
 * Turns DOS paths into host paths and back, and keeps the current drive and a current directory
 * for each drive. Parse reduces a path to a drive letter and a list of names, using the shared
 * drive state for whatever the path leaves out. Spell writes that form as a DOS path, while
 * Resolve walks it through the host's directories name by name. The state belongs to one home
 * directory and starts afresh when the environment names another.
 */
#include "platform/kernel/paths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "base/code_page.h"
#include "base/text.h"

namespace parlotte {
namespace {

namespace fs = std::filesystem;

constexpr char kSystemDrive = 'C';
constexpr char kHostDrive = 'H';
constexpr std::string_view kSeparators = "\\/";

struct ParsedPath {
  char drive;
  std::vector<std::string> names;
};

struct Drives {
  fs::path home;
  char current = kSystemDrive;
  std::map<char, std::vector<std::string>> currentDirectories;
};

bool isHostDriveHidden = false;

// An empty variable counts as unset. With HOME unset too, the result is relative, and TheDrives
// makes it absolute.
fs::path ConfiguredHome() {
  const auto variable = [](const char* name) -> fs::path {
    const char* value = std::getenv(name);
    return value ? value : "";
  };
  if (fs::path home = variable("PARLOTTE_HOME"); !home.empty()) return home;
  if (fs::path data = variable("XDG_DATA_HOME"); !data.empty()) return data / "parlotte";
  return variable("HOME") / ".local/share/parlotte";
}

// A new home has new drives.
Drives& TheDrives() {
  static Drives drives;
  std::error_code ignored;
  // The environment is read at each call. The stored home starts empty, so the first call also
  // takes this branch, which puts the current drive back to C: and forgets all current
  // directories.
  if (fs::path home = fs::absolute(ConfiguredHome(), ignored); home != drives.home) {
    drives = Drives{home};
    fs::create_directories(home / "drive_c" / "WINDOWS", ignored);
  }
  return drives;
}

bool IsDirectory(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

std::optional<fs::path> DriveRoot(char letter) {
  // Tested before the folders, so H: is the host's root even if the home has a drive_h. Once
  // hidden, H: is an ordinary letter that needs such a folder. Lower-case letters are refused, so
  // callers convert first.
  if (letter == kHostDrive && !isHostDriveHidden) return "/";
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  const fs::path root = TheDrives().home / (std::string("drive_") + ToLower(letter));
  return IsDirectory(root) ? std::optional(root) : std::nullopt;
}

bool HasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

// Takes the drive from the front of a path and answers the directory that the rest starts from.
ParsedPath TakeStart(std::string_view& path) {
  Drives& drives = TheDrives();
  ParsedPath start{path.starts_with('/') ? kHostDrive : drives.current};
  // A host path such as "/:x" also has a colon in second place, so the slash is tested first.
  if (!path.starts_with('/') && HasDrive(path)) {
    start.drive = ToUpper(path.front());
    path.remove_prefix(2);
  }
  // Must follow the removal of the drive. "D:A.TXT" starts from the current directory of D:,
  // "D:\A.TXT" from its root. A drive without a stored directory gets an empty list, which is its
  // root.
  if (path.find_first_of(kSeparators) != 0) start.names = drives.currentDirectories[start.drive];
  return start;
}

std::optional<ParsedPath> Parse(std::string_view path) {
  // A host call would end the name at an embedded null character and reach another file.
  if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
  ParsedPath parsed = TakeStart(path);
  if (!DriveRoot(parsed.drive)) return std::nullopt;

  const std::string rest = ReplaceAll(path, "/", "\\");
  for (std::string_view name : Split(rest, '\\')) {
    if (name == "..") {
      // At the root ".." does nothing, so the names never climb above the drive. "C:\A\.\B\..\X"
      // keeps A, adds and drops B, and ends as C: with A and X. This works on the text alone,
      // without a look at the disk.
      if (!parsed.names.empty()) parsed.names.pop_back();
    } else if (!name.empty() && name != ".") {
      parsed.names.emplace_back(name);
    }
  }
  return parsed;
}

std::string Spell(const ParsedPath& path) {
  std::string text = {path.drive, ':', '\\'};
  for (const std::string& name : path.names) text = JoinPath(text, name);
  return text;
}

// The entry of a directory that a name means. Nothing if the name stands for several entries
// whose own letters the code page lacks, since a guess could overwrite the wrong file.
std::optional<fs::path> FindEntry(const fs::path& directory, std::string_view name) {
  std::error_code error;
  const fs::path exact = directory / AnsiToUtf8(name);
  // symlink_status does not follow links, so a link whose target is missing still counts as an
  // entry. An exact spelling wins over names that differ in case.
  if (fs::exists(fs::symlink_status(exact, error))) return exact;

  std::vector<fs::path> matches;
  for (fs::directory_iterator entry(directory, error), end; entry != end; entry.increment(error)) {
    if (EqualsIgnoringCase(Utf8ToAnsi(entry->path().filename().native()), name)) {
      matches.push_back(entry->path());
    }
  }
  // The name is new, or the directory cannot be read. The spelling is kept so that a file can be
  // created under it.
  if (matches.empty()) return exact;
  if (matches.size() > 1 && name.find('?') != std::string_view::npos) return std::nullopt;
  // Directory order is arbitrary, so the smallest name is taken to get the same file each time:
  // "data" finds "DATA" before "Data".
  return *std::min_element(matches.begin(), matches.end());
}

// Each name is looked up in the directory found so far, since every level may differ in case. Once
// a name is ambiguous, the result stays empty.
std::optional<fs::path> Resolve(const ParsedPath& path) {
  std::optional<fs::path> host = DriveRoot(path.drive);
  for (const std::string& name : path.names) {
    if (host) host = FindEntry(*host, name);
  }
  return host;
}

}  // namespace

std::string HomeDirectory() { return TheDrives().home; }

std::string DriveLetters() {
  std::string letters;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (DriveRoot(letter)) letters += letter;
  }
  return letters;
}

void HideHostDrive() { isHostDriveHidden = true; }

char GetCurrentDrive() { return TheDrives().current; }

bool SetCurrentDrive(char letter) {
  if (!DriveRoot(ToUpper(letter))) return false;
  TheDrives().current = ToUpper(letter);
  return true;
}

std::string GetCurrentDirectory() {
  Drives& drives = TheDrives();
  return Spell({drives.current, drives.currentDirectories[drives.current]});
}

bool SetCurrentDirectory(std::string_view path) {
  const std::optional<ParsedPath> parsed = Parse(path);
  // An unresolved path becomes the empty path, which is no directory. Nothing is changed until
  // this check has passed.
  if (!parsed || !IsDirectory(Resolve(*parsed).value_or(""))) return false;
  TheDrives().current = parsed->drive;
  TheDrives().currentDirectories[parsed->drive] = parsed->names;
  return true;
}

std::optional<std::string> FullPath(std::string_view path) {
  const std::optional<ParsedPath> parsed = Parse(path);
  return parsed ? std::optional(Spell(*parsed)) : std::nullopt;
}

std::optional<std::string> HostPath(std::string_view path) {
  const std::optional<ParsedPath> parsed = Parse(path);
  return parsed ? Resolve(*parsed) : std::nullopt;
}

// Both sides are made canonical, so a drive that is a link compares by its target. If drive_d
// links to the folder WORK inside drive_c, both hold WORK/a.txt, but D: has one more path element
// and wins with "D:\a.txt". At equal depth the earlier letter stays.
std::string DosPathOfHost(std::string_view hostPath) {
  std::error_code ignored;
  const fs::path host = fs::weakly_canonical(fs::path(hostPath), ignored);
  std::optional<ParsedPath> best;
  size_t bestDepth = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::optional<fs::path> root = letter == kHostDrive ? std::nullopt : DriveRoot(letter);
    if (!root) continue;
    const fs::path folder = fs::weakly_canonical(*root, ignored);
    const size_t depth = std::distance(folder.begin(), folder.end());
    // Compares whole path elements, so "drive_c" is not taken for the start of "drive_cc".
    const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), host.begin(), host.end());
    if (end != folder.end() || (best && depth <= bestDepth)) continue;
    best = ParsedPath{letter};
    bestDepth = depth;
    for (auto name = rest; name != host.end(); ++name) {
      if (!name->empty()) best->names.push_back(Utf8ToAnsi(name->native()));
    }
  }
  return best ? Spell(*best) : Utf8ToAnsi(hostPath);
}

// Together with FileNamePart this always makes up the whole path. "C:tax.dll" splits into "C:" and
// "tax.dll".
std::string_view DirectoryPart(std::string_view path) {
  const size_t separator = path.find_last_of(kSeparators);
  if (separator != std::string_view::npos) return path.substr(0, separator + 1);
  return path.substr(0, HasDrive(path) ? 2 : 0);
}

std::string_view FileNamePart(std::string_view path) {
  return path.substr(DirectoryPart(path).size());
}

std::string_view ExtensionPart(std::string_view path) {
  const std::string_view name = FileNamePart(path);
  // Without a dot rfind gives npos, which min cuts to the size, so the extension is empty.
  return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  // No separator is added after one that is there, nor after a bare "C:", where it would turn a
  // relative path into one from the root.
  if (!FileNamePart(directory).empty()) path += '\\';
  return path.append(name);
}

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
  if (pattern.ends_with(".*") && name.find('.') == std::string_view::npos) pattern.remove_suffix(2);

  // On a mismatch the latest star takes one more character.
  size_t afterStar = 0, starEnd = 0, p = 0;
  for (size_t n = 0; n < name.size();) {
    if (p < pattern.size() && pattern[p] == '*') {
      // At least 1 after any star, so 0 means that there is nothing to go back to.
      afterStar = ++p;
      starEnd = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || ToUpper(pattern[p]) == ToUpper(name[n]))) {
      ++p;
      ++n;
    } else if (afterStar != 0) {
      // For "ab1b" and "*b" the star first takes "a", then "ab" and "ab1" as later characters fail
      // to fit, until the last "b" matches.
      p = afterStar;
      n = ++starEnd;
    } else {
      return false;
    }
  }
  // What is left of the pattern may only be stars, which fit nothing at all.
  return TrimStart(pattern.substr(p), "*").empty();
}

}  // namespace parlotte
