// The ".data" blocks of a text outline: a stored value as lines of hexadecimal pairs.
#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"
#include "outline/handles.h"
#include "resources/data_code.h"
#include "resources/item_type.h"

namespace parlotte::text_outline {

inline constexpr std::string_view kDataLine = ".data";
inline constexpr std::string_view kEndDataLine = ".enddata";

// Appends the block for one value of an item or attribute, if text outlines carry such a value.
void WriteDataBlock(std::string& out, HITEM item, ItemType attribute, DataCode code);

// A block while it is being read. A fault anywhere in it drops the whole block.
class DataBlock {
 public:
  // What follows ".data" on the block's first line.
  explicit DataBlock(std::string_view heading) : heading_(heading) {}

  void AddLine(std::string_view line) { isSound_ = isSound_ && Decode(line); }

  void Store(HITEM item, ItemType attribute) const;

 private:
  bool Decode(std::string_view line);

  std::string_view heading_;
  ByteVector data_;
  bool isSound_ = true;
};

}  // namespace parlotte::text_outline
