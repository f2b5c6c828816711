/*
 * Loads one outline and questions WndRtDesignDefaults about it. The outline gives data fields a
 * default class and pushbuttons none, so both the class's values and the fallbacks show up. Each
 * answer is compared whole, its byte count with two words, where 0 bytes mean that there is no
 * default to report.
 */
#include <gtest/gtest.h>

#include "harness/appfile/text_outline_fixture.h"
#include "harness/outline/outline_test.h"
#include "platform/user/cursor.h"
#include "resources/choice_list.h"
#include "windows/type_defaults.h"

namespace parlotte {
namespace {

using enum ItemType;
using DesignDefaults = OutlineTest;

TEST_F(DesignDefaults, ComeFromTheDefaultClassOfTheType) {
  const OutlineSlot slot = LoadOutline(R"(
    Global Declarations
      Class Definitions
        Data Field Class: Name
          Width: 2"
          Width Editable? No
          Height: 0.25"
      Default Classes
        Data Field Class: Name
    Form Window: frmMain
  )");
  const auto ask = [&](ItemType type, DesignDefaultKind kind) {
    const DesignDefault answer = WndRtDesignDefaults(slot, type, kind);
    return std::tuple(answer.bytes, answer.words[0], answer.words[1]);
  };
  using enum DesignDefaultKind;
  EXPECT_EQ(ask(kDataField, kWidthEditable), std::tuple(2, choice::kNo, 0));
  // The class has no line on whether its height is editable, and the answer is then yes.
  EXPECT_EQ(ask(kDataField, kHeightEditable), std::tuple(2, choice::kYes, 0));
  // Both words are thousandths of an inch, width first: 2" gives 2000 and 0.25" gives 250.
  EXPECT_EQ(ask(kDataField, kSize), std::tuple(4, 2000, 250));
  // Without a default class.
  EXPECT_EQ(ask(kPushbutton, kWidthEditable), std::tuple(2, 1, 0));
  EXPECT_EQ(ask(kPushbutton, kSize), std::tuple(0, 0, 0));
  // The query server gives the cursor that places a query table; other types keep their own.
  const DesignDefault cursor = WndRtDesignDefaults(slot, kQueryChildTable, kToolCursor);
  EXPECT_EQ(cursor.bytes, 2);
  EXPECT_NE(GetIconImage(HICON{cursor.words[0]}), nullptr);
  EXPECT_EQ(ask(kDataField, kToolCursor), std::tuple(0, 0, 0));
}

}  // namespace
}  // namespace parlotte
