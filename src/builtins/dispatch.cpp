/*
 * Turns the number of a built-in into the function that runs it. The first lookup that needs the
 * table gathers the bindings of all the families into two arrays indexed by number, and later
 * lookups only read them. A slot that no family filled stays null, which is how a lookup reports a
 * missing function.
 */
#include "builtins/dispatch.h"

#include <array>

#include "base/words.h"
#include "builtins/families.h"
#include "platform/user/message_box.h"
#include "resources/string_id.h"
#include "services/message_box.h"

namespace parlotte {
namespace {

constexpr size_t kHighestBuiltinNumber = 617;

struct BuiltinDispatchTable {
  // One slot more than the highest number, so that a number is its own index, from 0 to 617.
  std::array<BuiltinEntry, kHighestBuiltinNumber + 1> entries{};
  std::array<const DirectBuiltin*, kHighestBuiltinNumber + 1> direct{};
};

// clang-format off
constexpr BuiltinFamily (*kFamilies[])() = {
    AppearanceBuiltins,
    ApplicationBuiltins,
    ClassMessageBuiltins,
    CommonDialogBuiltins,
    CompressionBuiltins,
    DataQueryBuiltins,
    DateBuiltins,
    DdeBlockBuiltins,
    DdeClientBuiltins,
    DdeServerBuiltins,
    DirectoryBuiltins,
    DraggingBuiltins,
    EditingBuiltins,
    EvaluationBuiltins,
    ExternalServiceBuiltins,
    FieldBuiltins,
    FileBuiltins,
    FormatBuiltins,
    FocusBuiltins,
    ImageBuiltins,
    ListBuiltins,
    ListFillBuiltins,
    LogBuiltins,
    MenuBuiltins,
    MessageBuiltins,
    NumberBuiltins,
    ObjectBuiltins,
    PrintingBuiltins,
    ProfileBuiltins,
    ProgramBuiltins,
    ReportBuiltins,
    RunControlBuiltins,
    OutlineBuiltins,
    SqlBuiltins,
    StringBuiltins,
    TableClipboardBuiltins,
    TableColumnBuiltins,
    TableFillBuiltins,
    TablePresentationBuiltins,
    TableRowBuiltins,
    TableValueBuiltins,
    TableWriteBackBuiltins,
    QueryTableBuiltins,
    WindowCreationBuiltins,
    WindowGeometryBuiltins,
    WindowHierarchyBuiltins,
    WindowTextBuiltins,
    WindowVisibilityBuiltins,
};
// clang-format on

const BuiltinDispatchTable& BuiltEntries() {
  static const BuiltinDispatchTable table = [] {
    BuiltinDispatchTable built;
    for (const auto family : kFamilies) {
      for (const BuiltinBinding& binding : family()) {
        // A number above 617 makes at() throw instead of writing past the array. If two bindings
        // share a number, the later family in kFamilies wins.
        built.entries.at(Raw(binding.id)) = binding.entry;
        built.direct.at(Raw(binding.id)) = binding.direct;
      }
    }
    return built;
  }();
  return table;
}

// Numbers above 1000 come from a second table, whose one entry shows that it was reached.
constexpr uint16_t kFirstSecondTableNumber = 1001;

Value ShowUserFunctionReached(BuiltinArguments) {
  MessageBoxId(StringId::kUserFunctionInvoked, MB_OK);
  return Value(int64_t{true});
}

constexpr BuiltinEntry kSecondTable[] = {ShowUserFunctionReached};

}  // namespace

BuiltinEntry FindBuiltinEntry(uint16_t number) {
  if (number >= kFirstSecondTableNumber) {
    // 1001 gives index 0, the one entry; 1002 gives index 1 and so null.
    const size_t index = number - kFirstSecondTableNumber;
    return index < std::size(kSecondTable) ? kSecondTable[index] : nullptr;
  }
  // The check also bounds the index: 618 to 1000 belong to neither table and give null.
  return IsBuiltinBuilt(number) ? BuiltEntries().entries[number] : nullptr;
}

const DirectBuiltin* FindDirectBuiltin(uint16_t number) {
  // Numbers of the second table fall outside this range, so they have no direct entry.
  return number <= kHighestBuiltinNumber ? BuiltEntries().direct[number] : nullptr;
}

bool IsBuiltinBuilt(uint16_t number) {
  return number <= kHighestBuiltinNumber && BuiltEntries().entries[number] != nullptr;
}

}  // namespace parlotte
