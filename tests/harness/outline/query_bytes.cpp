/*
 * Builds the stored bytes of a query and its columns, and writes bytes as a ".data" block for a
 * text outline. Both builders fill a zeroed head at fixed offsets and append texts that end in a
 * zero byte.
 */
#include "harness/outline/query_bytes.h"

#include "base/format.h"

namespace parlotte {
namespace {

void PutText(ByteVector& bytes, size_t offset, std::string_view text) {
  // Writes no zero at the end and does not cut the text. A database name of 20 bytes or more would
  // run into the user at offset 20.
  for (size_t n = 0; n < text.size(); ++n) bytes.at(offset + n) = static_cast<uint8_t>(text[n]);
}

void AppendText(ByteVector& bytes, std::string_view text) {
  bytes.insert(bytes.end(), text.begin(), text.end());
  bytes.push_back(0);
}

}  // namespace

ByteVector QueryDefinitionBytes(const StoredQuery& query) {
  ByteVector bytes(160);
  PutText(bytes, 0, query.database);
  PutText(bytes, 20, query.user);
  PutText(bytes, 40, query.password);
  Bytes(bytes).SetU16(60, static_cast<uint16_t>(query.fontHeight));
  PutText(bytes, 78, query.fontFace);
  Bytes(bytes).SetU32(110, query.textColor);
  Bytes(bytes).SetU32(114, query.windowColor);
  bytes[118] = query.flags;
  // The head has room for 40 keys, from 120 to 159; at() throws beyond that.
  for (size_t n = 0; n < query.keys.size(); ++n) bytes.at(120 + n) = query.keys[n];
  for (const std::string& text : query.texts) AppendText(bytes, text);
  // Without texts, one zero byte still follows the head.
  if (query.texts.empty()) bytes.push_back(0);
  return bytes;
}

ByteVector QueryColumnBytes(const std::vector<StoredColumn>& columns) {
  ByteVector bytes(6);
  Bytes(bytes).SetU16(4, static_cast<uint16_t>(columns.size()));
  for (const StoredColumn& column : columns) {
    ByteVector head(48);
    Bytes(head).SetU32(2, column.thousandths);
    Bytes(head).SetU16(12, 0xFFFF);
    Bytes(head).SetU16(14, 0xFFFF);
    // Gives the number of extra bytes, which follow the three texts and have no zero at their end.
    Bytes(head).SetU16(16, static_cast<uint16_t>(column.extra.size()));
    Bytes(head).SetU32(18, column.flags);
    Bytes(head).SetU16(22, column.listKind);
    head[28] = column.sqlType;
    bytes.insert(bytes.end(), head.begin(), head.end());
    AppendText(bytes, column.title);
    AppendText(bytes, column.sqlName);
    AppendText(bytes, column.picture);
    bytes.insert(bytes.end(), column.extra.begin(), column.extra.end());
  }
  return bytes;
}

std::string DataBlockText(std::string_view code, ConstBytes bytes) {
  std::string text = Format(".data %s\n", code);
  // There are 32 bytes to a line, in groups of eight: 40 bytes give a full line "0000:" and a line
  // "0020:" with one group.
  for (size_t offset = 0; offset < bytes.size(); offset += 32) {
    text += Format("%04lX:", offset);
    for (size_t n = offset; n < std::min(bytes.size(), offset + 32); ++n) {
      text += Format("%s%02X", n % 8 == 0 ? " " : "", bytes.U8(n));
    }
    text += "\n";
  }
  return text + ".enddata\n";
}

}  // namespace parlotte
