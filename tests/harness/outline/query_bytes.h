// Stored query definitions and column settings for tests, built from named parts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace parlotte {

struct StoredQuery {
  std::string database;
  std::string user;
  std::string password;
  std::string fontFace;
  int16_t fontHeight = 0;
  uint32_t textColor = 0;
  uint32_t windowColor = 0;
  uint8_t flags = 0;
  std::vector<uint8_t> keys;
  std::vector<std::string> texts;  // Select list, FROM, WHERE, key template, trailing, others.
};

struct StoredColumn {
  std::string title;
  std::string sqlName;
  uint8_t sqlType = 0;
  std::string picture{};
  uint32_t thousandths = 1000;
  std::string extra{};  // The buttons' definition, with a list kind.
  uint32_t flags = 0;
  uint16_t listKind = 0;  // 2 radio buttons, 3 a check box.
};

ByteVector QueryDefinitionBytes(const StoredQuery& query);
ByteVector QueryColumnBytes(const std::vector<StoredColumn>& columns);

// A value as a ".data" block of a text outline.
std::string DataBlockText(std::string_view code, ConstBytes bytes);

}  // namespace parlotte
