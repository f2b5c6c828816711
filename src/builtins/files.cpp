/*
 * Gives applications numbered handles to FileStreams, which are kept in one table. Both ways of
 * opening decode the style bits into an OpenStyle, settle on a full path and pass it to Open,
 * which either just answers a question about the path, deletes the file, or stores a new stream.
 * Every other built-in looks its handle up again on each call and reports failure if there is no
 * such stream. VexFileOpenExt also leaves the path in a string of the caller's, from which a later
 * reopen takes it without a search.
 */
#include "builtins/files.h"

#include "base/flags.h"
#include "base/handle_table.h"
#include "base/text.h"
#include "builtins/binding.h"
#include "builtins/file_stream.h"
#include "platform/kernel/paths.h"

namespace parlotte {
namespace {

// Zero means no file: OpenStream returns it on failure, and Open tells success by comparing with
// it.
enum class FileHandle : uint16_t {};

constexpr size_t kMostOpenFiles = 20;
constexpr int kNoByte = -1;

// The OF_ constants: an access in the low four bits, and flags. Sharing is not enforced.
enum class Access { kRead, kWrite, kReadWrite, kAppend, kReadAppend };
enum class OpenFlag : uint32_t {
  kParse = 0x100,
  kDelete = 0x200,
  kCreate = 0x1000,
  kExist = 0x4000,
  kReopen = 0x8000,
  kBinary = 0x10000,
};

// Splits the application's bits: 0x1002 is kReadWrite in the low four bits, with the flag kCreate.
struct OpenStyle {
  static constexpr uint32_t kAccessMask = 0x0F;

  explicit OpenStyle(uint32_t bits)
      : access(static_cast<Access>(bits & kAccessMask)), flags(Flags<OpenFlag>::FromBits(bits)) {}

  // Write access creates a file even without the flag. Append access does not, so without kCreate
  // the file has to exist.
  bool creates() const { return access == Access::kWrite || flags.Has(OpenFlag::kCreate); }
  bool appends() const { return access == Access::kAppend || access == Access::kReadAppend; }

  Access access;
  Flags<OpenFlag> flags;
};

// The record in which VexFileOpenExt remembers a file: its own used length, and the full path.
constexpr size_t kOpenRecordSize = 136;
// The first byte holds the used length, and the path starts here.
constexpr size_t kOpenRecordPath = 8;

HandleTable<FileHandle, FileStream>& Streams() {
  static HandleTable<FileHandle, FileStream> streams;
  return streams;
}

File::Access HostAccess(Access access) {
  if (access == Access::kRead) return File::Access::kRead;
  if (access == Access::kWrite || access == Access::kAppend) return File::Access::kWrite;
  return File::Access::kReadWrite;
}

FileHandle OpenStream(const std::string& path, OpenStyle style) {
  // The mask lets through values up to 15, of which only 0 to 4 are named. Both checks come before
  // the file is touched, because creating one has effects that a later refusal could not undo.
  if (style.access > Access::kReadAppend || Streams().size() >= kMostOpenFiles) return {};
  const File::Access access = HostAccess(style.access);
  std::optional<File> file =
      style.creates() ? File::Create(path, access) : File::Open(path, access);
  if (!file) return {};
  // Makes Tell report the end from the start. Writes do not depend on this, since an appending
  // stream seeks to the end before each one.
  if (style.appends()) file->Seek(0, File::Origin::kEnd);
  return Streams().Emplace(std::move(*file),
                           FileStream::Mode{!style.flags.Has(OpenFlag::kBinary), style.appends()});
}

std::optional<std::string> Locate(std::string_view name, OpenStyle style) {
  // A file to be created, or a name that is only parsed, need not exist, so its path is worked out
  // and not searched for. Deleting and testing for existence do search, unless the style also
  // creates or parses.
  const bool mustExist = !style.creates() && !style.flags.Has(OpenFlag::kParse);
  return mustExist ? SearchFile(Trim(name)) : FullPath(Trim(name));
}

bool Open(FileHandle& handle, const std::optional<std::string>& path, OpenStyle style) {
  // The order decides between combined flags: parsing wins over deleting, and deleting over
  // testing. Parsing clears the handle, while the other two leave it as it was.
  if (style.flags.Has(OpenFlag::kParse)) {
    handle = {};
    return path.has_value();
  }
  if (style.flags.Has(OpenFlag::kDelete)) return path && DeleteFile(*path);
  if (style.flags.Has(OpenFlag::kExist)) return path && FileExists(*path);
  handle = path ? OpenStream(*path, style) : FileHandle{};
  return handle != FileHandle{};
}

// A path that does not fit is left out, so that a reopen fails and cannot reach another file.
StringRef MakeOpenRecord(std::string_view path) {
  // One byte short of the record size, as the string's terminator makes up the last. The longest
  // path that fits has 127 characters.
  std::string record(kOpenRecordSize - 1, '\0');
  if (kOpenRecordPath + path.size() <= record.size()) {
    // Counts the header, the path and its terminator: a path of 8 characters gives 8 + 8 + 1 = 17.
    record.front() = static_cast<char>(kOpenRecordPath + path.size() + 1);
    record.replace(kOpenRecordPath, path.size(), path);
  }
  return StringRef(record);
}

std::optional<std::string> PathInOpenRecord(const StringRef& record) {
  // The string comes from the application and may be any text, so its length is checked before the
  // path is read from offset 8.
  if (record.contents().size() + 1 < kOpenRecordSize) return std::nullopt;
  const std::string_view path = AsBytes(record.contents()).Text(kOpenRecordPath);
  return kOpenRecordPath + path.size() < kOpenRecordSize ? FullPath(path) : std::nullopt;
}

bool VexFileOpen(FileHandle& handle, std::string_view name, uint32_t styleBits) {
  const OpenStyle style(styleBits);
  // A reopen is refused here because this call has no record to take the path from.
  return !style.flags.Has(OpenFlag::kReopen) && Open(handle, Locate(name, style), style);
}

bool VexFileOpenExt(FileHandle& handle, std::string_view name, uint32_t styleBits,
                    StringRef& record) {
  const OpenStyle style(styleBits);
  // A reopen ignores the name and leaves the record unchanged.
  if (style.flags.Has(OpenFlag::kReopen)) return Open(handle, PathInOpenRecord(record), style);
  const std::optional<std::string> path = Locate(name, style);
  // The record is written before the file is opened, so the caller has it even if opening fails.
  record = MakeOpenRecord(path.value_or(""));
  return Open(handle, path, style);
}

// The caller's handle is cleared whether or not a stream was found, so it cannot be used for a
// second close.
bool VexFileClose(FileHandle& handle) { return Streams().Remove(std::exchange(handle, {})); }

size_t VexFileRead(FileHandle handle, StringRef& bytes, int count) {
  FileStream* stream = Streams().Find(handle);
  if (!stream || count < 0) return 0;
  // Fewer bytes than asked for means that the data ran out. On an unknown handle or a negative
  // count the caller's string is not touched.
  bytes = StringRef(stream->Read(count));
  return bytes.contents().size();
}

// A count beyond the string's end writes its terminator too.
size_t VexFileWrite(FileHandle handle, const StringRef& string, int count) {
  FileStream* stream = Streams().Find(handle);
  if (!stream || count < 0) return 0;
  // The substring stops at the end of the bytes, so "abc" with a count of 10 writes 4 bytes and
  // returns 4.
  const std::string_view bytes = string.bytes().Chars().substr(0, count);
  return stream->Write(bytes) ? bytes.size() : 0;
}

bool VexFileGetStr(FileHandle handle, StringRef& line, int size) {
  FileStream* stream = Streams().Find(handle);
  if (!stream || size <= 0) return false;
  // The size includes a terminator: 80 allows 79 characters. At the end of the file the caller's
  // line becomes empty and the result is false.
  const std::optional<std::string> text = stream->ReadLine(size - 1);
  line = StringRef(text.value_or(""));
  return text.has_value();
}

bool VexFilePutStr(FileHandle handle, std::string_view line) {
  FileStream* stream = Streams().Find(handle);
  return stream && stream->WriteLine(line);
}

int VexFileGetChar(FileHandle handle) {
  FileStream* stream = Streams().Find(handle);
  const std::optional<uint8_t> byte = stream ? stream->GetByte() : std::nullopt;
  // Bytes are unsigned, so 0xFF comes back as 255 and stays distinct from the -1 for no byte.
  return byte ? *byte : kNoByte;
}

int VexFilePutChar(FileHandle handle, uint8_t byte) {
  FileStream* stream = Streams().Find(handle);
  return stream && stream->PutByte(byte) ? byte : kNoByte;
}

bool VexFileGetC(FileHandle handle, int& code) {
  const int byte = VexFileGetChar(handle);
  // At the end of the file the caller's variable keeps its value.
  if (byte != kNoByte) code = byte;
  return byte != kNoByte;
}

bool VexFilePutC(FileHandle handle, uint8_t code) {
  return VexFilePutChar(handle, code) != kNoByte;
}

// The FILE_Seek constants are in the order of File::Origin.
bool VexFileSeek(FileHandle handle, int offset, File::Origin origin) {
  FileStream* stream = Streams().Find(handle);
  // The origin is a number from the application, so it may lie outside the enumeration and is
  // checked before use.
  return stream && origin >= File::Origin::kBegin && origin <= File::Origin::kEnd &&
         stream->Seek(offset, origin);
}

int64_t VexFileTell(FileHandle handle) {
  FileStream* stream = Streams().Find(handle);
  return stream ? stream->Tell() : -1;
}

}  // namespace

void FileCloseAll() {
  for (FileHandle handle : Streams().Handles()) Streams().Remove(handle);
}

BuiltinFamily FileBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexFileTell),    PARLOTTE_BUILTIN(VexFileClose),
      PARLOTTE_BUILTIN(VexFileOpen),    PARLOTTE_BUILTIN(VexFileGetChar),
      PARLOTTE_BUILTIN(VexFileGetStr),  PARLOTTE_BUILTIN(VexFilePutChar),
      PARLOTTE_BUILTIN(VexFilePutStr),  PARLOTTE_BUILTIN(VexFileRead),
      PARLOTTE_BUILTIN(VexFileSeek),    PARLOTTE_BUILTIN(VexFileWrite),
      PARLOTTE_BUILTIN(VexFileOpenExt), PARLOTTE_BUILTIN(VexFileGetC),
      PARLOTTE_BUILTIN(VexFilePutC),
  };
}

}  // namespace parlotte
