#include <gmock/gmock.h>

#include "base/format.h"
#include "builtins/dispatch.h"
#include "harness/builtins/windowless_app.h"
#include "harness/services/message_boxes.h"
#include "language/interpreter/arrays.h"
#include "language/interpreter/variables.h"
#include "outline/strings.h"

namespace parlotte {
namespace {

constexpr char kProgram[] = R"(
  Variables
    Number: ext_total
    String: ext_name
    Number: n
    Number: scratch
    String: copy
)";

enum : uint16_t {
  kExtVarDllLoad = 526,
  kExtVarGetAddress = 527,
  kExtVarSetString = 528,
  kExtVarGetString = 529,
  kExtStrAddRef = 590,
  kExtStrRelease = 591,
  kExtArrayCreate = 592,
  kExtArrayFree = 593,
};

// Calls a built-in by its number, as code outside the application does.
int64_t CallByNumber(uint16_t number, std::vector<Value>& arguments) {
  return FindBuiltinEntry(number)(arguments).integer();
}

int64_t Load(int active, std::string_view fourth = "Unused") {
  std::vector<Value> arguments{Value(int64_t{active}),
                               Value(StringRef(VARIABLE_LIBRARY)),
                               Value(StringRef("ResolveVariable")),
                               Value(StringRef("BindVariable")),
                               Value(StringRef("IntoVariable")),
                               Value(StringRef(fourth))};
  return CallByNumber(kExtVarDllLoad, arguments);
}

class ExternalVariables : public testing::Test {
 protected:
  ExternalVariables() {
    app_.Evaluate("Set SqlDatabase = 'shop'");
    app_.ExpectValues({
        {"SqlImmediate('CREATE TABLE t (n INTEGER, s TEXT)')", "1"},
        {"SqlImmediate('INSERT INTO t VALUES (42, \\'Ann\\')')", "1"},
    });
  }
  ~ExternalVariables() override { Load(0); }

  WindowlessApp app_{kProgram};
};

TEST_F(ExternalVariables, TakeFetchedValuesAndSupplyBindValues) {
  EXPECT_EQ(Load(1), 1);
  EXPECT_EQ(Load(1), 0);  // The library is loaded already.
  app_.ExpectValues({
      {"SqlImmediate('SELECT n, s INTO :ext_total, :ext_name FROM t')", "1"},
      {"ext_total * 10 + VexStrLength(ext_name)", "0"},
      {"SqlImmediate('SELECT count(*) INTO :n FROM t WHERE n = :ext_total AND s = :ext_name')",
       "1"},
      {"n", "1"},
  });
  EXPECT_EQ(Load(0), 1);
  app_.ExpectValues({
      {"SqlImmediate('SELECT n, s INTO :ext_total, :ext_name FROM t')", "1"},
      {"ext_name", "Ann"},
  });
}

TEST_F(ExternalVariables, ThatLackAnEntryPointLeaveTheApplicationsOwn) {
  EXPECT_EQ(Load(2, "Missing"), 0);
  EXPECT_EQ(Load(0), 0);  // It counts as inactive already.
  app_.ExpectValues({
      {"SqlImmediate('SELECT n INTO :ext_total FROM t')", "1"},
      {"ext_total", "42"},
  });
}

TEST_F(ExternalVariables, ServicesReachGlobalsStringsAndArrays) {
  app_.Evaluate("Set ext_name = '0123456789'");
  std::vector<Value> address{Value(StringRef("scratch")), Value(int64_t{0})};
  ASSERT_EQ(CallByNumber(kExtVarGetAddress, address), 1);
  const FarPtr scratch = FarPtr::Unpack(static_cast<uint32_t>(address[1].integer()));
  std::vector<Value> unknown{Value(StringRef("nothing")), Value(int64_t{7})};
  EXPECT_EQ(CallByNumber(kExtVarGetAddress, unknown), 0);
  EXPECT_EQ(unknown[1].integer(), 0);

  // Five bytes of ten, and no terminating zero.
  std::vector<Value> get{Value(StringRef("ext_name")), Value(int64_t{scratch.Pack()}),
                         Value(int64_t{5})};
  EXPECT_EQ(CallByNumber(kExtVarGetString, get), 1);
  EXPECT_EQ(ExecResolveAddress(scratch, 6)->Chars(), std::string_view("01234\0", 6));

  app_.Evaluate("Set ext_name = 'ab'");
  get[2] = Value(int64_t{100});
  EXPECT_EQ(CallByNumber(kExtVarGetString, get), 1);
  std::vector<Value> set{Value(StringRef("copy")), Value(int64_t{scratch.Pack()}),
                         Value(int64_t{3})};
  EXPECT_EQ(CallByNumber(kExtVarSetString, set), 1);
  EXPECT_EQ(app_.Evaluate("copy"), "ab");
  set[0] = Value(StringRef("n"));  // Not a String.
  EXPECT_EQ(CallByNumber(kExtVarSetString, set), 0);
  set[0] = Value(StringRef("copy"));
  set[1] = Value(int64_t{0x7FFF0000});  // No block of the run.
  EXPECT_EQ(CallByNumber(kExtVarSetString, set), 0);

  const StringRef string(std::string_view("held"));
  std::vector<Value> handle{Value(int64_t{Raw(string.handle())})};
  CallByNumber(kExtStrAddRef, handle);
  EXPECT_EQ(HSGetRef(string.handle()), 2);
  CallByNumber(kExtStrRelease, handle);
  EXPECT_EQ(HSGetRef(string.handle()), 1);

  std::vector<Value> type{Value(int64_t{1})};  // DT_Boolean
  EXPECT_EQ(CallByNumber(kExtArrayCreate, type), 0);
  type[0] = Value(int64_t{3});  // DT_Number
  std::vector<Value> array{Value(CallByNumber(kExtArrayCreate, type))};
  const auto info = ArrGetInfo(HARRAY{static_cast<uint16_t>(array[0].integer())});
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->isDynamic && info->kind == ValueClass::kNumber && info->lower == 0);
  CallByNumber(kExtArrayFree, array);
  EXPECT_FALSE(ArrGetInfo(HARRAY{static_cast<uint16_t>(array[0].integer())}));
}

TEST(StringReferences, OfCompiledCodeAreNotCounted) {
  WindowlessApp app(R"(
    Internal Functions
      Function: Stored
        Returns
          Number:
        Actions
          Return HSGetRef('stored')
  )");
  EXPECT_EQ(app.Evaluate("Stored()"), "-1");
}

// Numbers above 1000 come from a second table of one entry.
TEST(BuiltinNumbers, AboveAThousandReachTheSecondTable) {
  MessageBoxes boxes;
  std::vector<Value> none;
  EXPECT_EQ(CallByNumber(1001, none), 1);
  EXPECT_EQ(boxes.Take(), std::vector<std::string>{"User Function test invoked."});
  EXPECT_EQ(FindBuiltinEntry(1002), nullptr);
  EXPECT_EQ(FindBuiltinEntry(1000), nullptr);
}

}  // namespace
}  // namespace parlotte
