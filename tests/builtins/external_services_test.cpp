/*
 * Calls built-ins by number and checks their answers, what they write back into the argument
 * vector and what becomes of the application's variables. One fixture loads a library that takes
 * over two SQL variables: fetches and binds of those names go to it until it is unloaded. The
 * other works with far addresses, which travel packed in integers and are resolved to bytes again
 * with a size to check. The Number scratch lends its bytes where an address inside the application
 * is needed.
 */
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

// The two ext_ variables are the ones that the library claims; n stays the application's own, so
// it can receive a count while the library is loaded. The Number scratch is used as raw memory,
// and copy receives text read back from it.
constexpr char kProgram[] = R"(
  Variables
    Number: ext_total
    String: ext_name
    Number: n
    Number: scratch
    String: copy
)";

enum : uint16_t {
  kStrLock = 38,
  kStrUnlock = 45,
  kArrGetElement = 260,
  kArrSetElement = 261,
  kStrVarAssignNew = 262,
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
  // Receive arguments are written back into the caller's vector, so a caller that wants them must
  // keep the vector and look there. The number must be a known one, because FindBuiltinEntry gives
  // a null pointer for others.
  return FindBuiltinEntry(number)(arguments).integer();
}

// With 1 the library is loaded and with 0 it is let go. The answer is 1 when that succeeds and 0
// when it is refused, as for a second load in a row or for an unload when nothing is active.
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
  // Lets go of the library even when an assertion ended the test early; a test that unloaded it
  // already just gets a 0 here. The body runs before app_ is destroyed, so the call still has its
  // application.
  ~ExternalVariables() override { Load(0); }

  WindowlessApp app_{kProgram};
};

TEST_F(ExternalVariables, TakeFetchedValuesAndSupplyBindValues) {
  EXPECT_EQ(Load(1), 1);
  EXPECT_EQ(Load(1), 0);  // The library is loaded already.
  // The fetch succeeds, yet the application's ext_total and ext_name stay 0 and empty, because the
  // values went to the library. The count of 1 shows that the library hands the same 42 and 'Ann'
  // back as bind values.
  app_.ExpectValues({
      {"SqlImmediate('SELECT n, s INTO :ext_total, :ext_name FROM t')", "1"},
      {"ext_total * 10 + VexStrLength(ext_name)", "0"},
      {"SqlImmediate('SELECT count(*) INTO :n FROM t WHERE n = :ext_total AND s = :ext_name')",
       "1"},
      {"n", "1"},
  });
  EXPECT_EQ(Load(0), 1);
  // The same statement fills the application's own variable once the library is gone.
  app_.ExpectValues({
      {"SqlImmediate('SELECT n, s INTO :ext_total, :ext_name FROM t')", "1"},
      {"ext_name", "Ann"},
  });
}

TEST_F(ExternalVariables, ThatLackAnEntryPointLeaveTheApplicationsOwn) {
  EXPECT_EQ(Load(2, "Missing"), 0);
  EXPECT_EQ(Load(0), 0);  // It counts as inactive already.
  // A failed load must leave nothing behind: the fetch reaches the application's ext_total, which
  // would stay 0 if the library had kept its claim on the name.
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
  // The 7 is there to be overwritten: an unknown name gives the answer 0 and also clears the
  // address.
  std::vector<Value> unknown{Value(StringRef("nothing")), Value(int64_t{7})};
  EXPECT_EQ(CallByNumber(kExtVarGetAddress, unknown), 0);
  EXPECT_EQ(unknown[1].integer(), 0);

  // Five bytes of ten, and no terminating zero.
  std::vector<Value> get{Value(StringRef("ext_name")), Value(int64_t{scratch.Pack()}),
                         Value(int64_t{5})};
  EXPECT_EQ(CallByNumber(kExtVarGetString, get), 1);
  // Six bytes are read to see where the copy ended: the sixth would be '5' if more than the five
  // asked for had been written.
  EXPECT_EQ(ExecResolveAddress(scratch, 6)->Chars(), std::string_view("01234\0", 6));

  app_.Evaluate("Set ext_name = 'ab'");
  // A limit beyond the end of the string is accepted, and the terminating zero is copied too.
  // Without it the third byte would still be the '2' of the copy before, and the three bytes read
  // into copy below would not give 'ab'.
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
  // The raw handle is passed as an integer because a Value made from the StringRef would hold a
  // reference of its own and raise the counts checked below.
  std::vector<Value> handle{Value(int64_t{Raw(string.handle())})};
  CallByNumber(kExtStrAddRef, handle);
  EXPECT_EQ(HSGetRef(string.handle()), 2);
  CallByNumber(kExtStrRelease, handle);
  EXPECT_EQ(HSGetRef(string.handle()), 1);

  std::vector<Value> type{Value(int64_t{1})};  // DT_Boolean
  EXPECT_EQ(CallByNumber(kExtArrayCreate, type), 0);
  type[0] = Value(int64_t{3});  // DT_Number
  std::vector<Value> array{Value(CallByNumber(kExtArrayCreate, type))};
  // The created array has no fixed upper bound and starts at 0. Once it is freed, the same handle
  // gives no information any more.
  const auto info = ArrGetInfo(HARRAY{static_cast<uint16_t>(array[0].integer())});
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->isDynamic && info->kind == ValueClass::kNumber && info->lower == 0);
  CallByNumber(kExtArrayFree, array);
  EXPECT_FALSE(ArrGetInfo(HARRAY{static_cast<uint16_t>(array[0].integer())}));
}

// Older compiled code reaches the bytes of strings and array elements through far addresses.
class NumberedBuiltinAddresses : public testing::Test {
 protected:
  // Locks the string and gives its packed address. The -1 must be replaced by the number of bytes,
  // terminating zero included. The argument vector is gone on return, so the address stays good
  // through the lock and the caller's own string, not through the Value.
  uint32_t Lock(const StringRef& string, int64_t* length = nullptr) {
    std::vector<Value> arguments{Value(string), Value(int64_t{-1})};
    const auto address = static_cast<uint32_t>(CallByNumber(kStrLock, arguments));
    if (length) *length = arguments[1].integer();
    return address;
  }
  void Unlock(const StringRef& string) {
    std::vector<Value> arguments{Value(string)};
    EXPECT_EQ(CallByNumber(kStrUnlock, arguments), 1);
  }
  // Gives no bytes when the address is unknown or when fewer than size bytes lie behind it, so a
  // test can probe both where a block is and where it ends.
  static std::optional<Bytes> At(uint32_t address, size_t size) {
    return ExecResolveAddress(FarPtr::Unpack(address), size);
  }
  // The address of the global Number `scratch`, which has room for one element.
  FarPtr Scratch() {
    std::vector<Value> arguments{Value(StringRef("scratch")), Value(int64_t{0})};
    EXPECT_EQ(CallByNumber(kExtVarGetAddress, arguments), 1);
    return FarPtr::Unpack(static_cast<uint32_t>(arguments[1].integer()));
  }

  WindowlessApp app_{kProgram};
};

TEST_F(NumberedBuiltinAddresses, LockAStringAtAnAddressThatFollowsIt) {
  const StringRef string(std::string_view("abc"));
  int64_t length = 0;
  const uint32_t address = Lock(string, &length);
  EXPECT_EQ(length, 4);
  ASSERT_TRUE(At(address, 4));
  EXPECT_EQ(At(address, 4)->Chars(), std::string_view("abc\0", 4));
  EXPECT_FALSE(At(address, 5));
  // Adding to the packed address moves along the bytes, and a write there changes the string
  // itself, not a copy.
  At(address + 1, 1)->SetU8(0, 'X');
  EXPECT_EQ(string.text(), "aXc");

  EXPECT_EQ(Lock(string), address);  // Locked twice now.
  // Growing from 4 to 300 bytes may move the string's storage, but the address handed out before
  // must go on leading to it.
  ASSERT_TRUE(StrSetLength(string.handle(), 300));
  EXPECT_TRUE(At(address, 300));
  // Locks are counted: after two of them the first unlock leaves the address good, and the second
  // ends it.
  Unlock(string);
  EXPECT_TRUE(At(address, 1));
  Unlock(string);
  EXPECT_FALSE(At(address, 1));

  // The empty handle has its zero; a handle that names no string has no bytes.
  for (auto [handle, expected] : {std::pair{0u, 1}, {1u, 0}, {0x7FFF0000u, 0}}) {
    const StringRef odd = StringRef::Adopt(HSTRING{handle});
    const uint32_t locked = Lock(odd, &length);
    // Even a handle without bytes gets an address that is not zero, so the length and a failed
    // lookup are what tell that nothing is there.
    EXPECT_NE(locked, 0u) << handle;
    EXPECT_EQ(length, expected) << handle;
    EXPECT_EQ(At(locked, 1).has_value(), expected == 1) << handle;
    Unlock(odd);
  }

  uint32_t freed = 0;
  {
    // The string dies at the end of this block while it is still locked. Its address must stop
    // resolving then, although no unlock was called.
    const StringRef gone(std::string_view("gone"));
    freed = Lock(gone);
  }
  EXPECT_FALSE(At(freed, 1));
}

TEST_F(NumberedBuiltinAddresses, GiveAStringVariableANewString) {
  const StringRef old(std::string_view("old"));
  std::vector<Value> arguments{Value(old), Value(int64_t{20})};
  // The count is 2 because the argument holds the string beside old. Assigning the new string
  // gives that reference back, which leaves 1.
  EXPECT_EQ(HSGetRef(old.handle()), 2);
  EXPECT_EQ(CallByNumber(kStrVarAssignNew, arguments), 1);
  EXPECT_EQ(HSGetRef(old.handle()), 1);
  EXPECT_NE(arguments[0].string().handle(), old.handle());
  EXPECT_EQ(StrGetLength(arguments[0].string().handle()), 20u);

  arguments[1] = Value(int64_t{0xFFFFFFFF});  // More than a string may hold.
  EXPECT_EQ(CallByNumber(kStrVarAssignNew, arguments), 0);
  // The refusal still replaces what the variable held: it ends up with the empty handle, not with
  // the 20-byte string from the call before.
  EXPECT_EQ(arguments[0].string().handle(), HSTRING{});
}

TEST_F(NumberedBuiltinAddresses, CopyArrayElementsToAndFromAnAddress) {
  using Answer = std::pair<int64_t, int64_t>;  // the result and the length
  const auto array = ArrCreate(ValueClass::kNumber, ArrayBounds{.lower = 0, .upper = 2});
  ASSERT_TRUE(ArrSetElement(array, 1, Value(NumFromInteger(42))));
  const auto scratch = static_cast<int64_t>(Scratch().Pack());
  // Passes length, address, index and array in that order and returns the result with the length
  // as it stands afterwards. A zero for to means the array created above, so other arrays or a bad
  // handle such as 999 must be given explicitly.
  const auto call = [&](uint16_t number, int64_t length, int64_t address, int64_t index,
                        int64_t to = 0) {
    std::vector<Value> arguments{Value(length), Value(address), Value(index),
                                 Value(to ? to : int64_t{Raw(array)})};
    const int64_t result = CallByNumber(number, arguments);
    return std::pair{result, arguments[0].integer()};
  };

  // There is room for 100 bytes, but a Number element takes 13, and that is the length reported.
  // With room for 5, as further down, just 5 are copied and reported.
  EXPECT_EQ(call(kArrGetElement, 100, scratch, 1), Answer(1, 13));
  EXPECT_EQ(app_.Evaluate("scratch"), "42");
  app_.Evaluate("Set scratch = 7");
  EXPECT_EQ(call(kArrSetElement, 13, scratch, 2).first, 1);
  EXPECT_EQ(NumToLong(ArrGetElement(array, 2)->number()), 7);
  EXPECT_EQ(call(kArrSetElement, 0, scratch, 2).first, 1);  // Nothing given: a NULL number.
  EXPECT_TRUE(NumIsNull(ArrGetElement(array, 2)->number()));
  EXPECT_EQ(call(kArrGetElement, 5, scratch, 1), Answer(1, 5));

  const int64_t nowhere = 0x7FFF0000;
  for (auto [number, address, index, to] :
       {std::tuple{kArrGetElement, scratch, int64_t{3}, int64_t{0}},
        {kArrGetElement, scratch, -1, 0},
        {kArrGetElement, scratch, 0, 999},
        {kArrGetElement, nowhere, 0, 0},
        {kArrSetElement, scratch, 3, 0},
        {kArrSetElement, nowhere, 0, 0}}) {
    // A refused call answers 0 and leaves the length at the 13 that went in. The refused indexes
    // are 3 and -1, outside the bounds 0 to 2.
    EXPECT_EQ(call(number, 13, address, index, to), Answer(0, 13)) << number << " " << index;
  }

  // A dynamic array grows to the element.
  app_.Evaluate("Set scratch = 7");
  const auto dynamic = ArrCreate(ValueClass::kNumber, ArrayBounds{});
  EXPECT_EQ(call(kArrSetElement, 13, scratch, 5, Raw(dynamic)).first, 1);
  EXPECT_EQ(ArrGetInfo(dynamic)->upper, 5);
  EXPECT_EQ(NumToLong(ArrGetElement(dynamic, 5)->number()), 7);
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
  // The literal has no reference count to read, and -1 is the answer that marks this.
  EXPECT_EQ(app.Evaluate("Stored()"), "-1");
}

// Numbers above 1000 come from a second table of one entry.
TEST(BuiltinNumbers, AboveAThousandReachTheSecondTable) {
  MessageBoxes boxes;
  std::vector<Value> none;
  EXPECT_EQ(CallByNumber(1001, none), 1);
  EXPECT_EQ(boxes.Take(), std::vector<std::string>{"User Function test invoked."});
  // The neighbours on both sides of 1001 have no entry, and the lookup says so with a null pointer
  // that must not be called.
  EXPECT_EQ(FindBuiltinEntry(1002), nullptr);
  EXPECT_EQ(FindBuiltinEntry(1000), nullptr);
}

}  // namespace
}  // namespace parlotte
