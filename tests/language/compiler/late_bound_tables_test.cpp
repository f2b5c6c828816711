// The stored tables of late-bound functions and the offsets of class children, and the calls that
// read them. The expected bytes are worked out by hand from the layout: a Number takes 13 bytes.
#include <gmock/gmock.h>

#include "base/words.h"
#include "harness/language/vex_app.h"
#include "language/model/symbols.h"
#include "outline/item_data.h"
#include "outline/predicates.h"

namespace parlotte {
namespace {

using testing::ElementsAreArray;

// Both derives from Left (its part at 0, 13 bytes) and Right (at 13, 26 bytes: righty, then the
// Tally instance of its field). The field of frm is a class child of Right's.
constexpr std::string_view kHierarchy = R"(
  Class Definitions
    Data Field Class: Tally
      Instance Variables
        Number: tally
    Form Window Class: Left
      Instance Variables
        Number: lefty
    Form Window Class: Right
      Contents
        Data Field: field
          Class: Tally
      Instance Variables
        Number: righty
      Functions
        Function: Show
          Actions
            Return righty
        Function: Ask
          Actions
            Return ..Show()
    Form Window Class: Both
      Derived From
        Class: Left
        Class: Right
      Functions
        Function: Show
          Actions
            Return lefty * 10 + righty
  Form Window: frm
    Class: Both
    Contents
      Data Field: df
        Class: Tally
  Form Window: plain
    Class: Right
)";

HITEM FunctionOf(std::string_view name, HITEM scope) {
  for (const Symbol& symbol : SymLookup(name)) {
    if (symbol.scope == scope) return symbol.item;
  }
  return {};
}

HITEM ClassChildOf(HITEM window, std::string_view name) {
  for (const Symbol& symbol : SymLookup(name)) {
    if (ItemIsClassChild(symbol.item) && ItemEnclosingTopLevelWindow(symbol.item) == window) {
      return symbol.item;
    }
  }
  return {};
}

ByteVector Entry(uint16_t key, HITEM function, std::initializer_list<uint16_t> adjustments) {
  ByteVector bytes;
  AppendU16(bytes, key);
  AppendU32(bytes, Raw(function));
  for (uint16_t word : adjustments) AppendU16(bytes, word);
  return bytes;
}

ByteVector Table(std::vector<ByteVector> entries) {
  ByteVector bytes;
  AppendU16(bytes, static_cast<uint16_t>(entries.size()));
  for (const ByteVector& entry : entries) AppendBytes(bytes, entry);
  return bytes;
}

ByteVector DataOf(HITEM item, DataCode code) {
  const auto data = ItemFindData(item, code);
  return data ? data->ToVector() : ByteVector{};
}

TEST(LateBoundTables, HoldTheAdjustmentsOfEachBaseAndTheOffsetsOfClassChildren) {
  const VexApp app(kHierarchy);
  ASSERT_TRUE(app.loaded()) << app.errors();
  const HITEM left = app.ItemNamed("Left");
  const HITEM right = app.ItemNamed("Right");
  const HITEM both = app.ItemNamed("Both");
  const uint16_t show = Raw(*SymIndexOfName("Show"));

  // Right declares Show, and a call in Right enters it with no adjustments.
  EXPECT_THAT(DataOf(right, DataCode::kVirtualFunctions),
              ElementsAreArray(Table({Entry(show, FunctionOf("Show", right), {0, 0, 0, 0})})));
  // Both takes Show from Right, a window class whose part starts at 13, and declares its own.
  EXPECT_THAT(DataOf(both, DataCode::kVirtualFunctions),
              ElementsAreArray(Table({Entry(show, FunctionOf("Show", both), {13, 13, 13, 13})})));
  EXPECT_THAT(DataOf(left, DataCode::kVirtualFunctions), ElementsAreArray(Table({})));

  // The instance of frm's field lies at 13 + 13 in frm's block, in Right's part at 13.
  const HITEM field = ClassChildOf(app.ItemNamed("frm"), "field");
  ASSERT_TRUE(field);
  EXPECT_THAT(DataOf(field, DataCode::kClassChildOffset), ElementsAreArray({26, 0, 13, 0}));
  // In a window of Right itself, the part is at 0.
  const HITEM plainField = ClassChildOf(app.ItemNamed("plain"), "field");
  ASSERT_TRUE(plainField);
  EXPECT_THAT(DataOf(plainField, DataCode::kClassChildOffset), ElementsAreArray({13, 0, 0, 0}));
}

}  // namespace
}  // namespace parlotte
