// Copying the files that fit one pattern, and the checks made before a file is replaced.
#include <cstring>
#include <functional>

#include "base/text.h"
#include "install/installer/copy_engine.h"
#include "install/installer/destinations.h"
#include "platform/kernel/paths.h"
#include "platform/kernel/programs.h"

namespace parlotte {
namespace {

// Copies the files of one directory that fit a pattern, and answers the questions that come before
// a replacement. For each match WsCopyFile settles the name, has it checked, lets Choose deal with
// an existing file and hands the pair to CopyOne. CopyOne opens both ends, and CopyBytes moves the
// data in pieces, adding to engine.totals.bytesCopied and running the progress and message hooks
// between them. The version check stands apart: WsCopyFile does not call it, so a caller that
// wants it must run it before copying to the destination.
constexpr size_t kCopyPiece = 12288;
constexpr uint32_t kKilobyte = 1024;
constexpr uint32_t kFixedVersionSignature = 0xFEEF04BD;
constexpr size_t kFileVersionOffset = 8;  // After the signature and the structure's version.
constexpr size_t kVersionKeyReach = 64;   // The key's padding and the value's header.
constexpr std::string_view kVersionKey = "VS_VERSION_INFO";
// Split in two because E is a hexadecimal digit: in one literal the escape would run on into it.
constexpr std::string_view kProgramMagic =
    "\x7F"
    "ELF";

// With skip set the existing file stays, and WsCopyFile goes on to the next match without an
// error.
struct Destination {
  std::string path;
  bool skip = false;
};

bool IsNamedByField(CopyMode mode) {
  return mode == CopyMode::kRename || mode == CopyMode::kAppend;
}

// NOREPLACE leaves a file alone; SAVE asks, and keeps the old file as NAME.OLD.
Destination Choose(CopyEngine& engine, std::string path, CopyMode mode) {
  const bool exists = FileExists(path);
  if (!exists || (mode != CopyMode::kNoReplace && mode != CopyMode::kSave)) return {path};
  if (mode == CopyMode::kNoReplace) return {path, true};
  if (!engine.hooks.confirmReplace(ToUpper(FileNamePart(path)))) return {path, true};
  const std::string_view extension = ExtensionPart(path);
  const std::string backup = path.substr(0, path.size() - extension.size()) + ".OLD";
  // The backup of an earlier run goes first, to free the name: "APP.INI" becomes "APP.OLD".
  DeleteFile(backup);
  RenameFile(path, backup);
  return {path};
}

std::optional<File> OpenDestination(const std::string& path, CopyMode mode) {
  if (mode != CopyMode::kAppend) return File::Create(path);
  std::optional<File> file = File::Open(path, File::Access::kWrite);
  // APPEND writes into the present file, so it must start at the end, or it would overwrite the
  // beginning.
  if (file && !file->Seek(0, File::Origin::kEnd)) return std::nullopt;
  return file;
}

using Reader = std::function<int(Bytes buffer)>;

int CopyBytes(CopyEngine& engine, const Reader& read, File& destination) {
  ByteVector buffer(kCopyPiece);
  for (;;) {
    const int count = read(buffer);
    // A negative count is the reader's error. One above the buffer's size is refused too, since
    // First would reach past the buffer.
    if (count < 0 || size_t(count) > kCopyPiece) return kCopyReadError;
    if (count == 0) return kCopyDone;
    if (!destination.Write(ConstBytes(buffer).First(size_t(count)))) return kCopyWriteError;
    engine.totals.bytesCopied += uint32_t(count);
    // Rounded up, so 1025 bytes show as 2 KB.
    if (engine.hooks.showProgress)
      engine.hooks.showProgress((engine.totals.bytesCopied + kKilobyte - 1) / kKilobyte);
    // Asked after each piece, so a quit takes effect within 12288 bytes.
    if (engine.hooks.pumpMessages && !engine.hooks.pumpMessages()) return kCopyCancelled;
  }
}

// A program that was copied must stay one, which on this machine takes the right to run it.
void KeepProgramsRunnable(const std::string& path) {
  std::optional<File> file = File::Open(path);
  std::array<uint8_t, kProgramMagic.size()> start{};
  // A file shorter than the four magic bytes is not a program and keeps its rights.
  if (!file || file->Read(Bytes(start)) != start.size()) return;
  file.reset();
  if (std::memcmp(start.data(), kProgramMagic.data(), start.size()) == 0) SetExecutable(path);
}

// The raw copy reads the file as it is; the others expand it when it is compressed.
int CopyOne(CopyEngine& engine, const std::string& sourcePath, const std::string& destinationPath,
            CopyMode mode) {
  std::optional<File> raw;
  LzHandle handle = kLzBadHandle;
  if (mode == CopyMode::kRaw) {
    raw = File::Open(sourcePath);
  } else {
    handle = LzOpen(engine.files, sourcePath);
  }
  // From here on both ways of reading share one pointer, and null stands for a failed open in
  // either.
  File* source = raw ? &*raw : engine.files.FileOf(handle);
  if (!source) return kCopyCannotOpen;
  const Reader read = [&](Bytes buffer) {
    if (!raw) return LzRead(engine.files, handle, buffer);
    const std::optional<size_t> count = raw->Read(buffer);
    return count ? int(*count) : -1;
  };
  std::optional<File> destination = OpenDestination(destinationPath, mode);
  const int result = destination ? CopyBytes(engine, read, *destination) : kCopyCannotOpen;
  // Must come before LzClose, because for an expanded file the source belongs to engine.files.
  if (result == kCopyDone) destination->SetModified(source->Modified());
  if (!raw) LzClose(engine.files, handle);
  // Closed first, since the file is then opened again by name or deleted.
  destination.reset();
  if (result == kCopyDone) KeepProgramsRunnable(destinationPath);
  // A file that was appended to is the user's own: it is not thrown away.
  if (result != kCopyDone && mode != CopyMode::kAppend) DeleteFile(destinationPath);
  return result;
}

// Gives the offset just after the key. The one-byte form is tried first, then the form with a zero
// byte after each character, as in UTF-16 little-endian.
std::optional<size_t> FindVersionKey(std::string_view bytes) {
  const size_t ansi = bytes.find(kVersionKey);
  if (ansi != std::string_view::npos) return ansi + kVersionKey.size();
  std::string wide;
  for (char c : kVersionKey) wide += {c, '\0'};
  const size_t unicode = bytes.find(wide);
  if (unicode != std::string_view::npos) return unicode + wide.size();
  return std::nullopt;
}

}  // namespace

std::optional<FileVersion> ReadFileVersion(std::string_view path) {
  const std::optional<ByteVector> file = ReadFile(path);
  if (!file) return std::nullopt;
  const ConstBytes bytes(*file);
  const std::optional<size_t> key = FindVersionKey(bytes.Chars());
  if (!key) return std::nullopt;
  // The signature is sought byte by byte, as its distance from the key is not fixed. Twelve bytes
  // must remain: the signature, the four that are passed over and the version.
  for (size_t at = *key; at < *key + kVersionKeyReach; ++at) {
    if (!bytes.Holds(at, kFileVersionOffset + 4)) return std::nullopt;
    if (bytes.U32(at) != kFixedVersionSignature) continue;
    const uint32_t version = bytes.U32(at + kFileVersionOffset);
    // The high half is major and the low half minor: 0x0003000A is 3.10.
    return FileVersion{int(version >> 16), int(version & 0xFFFF)};
  }
  return std::nullopt;
}

int WsCopyFile(CopyEngine& engine, std::string_view pattern, std::string_view destinationDirectory,
               CopyMode mode, std::string_view newName) {
  std::string directory(DirectoryPart(pattern));
  if (directory.empty()) directory = GetCurrentDirectory();
  if (!DirectoryExists(directory)) return kCopyPathNotFound;
  bool found = false;
  for (const DirectoryEntry& entry : ListDirectory(directory)) {
    if (entry.status.isDirectory || !MatchesWildcard(entry.name, FileNamePart(pattern))) continue;
    // Set before the choice, so a file left alone by NOREPLACE or SAVE still counts as found, and
    // the result is kCopyDone.
    found = true;
    const std::string name = IsNamedByField(mode) ? std::string(newName) : entry.name;
    // A file on the disk may bear a name that means a path here.
    if (const int refusal =
            WsCheckDestinationFile(engine.directories, destinationDirectory, name)) {
      // CopyLine takes kCopyPathNotFound for a missing disk and would ask for one. The refusal
      // concerns the name, so it is passed on as access denied.
      return refusal == kCopyPathNotFound ? kCopyAccessDenied : refusal;
    }
    const Destination destination = Choose(engine, JoinPath(destinationDirectory, name), mode);
    if (destination.skip) continue;
    const int result = CopyOne(engine, JoinPath(directory, entry.name), destination.path, mode);
    // The first failure ends the pattern; files copied before it stay.
    if (result != kCopyDone) return result;
  }
  return found ? kCopyDone : kCopyNotFound;
}

int WsCheckFileVersion(CopyEngine& engine, std::string_view newFile,
                       std::string_view existingFile) {
  const std::optional<FileVersion> incoming = ReadFileVersion(newFile);
  const std::optional<FileVersion> existing = ReadFileVersion(existingFile);
  // Without a version on both sides there is nothing to compare, and the copy goes ahead. That
  // includes a destination that does not exist yet.
  if (!incoming || !existing) return 1;
  // Minor counts only when major is equal: 3.10 is newer than 3.9, and 2.50 is older than 3.0.
  // Equal versions are copied without a question.
  const bool existingIsNewer = existing->major != incoming->major
                                   ? existing->major > incoming->major
                                   : existing->minor > incoming->minor;
  if (!existingIsNewer) return 1;
  const VersionWarning warning{incoming->major, incoming->minor,
                               std::string(FileNamePart(existingFile)), existing->major,
                               existing->minor};
  // Without a hook the newer file is kept, which CopyThroughTemporary turns into kCopyCancelled.
  return engine.hooks.confirmOlderVersion && engine.hooks.confirmOlderVersion(warning) ? 1 : 0;
}

int WsCheckModuleInUse(CopyEngine& engine, std::string_view module) {
  const std::optional<std::string> file = FindRunningProgram(module);
  if (!file) return 0;
  if (engine.hooks.reportModuleInUse) engine.hooks.reportModuleInUse(FileNamePart(*file));
  // Stays set after the pre-scan has returned its bare 0, so the cause can still be read from the
  // engine.
  engine.moduleInUse = true;
  return 1;
}

}  // namespace parlotte
