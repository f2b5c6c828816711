// Calls every built-in with the worst arguments that its signature allows. Each call has to return
// or to halt the run; the sanitizers watch for the rest.
#include <gtest/gtest.h>

#include <random>

#include "base/words.h"
#include "builtins/dispatch.h"
#include "harness/runtime/windowed_app.h"
#include "language/interpreter/arrays.h"
#include "language/interpreter/errors.h"
#include "language/model/catalogue.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/paths.h"
#include "services/non_local_exit.h"

namespace parlotte {
namespace {

// Calls the catalogue's built-ins, and sends a range of messages, with arguments drawn from lists
// of edge values, all against one small running program with many kinds of window. Argument()
// turns a parameter's external type into a value, Call() runs the built-in and returns even if it
// leaves by a non-local exit, and Recover() restarts the program before the next call if need be.
// The isInCall_ flag links Call() to the desktop's director, which presses keys only while a call
// is in progress.
constexpr std::string_view kProgram = R"(
    Variables
      Number: nGlobal
    Form Window: frm
      Accesories Enabled? Yes
      Contents
        Data Field: df
          Data Type: Number
        Multiline Field: ml
        Pushbutton: pb
        Radio Button: rb
        List Box: lb
          Multiple selection? Yes
          List Initialization
            Text: one
        Combo Box: cmb
        Horizontal Scroll Bar: sb
        Picture: pic
        Child Table: tbl
          Contents
            Column: col
    MDI Window: mdi
      Contents
        Form Window: frmChild
    Dialog Box: dlg
      Message Actions
        On VEM_CreateComplete
          Call VexEndDialog(hWndForm, 1)
)";

class HostileArguments : public testing::Test {
 protected:
  void SetUp() override {
    Start();
    // Whatever asks the user gets an answer, and a pause runs out.
    app.desktop.host().SetDirector([this](bool isBusy) {
      if (isBusy || !isInCall_) return false;
      AdvanceVirtualClock(UINT16_MAX);
      // Escape or Enter is drawn at random, so over many calls a dialog is both cancelled and
      // accepted.
      app.desktop.gestures().Press({Pick<uint16_t>({VK_ESCAPE, VK_RETURN})});
      return true;
    });
  }

  // Starts again if the last call halted the run, or opened or closed a window.
  void Recover() {
    // Comparing counts works because Windows() appends the same four handles every time, so a
    // difference comes from the desktop's own windows.
    if (!ExecStopRequested() && Windows().size() == windowCount_) return;
    app.Stop();
    Start();
  }

  void Call(BuiltinId id, std::vector<Value> arguments) {
    const ScopedValue inCall(isInCall_, true);
    ExcCatch([&] { FindBuiltinEntry(Raw(id))(arguments); });
  }

  std::vector<HWND> Windows() const {
    std::vector<HWND> windows = DescendantWindows(GetDesktopWindow());
    // The fixed handles also keep the list from being empty, which Pick() needs.
    windows.insert(windows.end(), {HWND{}, HWND{0xFFFE}, HWND_BROADCAST, GetDesktopWindow()});
    return windows;
  }

  Value Argument(ExternalType type) {
    using enum ExternalType;
    switch (type) {
      case kBool:
      case kLpBool: return Integer({0, 1});
      case kByte:
      case kLpByte: return Integer({0, 1, 255});
      case kInt:
      case kLpInt: return Integer({0, 1, 2, 5, -1, 100, INT16_MAX, INT16_MIN});
      case kLong:
      // 70000 does not fit in 16 bits: cut to a word it would become 4464.
      case kLpLong: return Integer({0, 1, -1, 70000, INT32_MAX, INT32_MIN});
      case kDword:
      case kLpDword: return Integer({0, 1, 70000, UINT32_MAX});
      case kHwnd:
      // The windows are listed afresh for each argument, since earlier calls may have changed
      // them.
      case kLpHwnd: return Value(int64_t{Pick(Windows())});
      case kHArray: return Value(int64_t{Raw(Array())});
      // nGlobal is an item of the program but no window, unlike the form and the dialog.
      case kTemplate: return Integer({0, 1, UINT32_MAX, Item("frm"), Item("dlg"), Item("nGlobal")});
      case kNumber:
      case kLpNumber:
      case kDateTime:
      case kLpDateTime:
        return Value(
            NumFromText(Pick<std::string_view>({"", "0", "-1", "0.5", "1E300", "-1E300"})));
      case kHString:
      case kLpHString:
      case kLpStr:
        return Value(
            StringRef(Pick<std::string_view>({"", "?", "%s%n", "frm", "\xFF\r\n", kLongText})));
      default: return Integer({0, 1, 2, 0x8000, UINT16_MAX});
    }
  }

  WindowedApp app{kProgram};

 private:
  // Longer than a 16-bit length can tell. It is static because Argument() passes it on as a view,
  // which must not outlive its text.
  static inline const std::string kLongText = std::string(70000, 'W');

  void Start() {
    ASSERT_TRUE(app.Run()) << app.errors();
    windowCount_ = Windows().size();
  }

  template <typename T>
  T Pick(const std::vector<T>& choices) {
    // The choices must not be empty, or the remainder would divide by zero.
    return choices[random_() % choices.size()];
  }

  Value Integer(const std::vector<int64_t>& choices) { return Value(Pick(choices)); }
  int64_t Item(std::string_view name) const { return Raw(app.ItemNamed(name)); }

  // A third of the draws give a handle without creating an array; the others create one whose
  // bounds may be negative or start above zero.
  HARRAY Array() {
    const auto kind =
        Pick<ValueClass>({ValueClass::kNone, ValueClass::kNumber, ValueClass::kString});
    if (kind == ValueClass::kNone) return Pick<HARRAY>({HARRAY::kNone, HARRAY{0xFFF0}});
    return ArrCreate(kind, Pick<ArrayBounds>({{}, {-3, -1}, {0, 3}, {5, 6}}));
  }

  // Default-seeded, so a test draws the same sequence on every run and a failure can be repeated.
  std::minstd_rand random_;
  size_t windowCount_ = 0;
  bool isInCall_ = false;
};

TEST(BuiltinCatalogue, HasAFunctionBehindEveryLine) {
  // Gathers the names, so that one failure lists them all.
  std::string unbuilt;
  for (const BuiltinDecl& builtin : BuiltinCatalogue()) {
    if (!IsBuiltinBuilt(Raw(builtin.id()))) unbuilt += std::string(builtin.name()) + " ";
  }
  EXPECT_EQ(unbuilt, "");
}

// The catalogue in slices, each its own test, so that the calls run side by side.
constexpr size_t kCatalogueSlices = 8;

class HostileArgumentsSlice : public HostileArguments,
                              public testing::WithParamInterface<size_t> {};

TEST_P(HostileArgumentsSlice, NoBuiltinIsBrokenByThem) {
  constexpr int kCallsForEachParameter = 8;
  const std::span<const BuiltinDecl> catalogue = BuiltinCatalogue();
  // Slice 3 takes entries 3, 11, 19 and so on; the eight slices never overlap and together cover
  // the catalogue.
  for (size_t index = GetParam(); index < catalogue.size(); index += kCatalogueSlices) {
    const BuiltinDecl& builtin = catalogue[index];
    // The compiler makes up the arguments of these two.
    const bool isRewritten = builtin.name().starts_with("VexSendClassMessage");
    if (!IsBuiltinBuilt(Raw(builtin.id())) || isRewritten) continue;
    SCOPED_TRACE(builtin.name());
    // The <= gives a built-in without parameters its one call; one with three parameters gets 25.
    for (size_t call = 0; call <= kCallsForEachParameter * builtin.parameters().size(); ++call) {
      std::vector<Value> arguments;
      for (TypePair type : builtin.parameters()) arguments.push_back(Argument(type.external));
      EXPECT_NO_THROW(Call(builtin.id(), std::move(arguments)));
      Recover();
    }
    // Messages that the calls left in the queue are handled here, and these too may halt the run
    // or change the windows, hence the second Recover().
    app.desktop.Pump();
    Recover();
  }
  // A built-in may have changed the current directory, which belongs to the process and not to
  // app.
  SetCurrentDirectory("C:\\");
}

INSTANTIATE_TEST_SUITE_P(Catalogue, HostileArgumentsSlice,
                         testing::Range<size_t>(0, kCatalogueSlices));

// Many of them expect a pointer.
TEST_F(HostileArguments, NoWindowIsBrokenByAnyMessage) {
  constexpr Message kBeyondControlMessages = 0x0700;
  for (Message message = 0; message < kBeyondControlMessages; ++message) {
    const Value wParam = Argument(ExternalType::kWord);
    const Value lParam = Argument(ExternalType::kLong);
    // The loop walks a copy of the list, so a window destroyed by the message does not disturb it;
    // its stale handle is simply tried as well.
    for (const HWND window : Windows()) {
      Call(BuiltinId::VexSendMsg,
           {Value(int64_t{window}), Value(int64_t{message}), wParam, lParam});
    }
    app.desktop.Pump();
    Recover();
  }
}

}  // namespace
}  // namespace parlotte
