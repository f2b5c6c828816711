/*
 * Gives compressed and plain files one set of calls. LzInit reads the header and either stores the
 * file in a map of plain handles or builds an SzddState in one of the expansion slots; LzRead,
 * LzClose and FileOf tell the two apart by the range of the handle. Reading by handle expands
 * small pieces on demand, while LzExpandFile runs through a whole file in larger ones. Both paths
 * feed an SzddDecoder from a FileSource and hold the result against the length in the header.
 */
#include "install/szdd/lz_files.h"

#include <vector>

#include "install/szdd/szdd.h"

namespace parlotte {
namespace {

constexpr size_t kInputPiece = 1024;
constexpr size_t kOutputPiece = 1024;
// Any output piece must hold at least kSzddLongestPair bytes, or the decoder would produce nothing
// and its empty piece would look like the end of the data.
constexpr size_t kWholeFilePiece = 32768;
constexpr LzHandle kLastPlainHandle = kLzFirstExpansionHandle - 1;

// Compressed bytes read from a file a buffer at a time.
class FileSource : public SzddSource {
 public:
  FileSource(File& file, size_t bufferSize) : file_(file), buffer_(bufferSize) {}

  int NextByte() override {
    // Once the buffer is used up, a further call reads the file again, so at the end of the data
    // kEnd is simply returned anew.
    if (next_ == end_ && !Refill()) return failed_ ? kError : kEnd;
    return buffer_[next_++];
  }

 private:
  bool Refill() {
    const std::optional<size_t> read = file_.Read(buffer_);
    // An empty read and a failed one both leave the buffer empty; this flag lets NextByte tell the
    // end from an error.
    failed_ = !read;
    next_ = 0;
    end_ = read.value_or(0);
    return end_ > 0;
  }

  File& file_;
  ByteVector buffer_;
  size_t next_ = 0;
  size_t end_ = 0;
  bool failed_ = false;
};

// Nothing comes back both for a failed read and for a file without a header, so readFailed
// separates them. A file of 5 bytes is read without failure and is merely not compressed. After a
// full header the file stands at byte 14, where the compressed data begins.
std::optional<uint32_t> ReadHeaderAtStart(File& file, bool& readFailed) {
  std::array<uint8_t, kSzddHeaderSize> header{};
  const std::optional<size_t> read = file.Seek(0) ? file.Read(header) : std::nullopt;
  readFailed = !read;
  return read && *read == header.size() ? ReadSzddHeader(header) : std::nullopt;
}

int32_t CopyPlainly(File& source, File& destination) {
  // Reading the header has moved the position, and those bytes belong to a plain file's content.
  if (!source.Seek(0)) return kLzPlainCannotRewind;
  ByteVector buffer(kWholeFilePiece);
  int64_t written = 0;
  for (;;) {
    const std::optional<size_t> read = source.Read(buffer);
    if (!read) return kLzPlainReadFailed;
    if (*read == 0) return int32_t(written);
    if (!destination.Write(ConstBytes(buffer).First(*read))) return kLzPlainShortWrite;
    written += int64_t(*read);
  }
}

// The data must give exactly the length that the header promises: more or less is a damaged file.
int32_t ExpandWhole(File& source, File& destination, uint32_t expandedLength) {
  // Relies on the caller having just read the header, so that the first byte fetched is the first
  // flag byte.
  FileSource input(source, kWholeFilePiece);
  SzddDecoder decoder;
  ByteVector output(kWholeFilePiece);
  int64_t written = 0;
  for (;;) {
    const SzddDecoder::Piece piece = decoder.Decode(input, output);
    // Tested before writing, so that a piece that passes the promised length never reaches the
    // destination.
    if (piece.damaged || written + int64_t(piece.size) > int64_t(expandedLength))
      return kLzBadDataRead;
    if (piece.size == 0) return written == expandedLength ? int32_t(written) : kLzBadDataRead;
    if (!destination.Write(ConstBytes(output).First(piece.size))) return kLzWriteFailed;
    written += int64_t(piece.size);
  }
}

}  // namespace

// One open compressed file: its decoder and the piece of expanded bytes being handed out.
struct SzddState {
  // The input keeps a reference to the file member, so the file must be declared before it and the
  // state must not move afterwards; the slots therefore hold it by pointer.
  explicit SzddState(File opened) : file(std::move(opened)), input(file, kInputPiece) {}

  // The next piece, at the read position 0; false for damaged data, which includes data that
  // goes on past the expanded length of the header or ends before it.
  bool DecodePiece() {
    // Counts the piece just used up before the next one replaces it. With a header length of 5 and
    // five bytes of data, the first call leaves position 0 and 5 bytes ready, the second position
    // 5 and none, which is a proper end; a header length of 6 would make the second call fail.
    streamPosition += bytesReady;
    readPosition = 0;
    const SzddDecoder::Piece piece = decoder.Decode(input, output);
    bytesReady = piece.size;
    if (piece.damaged || uint64_t(streamPosition) + bytesReady > expandedLength) return false;
    return bytesReady > 0 || streamPosition == expandedLength;
  }

  File file;
  uint32_t expandedLength = 0;
  int64_t fileSize = 0;
  FileSource input;
  SzddDecoder decoder;
  std::array<uint8_t, kOutputPiece> output{};
  uint32_t streamPosition = 0;
  size_t readPosition = 0;
  size_t bytesReady = 0;
};

LzFiles::LzFiles() = default;
LzFiles::~LzFiles() = default;

File* LzFiles::FileOf(LzHandle handle) {
  if (SzddState* state = Expansion(handle)) return &state->file;
  const auto plain = plain_.find(handle);
  return plain == plain_.end() ? nullptr : &plain->second;
}

LzHandle LzFiles::AddPlain(File file) {
  for (LzHandle tried = 0; tried < kLastPlainHandle; ++tried) {
    const LzHandle handle = nextPlain_;
    // Handles go round from 1 to 1023 and back to 1, so 0 is never given out and a closed number
    // is not reused at once.
    nextPlain_ = handle == kLastPlainHandle ? 1 : handle + 1;
    if (plain_.try_emplace(handle, std::move(file)).second) return handle;  // Moves only then.
  }
  return kLzBadHandle;
}

// Handle 1027 means slot 3. Plain handles, bad handles and free slots all give null.
SzddState* LzFiles::Expansion(LzHandle handle) {
  const int slot = handle - kLzFirstExpansionHandle;
  return slot >= 0 && slot < kLzExpansionSlots ? slots_[slot].get() : nullptr;
}

LzHandle LzOpen(LzFiles& files, std::string_view path, LzStyle style) {
  std::optional<File> file;
  if (style == LzStyle::kCreate) {
    file = File::Create(path);
  } else {
    const File::Access access = style == LzStyle::kRead    ? File::Access::kRead
                                : style == LzStyle::kWrite ? File::Access::kWrite
                                                           : File::Access::kReadWrite;
    file = File::Open(path, access);
  }
  if (!file) return kLzBadHandle;
  return style == LzStyle::kRead ? LzInit(files, std::move(*file))
                                 : files.AddPlain(std::move(*file));
}

LzHandle LzInit(LzFiles& files, File file) {
  bool readFailed = false;
  const std::optional<uint32_t> length = ReadHeaderAtStart(file, readFailed);
  // A failed read condemns a file only if it is long enough to have a header; a shorter one cannot
  // be compressed and goes on as plain.
  if (readFailed && file.Size() >= int64_t(kSzddHeaderSize)) return kLzBadHandle;
  if (!length) return file.Seek(0) ? files.AddPlain(std::move(file)) : kLzBadHandle;

  int slot = files.lastSlot_;
  // The search begins behind the slot used last and wraps around. As lastSlot_ starts at 15, the
  // first file gets slot 0.
  for (int tried = 0;; ++tried) {
    if (tried == kLzExpansionSlots) return kLzBadHandle;
    slot = (slot + 1) % kLzExpansionSlots;
    if (!files.slots_[slot]) break;
  }
  auto state = std::make_unique<SzddState>(std::move(file));
  state->expandedLength = *length;
  state->fileSize = state->file.Size();
  state->bytesReady = 0;
  // Decoding the first piece now makes a file damaged at its beginning fail on opening. The slot
  // is filled only afterwards, so a failure leaves it free.
  if (!state->DecodePiece()) return kLzBadHandle;
  files.slots_[slot] = std::move(state);
  files.lastSlot_ = slot;
  return kLzFirstExpansionHandle + slot;
}

int LzRead(LzFiles& files, LzHandle handle, Bytes buffer) {
  SzddState* state = files.Expansion(handle);
  if (!state) {
    File* file = files.FileOf(handle);
    const std::optional<size_t> read = file ? file->Read(buffer) : std::nullopt;
    return read ? int(*read) : -1;
  }
  size_t copied = 0;
  while (copied < buffer.size()) {
    if (state->readPosition == state->bytesReady) {
      // Damage met midway gives -1 even when part of the buffer has already been filled.
      if (!state->DecodePiece()) return -1;
      if (state->bytesReady == 0) break;
    }
    buffer.SetU8(copied++, state->output[state->readPosition++]);
  }
  return int(copied);
}

void LzClose(LzFiles& files, LzHandle handle) {
  if (files.Expansion(handle)) {
    files.slots_[handle - kLzFirstExpansionHandle].reset();
  } else {
    files.plain_.erase(handle);
  }
}

// Begins at the start of the file, whatever has been read through the handle before.
int32_t LzCopyHandles(LzFiles& files, LzHandle source, File& destination) {
  File* file = files.FileOf(source);
  return file ? LzExpandFile(*file, destination) : kLzBadHeaderRead;
}

int32_t LzExpandFile(File& source, File& destination) {
  bool readFailed = false;
  const std::optional<uint32_t> length = ReadHeaderAtStart(source, readFailed);
  if (readFailed) return kLzBadHeaderRead;
  const int32_t result =
      length ? ExpandWhole(source, destination, *length) : CopyPlainly(source, destination);
  // Comes after the last write, which would otherwise renew the time, and is left out for a failed
  // result.
  if (result >= 0) destination.SetModified(source.Modified());
  return result;
}

}  // namespace parlotte
