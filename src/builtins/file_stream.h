// An open file of a running application: buffered for reading, with line ends translated in text
// mode. Blocks, lines and characters share one position.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/kernel/files.h"

namespace parlotte {

class FileStream {
 public:
  struct Mode {
    bool isText = true;
    bool appends = false;  // Every write goes to the end.
  };

  FileStream(File file, Mode mode) : file_(std::move(file)), mode_(mode) {}

  // In text mode CR LF reads as LF, and LF is written as CR LF.
  std::optional<uint8_t> GetByte();
  bool PutByte(uint8_t byte);

  // At most that many characters, without the line's end. Nothing at the end of the file.
  std::optional<std::string> ReadLine(size_t maxLength);

  bool WriteText(std::string_view text) { return Write(Translate(text)); }
  // Ends the line with one CR LF in both modes.
  bool WriteLine(std::string_view line);

  // These never translate.
  std::string Read(size_t count);
  bool Write(std::string_view bytes);

  bool Seek(int64_t offset, File::Origin origin);
  int64_t Tell();

 private:
  std::optional<uint8_t> Peek();
  bool DropBuffer();
  std::string Translate(std::string_view text) const;

  File file_;
  Mode mode_;
  ByteVector buffer_;
  size_t next_ = 0;
};

}  // namespace parlotte
