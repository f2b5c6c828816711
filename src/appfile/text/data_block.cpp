/*
 * Converts stored values to hexadecimal text and back. WriteDataBlock chooses between an object
 * and plain data, and both end in WritePairs. For reading, a DataBlock gets the heading, then
 * AddLine for each line, which decodes into data_, and finally one call of Store. After the first
 * faulty line the rest are ignored and Store does nothing.
 */
#include "appfile/text/data_block.h"

#include <algorithm>
#include <span>
#include <vector>

#include "base/crc32.h"
#include "base/format.h"
#include "base/text.h"
#include "outline/attributes.h"
#include "outline/blob_store.h"

namespace parlotte::text_outline {
namespace {

constexpr size_t kBytesPerLine = 32;
constexpr size_t kBytesPerGroup = 8;
constexpr size_t kLargestValue = 65534;
// A line may leave a gap of zeros behind the data so far, but no larger than this.
constexpr size_t kLargestGap = 16384;
constexpr size_t kLargestObject = 64 << 20;

// The heading before this has no line end; the CR LF that opens the next line supplies it, even
// for empty data. 40 bytes give a line "0000:" with four groups of eight and a line "0020:" with
// one.
void WritePairs(std::string& out, ConstBytes data) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  for (size_t offset = 0; offset < data.size(); ++offset) {
    if (offset % kBytesPerLine == 0) out += Format("\r\n%04lX:", offset);
    if (offset % kBytesPerGroup == 0) out += ' ';
    out += kDigits[data.U8(offset) >> 4];
    out += kDigits[data.U8(offset) & 0xF];
  }
  out.append("\r\n").append(kEndDataLine).append("\r\n");
}

// A named object is left out, since it is read from its file again.
void WriteObject(std::string& out, BlobId blob) {
  const std::optional<BlobInfo> info = BlobGetInfo(blob);
  if (!info || !info->name.empty()) return;
  const ByteVector stored = BlobGetDataCopy(blob);
  if (stored.empty()) return;
  out += Format("%s %s %u %lu 1 %lu", kDataLine, DescribeDataCode(DataCode::kResource).name,
                info->kind, info->userValue, Crc32Update(stored));
  WritePairs(out, stored);
}

// The heading's numbers are the object's kind, its user value, whether a CRC follows, and the CRC.
void StoreObject(HITEM item, ItemType attribute, std::span<const std::string_view> numbers,
                 ConstBytes stored) {
  // A number that the heading lacks counts as 0, so an object without a CRC is stored unchecked.
  const auto number = [&](size_t index) {
    return index < numbers.size() ? static_cast<uint32_t>(LeadingInteger(numbers[index])) : 0;
  };
  if (number(2) == 1 && number(3) != Crc32Update(stored)) return;

  const BlobId blob = BlobFindOrCreate({}, static_cast<BlobKind>(number(0)));
  if (blob == BlobId::kNone) return;
  BlobSetLong(blob, number(1));
  // Must be read before ItemSetBlobId replaces it. One reference is then released: the item's
  // former one on success, the new one on failure, so that neither leaks.
  const BlobId earlier = ItemGetBlobId(item, attribute);
  const bool isStored = BlobStoreRaw(blob, stored) && ItemSetBlobId(item, attribute, blob);
  BlobRelease(isStored ? earlier : blob);
}

std::optional<size_t> ParseHex(std::string_view digits) {
  // A negative number would turn into a huge offset, or "-1" into the byte 0xFF.
  if (digits.starts_with('-')) return std::nullopt;
  return ParseInteger(digits, 16);
}

}  // namespace

void WriteDataBlock(std::string& out, HITEM item, ItemType attribute, DataCode code) {
  const DataTypeDesc& type = DescribeDataCode(code);
  if (!type.isTextBlock) return;
  if (code == DataCode::kResource) return WriteObject(out, ItemGetBlobId(item, attribute));
  if (const std::optional<ConstBytes> value = AttrFindData(item, attribute, code)) {
    out += Format("%s %s", kDataLine, type.name);
    WritePairs(out, *value);
  }
}

bool DataBlock::Decode(std::string_view line) {
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return false;
  const std::optional<size_t> start = ParseHex(Trim(line.substr(0, colon)));
  // With 32 bytes read, a line may start at 4020 hexadecimal at most. It may also start before the
  // end of the data and overwrite what is there.
  if (!start || *start > std::min(data_.size() + kLargestGap, kLargestObject)) return false;

  size_t offset = *start;
  // Blanks may separate the pairs. A lone digit is a fault: "4D 5" stores 4D and then fails.
  for (line = Trim(line.substr(colon + 1)); !line.empty(); line = TrimStart(line.substr(2))) {
    const std::optional<size_t> byte = line.size() < 2 ? std::nullopt : ParseHex(line.substr(0, 2));
    if (!byte) return false;
    if (offset >= data_.size()) data_.resize(offset + 1);
    data_[offset++] = static_cast<uint8_t>(*byte);
  }
  return true;
}

void DataBlock::Store(HITEM item, ItemType attribute) const {
  std::vector<std::string_view> words = Split(heading_, ' ');
  // Blanks in a row leave empty words, which would shift the numbers that StoreObject finds by
  // position.
  std::erase(words, "");
  if (!isSound_ || words.empty()) return;
  const std::optional<DataCode> code = FindDataCode(words.front());
  if (!code || !DescribeDataCode(*code).isTextBlock) return;

  // The size limit of a plain value does not apply to objects, which Decode alone bounds.
  if (code == DataCode::kResource) {
    StoreObject(item, attribute, std::span(words).subspan(1), data_);
  } else if (data_.size() <= kLargestValue) {
    AttrWrite(item, attribute, *code, data_);
  }
}

}  // namespace parlotte::text_outline
