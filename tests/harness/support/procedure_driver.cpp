/*
 * Registers a driver whose one procedure takes and returns arrays packed into byte blocks.
 * ProcedureConnection describes the parameters and gives out a ScaleCall for a statement that
 * begins with the procedure's name. Execute decodes the incoming blocks, computes the results and
 * keeps them as a single row, which Fetch hands out once. The row holds only the array parameters,
 * in their order.
 */
#include "harness/support/procedure_driver.h"

#include <cstring>
#include <stdexcept>

#include "base/text.h"
#include "platform/kernel/profile.h"
#include "support/database/directory.h"
#include "support/database/errors.h"

namespace parlotte {
namespace {

constexpr char kName[] = "procedures";
constexpr int kNameLength = 8;
// A block starts with the type in 2 bytes, the element size in 2 and the count in 4. A 2-byte
// length for each element follows, then the elements in slots of equal size.
constexpr size_t kHeader = 8;
constexpr int16_t kNull = -1;
constexpr uint16_t kNumberType = 11, kTextType = 2, kDateType = 12;
constexpr size_t kDateSize = 7;
constexpr int kLastDay = 31;

// Lowest byte first, so the bytes 11, 0 read as 11. The caller sees to it that the block is long
// enough.
uint32_t Read(std::string_view block, size_t at, size_t size) {
  uint32_t value = 0;
  for (size_t i = 0; i < size; ++i) value |= static_cast<uint8_t>(block[at + i]) << (8 * i);
  return value;
}

void Put(std::string& block, uint32_t value, size_t size) {
  for (size_t i = 0; i < size; ++i) block += static_cast<char>(value >> (8 * i));
}

// The elements of a block as the program sends it; nothing for each NULL.
std::vector<std::optional<std::string>> Elements(std::string_view block, uint16_t type) {
  if (Read(block, 0, 2) != type) throw std::runtime_error("an array of another type");
  const size_t size = Read(block, 2, 2), count = Read(block, 4, 4);
  std::vector<std::optional<std::string>> elements;
  for (size_t i = 0; i < count; ++i) {
    // The cast turns a stored 65535 back into -1, so that it equals kNull.
    const auto length = static_cast<int16_t>(Read(block, kHeader + 2 * i, 2));
    // The slots begin after all the lengths: with 3 elements of 8 bytes, element 1 lies at 8 + 6 +
    // 8 = 22.
    const std::string_view bytes = block.substr(kHeader + 2 * count + i * size, size);
    if (length == kNull) {
      elements.emplace_back();
    } else {
      elements.emplace_back(bytes.substr(0, length));
    }
  }
  return elements;
}

std::string Block(uint16_t type, size_t size,
                  const std::vector<std::optional<std::string>>& items) {
  std::string block;
  Put(block, type, 2);
  Put(block, size, 2);
  Put(block, items.size(), 4);
  std::string data;
  for (const auto& item : items) {
    // A NULL gets the length 65535, and its slot is still filled with zeros below, so that the
    // elements after it keep their offsets.
    Put(block, item ? item->size() : static_cast<uint16_t>(kNull), 2);
    std::string bytes = item.value_or("");
    bytes.resize(size, '\0');
    data += bytes;
  }
  return block + data;
}

// The element must have at least NumberValue::kSize bytes, since that many are copied whatever its
// length.
double NumberOf(const std::string& bytes) {
  std::array<uint8_t, NumberValue::kSize> raw{};
  std::memcpy(raw.data(), bytes.data(), raw.size());
  return NumToDouble(NumberValue::FromBytes(raw));
}

// Numbers arrive as NumberValue bytes but go back as native doubles, so their block has slots of
// sizeof(double).
std::string DoubleBytes(double number) {
  std::string bytes(sizeof number, '\0');
  std::memcpy(bytes.data(), &number, sizeof number);
  return bytes;
}

// 1994-05-DAY 14:30:00; month 13 for a day that May has not.
std::string DateBytes(int day) {
  const bool valid = day >= 1 && day <= kLastDay;
  const uint8_t date[kDateSize] = {
      119, 194, static_cast<uint8_t>(valid ? 5 : 13), static_cast<uint8_t>(valid ? day : 1), 15,
      31,  1};
  return std::string(reinterpret_cast<const char*>(date), kDateSize);
}

class ScaleCall : public DriverStatement {
 public:
  const std::vector<DbColumn>& Columns() const override { return columns_; }

  int64_t Execute(std::span<const DbValue> values) override {
    // Index 1 is parameter :2. The days, at index 2, are output only and are not read.
    const double factor = NumToDouble(DbToNumber(values[1]));
    std::vector<std::optional<std::string>> numbers, days, names;
    for (const auto& element : Elements(DbToText(values[0]), kNumberType)) {
      numbers.push_back(element ? std::optional(DoubleBytes(NumberOf(*element) * factor))
                                : std::nullopt);
      // The day comes from the number before it is scaled, with any fraction cut off.
      days.push_back(element ? std::optional(DateBytes(static_cast<int>(NumberOf(*element))))
                             : std::nullopt);
    }
    for (const auto& element : Elements(DbToText(values[3]), kTextType)) {
      names.push_back(element ? std::optional(ToUpper(*element)) : std::nullopt);
    }
    // Replaces a row that was never fetched.
    row_ = {Block(kNumberType, sizeof(double), numbers), Block(kDateType, kDateSize, days),
            Block(kTextType, kNameLength, names)};
    return 0;
  }

  bool Fetch(std::vector<DbValue>& values) override {
    if (row_.empty()) return false;
    // Appends to what the caller's vector already holds. Emptying row_ afterwards is what makes
    // the next Fetch report the end.
    values.insert(values.end(), row_.begin(), row_.end());
    row_.clear();
    return true;
  }

  void CloseResult() override { row_.clear(); }

 private:
  std::vector<DbColumn> columns_{{"numbers"}, {"days"}, {"names"}};
  std::vector<DbValue> row_;
};

class ProcedureConnection : public DriverConnection {
 public:
  DbBrand Brand() const override { return DbBrand::kOracle; }
  std::string Version() const override { return "1"; }
  std::string_view ExplainPrefix() const override { return ""; }
  void SetOptions(const DriverOptions&) override {}
  std::unique_ptr<DriverStatement> Prepare(std::string_view text) override {
    // Only the start of the text is checked; the arguments reach Execute as values.
    if (!StartsWithIgnoringCase(text, "scale(")) throw DatabaseError(DbErrorCode::kNoCommand);
    return std::make_unique<ScaleCall>();
  }
  std::vector<DbProcedure> DescribeProcedure(std::string_view name) override {
    if (!EqualsIgnoringCase(name, "scale")) return {};
    using enum DbParameterKind;
    using enum DbParameterMode;
    // The order must agree with the indexes that Execute reads and with the row that it builds.
    return {{"scale(:1, :2, :3, :4)",
             {{kNumber, kInOut, /*isArray=*/true},
              {kNumber, kIn},
              {kDateTime, kOut, /*isArray=*/true},
              {kString, kInOut, /*isArray=*/true, kNameLength}}}};
  }
  bool HasTable(std::string_view) override { return false; }
  void Commit() override {}
  void Rollback() override {}
  void Cancel(bool) override {}
};

}  // namespace

ProcedureDatabase::ProcedureDatabase() {
  DbAddDriver(kName, [](std::string_view, std::string_view, std::string_view) {
    return std::make_unique<ProcedureConnection>();
  });
  WriteProfileString("databases", kName, std::string(kName) + ":", "SQL.INI");
}

}  // namespace parlotte
