/*
 * Serves reads from a buffer in which next_ marks the first unread byte, so the file's own
 * position is ahead of the application's by the unread rest. Peek refills the buffer once it is
 * used up, and the reading methods take their bytes from there. Writes are not buffered: they and
 * Seek go through DropBuffer first, which steps back over the unread rest. Tell subtracts that
 * rest instead and keeps the buffer.
 */
#include "builtins/file_stream.h"

#include <algorithm>

#include "base/text.h"

namespace parlotte {
namespace {

constexpr size_t kBufferSize = 4096;

}  // namespace

std::optional<uint8_t> FileStream::GetByte() {
  const std::optional<uint8_t> byte = Peek();
  if (!byte) return std::nullopt;
  ++next_;
  // next_ is already past the CR, so Peek sees the byte after it, refilling the buffer if the pair
  // straddles its end. A lone CR is returned as it is.
  return mode_.isText && byte == '\r' && Peek() == '\n' ? GetByte() : byte;
}

bool FileStream::PutByte(uint8_t byte) {
  return Write(Translate(std::string(1, static_cast<char>(byte))));
}

std::optional<std::string> FileStream::ReadLine(size_t maxLength) {
  if (!Peek()) return std::nullopt;
  std::string line;
  // The rest of a longer line stays for the next call: with a limit of 4, "abcdef" gives "abcd"
  // and then "ef".
  while (line.size() < maxLength) {
    const std::optional<uint8_t> byte = GetByte();
    if (!byte || byte == '\n') break;
    // Needed in binary mode, where GetByte hands over the CR of a CR LF pair.
    if (byte != '\r' || Peek() != '\n') line += static_cast<char>(*byte);
  }
  return line;
}

bool FileStream::WriteLine(std::string_view line) { return Write(Translate(line) + "\r\n"); }

std::string FileStream::Read(size_t count) {
  std::string bytes;
  while (bytes.size() < count && Peek()) {
    const std::string_view piece = ConstBytes(buffer_).Chars().substr(next_, count - bytes.size());
    bytes += piece;
    next_ += piece.size();
  }
  return bytes;
}

bool FileStream::Write(std::string_view bytes) {
  const bool positioned = mode_.appends ? Seek(0, File::Origin::kEnd) : DropBuffer();
  return positioned && file_.Write(AsBytes(bytes));
}

bool FileStream::Seek(int64_t offset, File::Origin origin) {
  return DropBuffer() && file_.Seek(offset, origin);
}

int64_t FileStream::Tell() {
  const auto unread = static_cast<int64_t>(buffer_.size() - next_);
  // If the position cannot be had, the fallback makes the result exactly -1.
  return file_.Seek(0, File::Origin::kCurrent).value_or(unread - 1) - unread;
}

std::optional<uint8_t> FileStream::Peek() {
  if (next_ == buffer_.size()) {
    buffer_.resize(kBufferSize);
    // A failed read leaves the buffer empty, just like the end of the file.
    buffer_.resize(file_.Read(buffer_).value_or(0));
    next_ = 0;
  }
  return buffer_.empty() ? std::nullopt : std::optional(buffer_[next_]);
}

// Moves the file back to the first byte that the application has not read.
bool FileStream::DropBuffer() {
  const auto unread = static_cast<int64_t>(buffer_.size() - next_);
  buffer_.clear();
  next_ = 0;
  return unread == 0 || file_.Seek(-unread, File::Origin::kCurrent);
}

std::string FileStream::Translate(std::string_view text) const {
  // Pairs are reduced to LF first, so that a CR LF already in the text does not become CR CR LF.
  return mode_.isText ? ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\n", "\r\n")
                      : std::string(text);
}

}  // namespace parlotte
