// The traversal of copy sections: the pre-scan, and the copy of one disk's lines.
#include "install/installer/copy_engine.h"

#include <utility>

#include "base/text.h"
#include "install/installer/destinations.h"
#include "platform/kernel/paths.h"
#include "platform/kernel/profile.h"

namespace parlotte {
namespace {

// Walks the INF's copy sections in two kinds of traversal that share one CopyEngine. The pre-scan
// follows "#section" references, adds sizes and disk ids to engine.totals, and ends early when a
// "checkrun" module is running. The copy passes from section to entry to list to line and takes
// only lines whose disk is engine.currentDisk, so it has to run once for each disk. Both record
// sections in engine.visited, so BeginTraversal must come before each new pass, or sections
// already seen are passed over. CopyResult codes travel up to WsCopySection, which reduces them to
// 1 or 0.
constexpr uint32_t kSpaceUnit = 2048;
constexpr int kFirstLetterDisk = 10;
constexpr int kLineEnds = 100;
constexpr std::string_view kCheckRun = "checkrun";
constexpr std::string_view kDisksSection = "disks";

// One line of a file list: disk:file, text, size, disk size, mode, new name, version.
struct FileLine {
  std::string source;
  std::string text;
  CopyMode mode = CopyMode::kReplace;
  std::string newName;
  bool checkVersion = false;
};

// Without a notification procedure every question is answered "go on".
int Notify(CopyEngine& engine, CopyNote note, int number, std::string_view text) {
  // kIgnore is not zero, so it also passes the kLine and kLineAhead tests, which stop or skip only
  // on 0.
  return engine.hooks.notify ? engine.hooks.notify(note, number, text) : kIgnore;
}

// A missing field reads as empty here. Where absence has a meaning of its own, as for fields 2 and
// 7, the code calls InfGetField itself.
std::string Field(InfLine line, int n) { return InfGetField(line, n).value_or(""); }

// The disk of a source, as a character with letters in lower case.
int DiskId(std::string_view source) {
  // A source without a prefix belongs to disk '1', so "A.TXT" gives '1' and "B:A.TXT" gives 'b'.
  return source.size() >= 2 && source[1] == ':' ? ToLower(source[0]) : '1';
}

// Letters carry on after the digits: '3' gives 3, 'a' gives 10 and 'b' gives 11.
int DiskIndex(int disk) { return IsDigit(char(disk)) ? disk - '0' : disk - 'a' + kFirstLetterDisk; }

// Stops at the first character that is not a digit, so "1200 KB" gives 1200, and an empty or
// missing field gives 0.
uint32_t Number(std::string_view text) {
  uint32_t number = 0;
  for (char c : text) {
    if (!IsDigit(c)) break;
    number = number * 10 + uint32_t(c - '0');
  }
  return number;
}

CopyMode ModeOf(std::string_view field) {
  if (EqualsIgnoringCase(field, "NOREPLACE")) return CopyMode::kNoReplace;
  if (EqualsIgnoringCase(field, "SAVE")) return CopyMode::kSave;
  if (EqualsIgnoringCase(field, "RENAME")) return CopyMode::kRename;
  if (EqualsIgnoringCase(field, "APPEND")) return CopyMode::kAppend;
  // An empty or unknown word means a plain replacement, so field 5 may be left out.
  return CopyMode::kReplace;
}

// The letters are compared exactly: "z:" is no macro and is looked up in [disks] instead.
DriveMacro MacroOf(char letter) {
  switch (letter) {
    case '0': return DriveMacro::kApplication;
    case 'Z': return DriveMacro::kDatabase;
    case 'Y': return DriveMacro::kThird;
    default: return DriveMacro::kNone;
  }
}

// True the first time a section is met in this traversal.
bool Visit(CopyEngine& engine, std::string_view section) {
  // The name is recorded before the section's lines are read, which also ends the recursion when
  // sections refer to each other. Upper case makes "Files" and "FILES" one section.
  return engine.visited.insert(ToUpper(section)).second;
}

std::string MacroDirectory(const CopyEngine& engine, DriveMacro macro) {
  switch (macro) {
    case DriveMacro::kApplication: return engine.directories.application;
    case DriveMacro::kDatabase: return engine.directories.database;
    case DriveMacro::kThird: return engine.directories.third;
    case DriveMacro::kNone: break;
  }
  return {};
}

// The directory that a destination's macro stands for, when it starts with one.
std::optional<std::string> MacroDirectoryOf(const CopyEngine& engine, std::string_view field) {
  if (field.size() < 2 || field[1] != ':') return std::nullopt;
  const DriveMacro macro = MacroOf(field[0]);
  if (macro == DriveMacro::kNone) return std::nullopt;
  return MacroDirectory(engine, macro);
}

// The directory of a disk from [disks]; one that is empty or starts with "." lies in the source.
std::optional<std::string> DiskDirectory(const CopyEngine& engine, char disk) {
  for (std::optional<InfLine> line = InfFindSection(engine.inf, kDisksSection); line;
       line = InfNextLine(*line)) {
    if (!EqualsIgnoringCase(InfGetField(*line, 0).value_or(""), std::string(1, disk))) continue;
    const std::string field = InfGetField(*line, 1).value_or("");
    std::string_view directory = field;
    if (!directory.empty() && directory[0] != '.') return std::string(directory);
    // Repeated prefixes go too: "././DISK1" becomes "DISK1".
    while (ConsumePrefix(directory, "./") || ConsumePrefix(directory, ".\\")) {
    }
    if (directory == ".") directory = {};
    const std::string& source = engine.directories.source;
    // The source may already be the disk's own directory, for instance after NextDiskDirectory
    // changed it. With source "D:\DIST\DISK1" and directory "DISK1", joining would give
    // "D:\DIST\DISK1\DISK1".
    if (directory.empty() || ToUpper(source).find(ToUpper(directory)) != std::string::npos)
      return source;
    return JoinPath(source, directory);
  }
  return std::nullopt;
}

std::vector<FileLine> ReadFileList(InfLine first) {
  std::vector<FileLine> lines;
  for (std::optional<InfLine> line = first; line; line = InfNextLine(*line)) {
    // Fields 3 and 4 are left out because only the pre-scan needs the sizes. Field 7 asks for the
    // version check by being present, whatever it holds.
    lines.push_back({Field(*line, 1), Field(*line, 2), ModeOf(Field(*line, 5)), Field(*line, 6),
                     InfGetField(*line, 7).has_value()});
  }
  return lines;
}

void AddFileLine(CopyEngine& engine, InfLine line, uint32_t& space) {
  const int disk = DiskId(Field(line, 1));
  CopyTotals& totals = engine.totals;
  // Ids compare as character codes, where lower-case letters come after digits. The totals start
  // at 9999 and -1, so the first line sets both ends of the range.
  totals.lowestDisk = std::min(totals.lowestDisk, disk);
  totals.highestDisk = std::max(totals.highestDisk, disk);
  const uint32_t size = Number(Field(line, 3));
  totals.bytesToCopy += size;
  // Each line is counted twice because CopyThroughTemporary writes it twice. The first write is
  // raw and moves the disk size, unless field 7 has the file expanded at once. Size 5000 with disk
  // size 3000 adds 8000, or 10000 with field 7.
  totals.bytesToCopy += InfGetField(line, 7) ? size : Number(Field(line, 4));
  // Rounded up for each file before adding: 5000 bytes take 3 units, or 6144.
  space += (size + kSpaceUnit - 1) / kSpaceUnit * kSpaceUnit;
  ++totals.fileCount;
}

// Where a source ends up once resolved: without a drive or root it lies in the source directory.
std::string SourcePath(const CopyEngine& engine, std::string_view field) {
  const std::string path = WsResolveCopyPath(engine, field);
  const bool absolute =
      (path.size() >= 2 && path[1] == ':') || path.starts_with('\\') || path.starts_with('/');
  return absolute ? path : JoinPath(engine.directories.source, path);
}

bool MakeDirectories(const std::string& directory) {
  if (directory.empty() || DirectoryExists(directory)) return true;
  const std::string parent(TrimEnd(DirectoryPart(TrimEnd(directory, "\\/")), "\\/"));
  // Parents are made first. The recursion ends at a bare drive such as "D:", at an empty parent,
  // or where a path is its own parent.
  if (parent != directory && !parent.empty() && !parent.ends_with(':') && !MakeDirectories(parent))
    return false;
  // A failed creation still counts as success if the directory is there by now.
  return CreateDirectory(directory) || DirectoryExists(directory);
}

// What DOS says of a directory that could not be made.
int DirectoryError(std::string_view directory) {
  const bool namesDrive = directory.size() >= 2 && directory[1] == ':';
  if (namesDrive && DriveLetters().find(ToUpper(directory[0])) == std::string::npos)
    return kCopyInvalidDrive;
  return kCopyPathNotFound;
}

// The directory of the next disk, when the source's directory ends in the previous disk's number
// and the file is there: "D:\DIST\DISK1\A.TXT" on disk 2 looks in "D:\DIST\DISK2".
std::optional<std::string> NextDiskDirectory(std::string_view sourcePath, int disk) {
  const std::string_view directory = TrimEnd(DirectoryPart(sourcePath), "\\/");
  size_t digits = directory.size();
  while (digits > 0 && IsDigit(directory[digits - 1])) --digits;
  if (digits == directory.size()) return std::nullopt;
  // Only the disk just before counts: "DISK1" serves disk 2 but not disk 3, and "DISK9" leads to
  // "DISK10" for disk 'a'. Once the path lies in "DISK2" the test fails for disk 2, and CopyLine
  // goes on to ask the user.
  if (LeadingInteger(directory.substr(digits)) != DiskIndex(disk) - 1) return std::nullopt;
  const std::string candidate =
      std::string(directory.substr(0, digits)) + std::to_string(DiskIndex(disk));
  for (const DirectoryEntry& entry : ListDirectory(candidate)) {
    if (MatchesWildcard(entry.name, FileNamePart(sourcePath))) return candidate;
  }
  return std::nullopt;
}

bool IsOnHardDisk(std::string_view path) {
  const std::optional<std::string> full = FullPath(path);
  // Letters from C on count as hard disks, A and B as floppies. A path that cannot be made full
  // counts as not on a hard disk.
  return full && ToUpper((*full)[0]) >= 'C';
}

// One attempt at a line: through the temporary directory, with the version check on the way.
int CopyThroughTemporary(CopyEngine& engine, const FileLine& line, const std::string& sourcePath,
                         const std::string& destination) {
  const std::string& temporary = engine.directories.temporary;
  // The version is read from the staged file, so a line with a check must be expanded in this
  // first step. Without a check the file is staged as it is and expanded on the way to the
  // destination.
  const CopyMode first = line.checkVersion ? CopyMode::kReplace : CopyMode::kRaw;
  int result = WsCopyFile(engine, sourcePath, temporary, first);
  const std::string staged = JoinPath(temporary, FileNamePart(sourcePath));
  if (result == kCopyDone && line.checkVersion) {
    for (const DirectoryEntry& entry : ListDirectory(temporary)) {
      // The source name may hold wildcards, so several staged files can match. One refusal cancels
      // the whole line before anything reaches the destination.
      if (!MatchesWildcard(entry.name, FileNamePart(sourcePath))) continue;
      if (!WsCheckFileVersion(engine, JoinPath(temporary, entry.name),
                              JoinPath(destination, entry.name)))
        result = kCopyCancelled;
    }
  }
  if (result == kCopyDone)
    result = WsCopyFile(engine, staged, destination, line.mode, line.newName);
  // Runs after failures as well, so that a retry does not find files staged by the attempt before.
  for (const DirectoryEntry& entry : ListDirectory(temporary)) {
    if (MatchesWildcard(entry.name, FileNamePart(sourcePath)))
      DeleteFile(JoinPath(temporary, entry.name));
  }
  return result;
}

}  // namespace

std::string WsResolveCopyPath(const CopyEngine& engine, std::string_view text) {
  if (text.size() < 2 || text[1] != ':') return std::string(text);
  const std::string_view rest = text.substr(2);
  std::optional<std::string> directory;
  if (const DriveMacro macro = MacroOf(text[0]); macro != DriveMacro::kNone) {
    directory = MacroDirectory(engine, macro);
  } else {
    directory = DiskDirectory(engine, text[0]);
  }
  // A letter that is neither a macro nor listed in [disks] is left as a real drive, so "C:\APP"
  // comes back unchanged.
  if (!directory) return std::string(text);
  if (rest.empty()) return *directory;
  // The directory loses its own trailing separator first: "0:\SUB" with "C:\APP\" gives
  // "C:\APP\SUB".
  if (rest[0] == '\\' || rest[0] == '/')
    return std::string(TrimEnd(*directory, "\\/")) + std::string(rest);
  return JoinPath(*directory, rest);
}

int WsPrescanSection(CopyEngine& engine, std::string_view section) {
  const std::optional<InfLine> first = InfFindSection(engine.inf, section);
  // A section that is missing or already visited is no failure; it adds nothing to the totals.
  if (!first || !Visit(engine, section)) return 1;
  uint32_t space = 0;
  for (std::optional<InfLine> line = first; line; line = InfNextLine(*line)) {
    // Lines with a key are settings, not files, and only "checkrun" matters here. Its modules are
    // read from field 1 until a field is absent, and empty ones are passed over.
    if (const std::optional<std::string> key = InfGetField(*line, 0)) {
      if (!EqualsIgnoringCase(*key, kCheckRun)) continue;
      for (int n = 1; std::optional<std::string> module = InfGetField(*line, n); ++n) {
        if (!module->empty() && WsCheckModuleInUse(engine, *module)) return 0;
      }
      continue;
    }
    const std::string source = Field(*line, 1);
    if (source.starts_with('#')) {
      const std::string destination = Field(*line, 2);
      // The space of a referenced section belongs to the macro of the line that names it. This
      // section adds its own space only after the loop, so its macro must be put back after the
      // nested call, even when that returns 0.
      const DriveMacro outer = engine.prescanMacro;
      engine.prescanMacro = destination.size() >= 2 && destination[1] == ':'
                                ? MacroOf(destination[0])
                                : DriveMacro::kNone;
      const int result = WsPrescanSection(engine, std::string_view(source).substr(1));
      engine.prescanMacro = outer;
      if (result == 0) return 0;
    } else {
      AddFileLine(engine, *line, space);
    }
  }
  // kNone has the value 3, which lies past the end of the three-element array. Space without a
  // macro is not booked, though its bytes still count in bytesToCopy.
  if (engine.prescanMacro != DriveMacro::kNone)
    engine.totals.space[size_t(engine.prescanMacro)] += space;
  return 1;
}

int WsCopySection(CopyEngine& engine, std::string_view section) {
  const std::optional<InfLine> first = InfFindSection(engine.inf, section);
  if (!first || !Visit(engine, section)) return 1;
  for (std::optional<InfLine> line = first; line; line = InfNextLine(*line)) {
    if (InfGetField(*line, 0)) continue;
    const std::string source = Field(*line, 1);
    const std::optional<std::string> destination = InfGetField(*line, 2);
    // Without field 2 a line can only refer to another copy section, which is walked in turn; a
    // plain file with no destination is a failure. With field 2, a "#" name is a file list and
    // goes to WsCopyEntry.
    if (!destination) {
      if (!source.starts_with('#')) return 0;
      if (!WsCopySection(engine, std::string_view(source).substr(1))) return 0;
    } else if (WsCopyEntry(engine, source, *destination) != kCopyDone) {
      return 0;
    }
  }
  return 1;
}

namespace {

// The loop of one file line: copy, and on failure find the next disk, ask for it, or report.
int CopyLine(CopyEngine& engine, const FileLine& line, const std::string& destination) {
  const int disk = DiskId(line.source);
  for (;;) {
    // Resolved anew on each attempt, because the search for the next disk and the kDiskMissing
    // hook can both change directories.source.
    std::string sourcePath = SourcePath(engine, line.source);
    int result = kCopyNotFound;
    if (std::exchange(engine.installed, false) && IsOnHardDisk(sourcePath)) {
      // An installed copy of the INF asks for the first disk in drive A:.
      sourcePath = JoinPath("A:\\", FileNamePart(sourcePath));
    } else {
      result = CopyThroughTemporary(engine, line, sourcePath, destination);
    }
    if (result == kCopyDone || result == kCopyCancelled) return result;
    if (result == kCopyNotFound || result == kCopyPathNotFound) {
      if (std::optional<std::string> next = NextDiskDirectory(sourcePath, disk)) {
        engine.directories.source = *next;
        continue;
      }
      const std::string directory(TrimEnd(DirectoryPart(sourcePath), "\\"));
      const int answer = Notify(engine, CopyNote::kDiskMissing, disk, directory);
      if (answer == kStop) return result;
      // Ignoring the missing disk does not skip the line yet; it falls through to the error
      // question below.
      if (answer == kRetry) continue;
    }
    // Puts the real path back after the detour to A:\, so that the error names the file of the
    // line.
    sourcePath = SourcePath(engine, line.source);
    const std::string reported =
        result == kCopyWriteError ? JoinPath(destination, FileNamePart(sourcePath)) : sourcePath;
    const int answer = Notify(engine, CopyNote::kError, result, reported);
    if (answer == kStop) return result;
    // Ignoring counts as done, so the list goes on with its next line. A retry goes round the
    // loop.
    if (answer == kIgnore) return kCopyDone;
  }
}

// The name that field 6 gives must stay in the destination and fit the file system. The user
// hears of one that does not: nothing when the line is to be copied, kCopyDone when it is skipped,
// else the error that ends the list.
std::optional<int> RefuseNewName(CopyEngine& engine, const FileLine& line,
                                 const std::string& destination) {
  if (line.newName.empty()) return std::nullopt;
  for (;;) {
    const int refusal = WsCheckDestinationFile(engine.directories, destination, line.newName);
    if (refusal == kCopyDone) return std::nullopt;
    const int answer =
        Notify(engine, CopyNote::kError, refusal, JoinPath(destination, line.newName));
    if (answer == kStop) return refusal;
    if (answer == kIgnore) return kCopyDone;
  }
}

int CopyList(CopyEngine& engine, const std::vector<FileLine>& lines,
             const std::string& destination) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const FileLine& line = lines[i];
    if (DiskId(line.source) != engine.currentDisk) continue;
    const std::string_view source = line.source;
    // Without a colon find gives npos, and npos + 1 wraps to 0, which keeps the whole source.
    // "2:SUB\A.TXT" gives "A.TXT".
    const std::string_view name = FileNamePart(source.substr(source.find(':') + 1));
    if (name.starts_with('*')) continue;
    if (!Notify(engine, CopyNote::kLineAhead, int(i), line.source)) continue;
    if (!Notify(engine, CopyNote::kLine, 0, line.text)) return kCopyStoppedBeforeLine;
    // These modes take the destination's name from field 6, so without one there is nothing to
    // open.
    if ((line.mode == CopyMode::kRename || line.mode == CopyMode::kAppend) && line.newName.empty())
      return kCopyCannotOpen;
    // Comes before CopyLine so that no file is staged under a name that will be refused.
    if (const std::optional<int> refused = RefuseNewName(engine, line, destination)) {
      if (*refused != kCopyDone) return *refused;
      continue;
    }
    const int result = CopyLine(engine, line, destination);
    if (result != kCopyDone) return result;
    const std::string copied = JoinPath(destination, line.newName.empty() ? name : line.newName);
    // Marks the copied INF, not the one being read. An engine whose INF carries this mark starts
    // with the installed flag that CopyLine tests.
    if (EqualsIgnoringCase(name, kInfFileName))
      WriteProfileString("data", "installed", "1", copied);
    if (!Notify(engine, CopyNote::kLine, kLineEnds, line.text)) return kCopyAskedToStop;
  }
  return kCopyDone;
}

}  // namespace

int WsCopyEntry(CopyEngine& engine, std::string_view source, std::string_view destinationField) {
  if (source.empty() || destinationField.empty()) return kCopyDone;
  const std::string destination = WsResolveCopyPath(engine, destinationField);
  // Checked before MakeDirectories, so that a refused destination leaves no directories behind.
  // The answer to the error is not used: the entry ends here without a retry.
  if (const int refusal = WsCheckDestination(engine.directories, destination,
                                             MacroDirectoryOf(engine, destinationField))) {
    Notify(engine, CopyNote::kError, refusal, destination);
    return refusal;
  }
  if (!MakeDirectories(destination)) {
    const int error = DirectoryError(destination);
    Notify(engine, CopyNote::kError, error, destination);
    return error;
  }
  std::vector<FileLine> lines;
  if (source.starts_with('#')) {
    const std::optional<InfLine> first = InfFindSection(engine.inf, source.substr(1));
    // A list is copied once in a traversal, even if a later line names it with another
    // destination.
    if (!first || !Visit(engine, source.substr(1))) return kCopyDone;
    lines = ReadFileList(*first);
  } else {
    // Returns before kListStarts, so a single file of another disk causes no notification.
    if (DiskId(source) != engine.currentDisk) return kCopyDone;
    // The other members keep their defaults: replace, no new name, no version check.
    lines.push_back({std::string(source)});
  }
  Notify(engine, CopyNote::kListStarts, 0, {});
  const int result = CopyList(engine, lines, destination);
  // Sent for failures too, so each kListStarts has its kListEnds.
  Notify(engine, CopyNote::kListEnds, result, {});
  return result;
}

}  // namespace parlotte
