/*
 * Settles an ordinal for each external function, by its declaration or by finding its name in the
 * library, and stores the layout of its parameters. Marks on the library, function and ordinal
 * items spare the lookup while nothing has changed. SignatureOfExternal reads the stored ordinals,
 * so a function found by name must have been through CmpCompileExternalFunctions first.
 */
#include "language/compiler/declarations/external_functions.h"

#include <algorithm>
#include <limits>

#include "base/text.h"
#include "language/compiler/declarations/declaration_text.h"
#include "language/interpreter/libraries.h"
#include "language/model/call_records.h"
#include "platform/kernel/files.h"

namespace parlotte::compiler {
namespace {

// Shared objects have no ordinals. This one only says that the name was found.
constexpr uint16_t kFoundByName = 1;

std::vector<HITEM> Libraries() {
  return ItemsIn(GlobalDeclarations(), ItemType::kExternalFunctions);
}

std::vector<HITEM> FunctionsOfLibrary(HITEM library) {
  std::vector<HITEM> functions;
  for (HITEM item : ItemChildren(library)) {
    if (ItemGetType(item) == ItemType::kExternalFunction) functions.push_back(item);
  }
  return functions;
}

std::string LibraryName(HITEM library) { return std::string(Trim(ItemValueText(library))); }

TypePair TypeOf(HITEM declaration) {
  // A function that declares no return type has no item here and gets the default pair.
  if (!declaration) return {};
  const ItemType type = ItemGetType(declaration);
  return {type, static_cast<ExternalType>(ItemGetList(declaration))};
}

// A plain parameter itself, or the members of a structure and of those within it.
void CollectMembers(HITEM parameter, std::vector<HITEM>& members) {
  if (!ItemIsStructType(parameter)) return members.push_back(parameter);
  // An empty structure would add no slot, and StoreParameterLayout needs one to carry the marks
  // that open and close it.
  if (!ItemFirstChild(parameter)) FailOn(parameter, StringId::kEmptyStructParameter);
  for (HITEM member : ItemChildren(parameter)) CollectMembers(member, members);
}

std::vector<HITEM> MembersOf(HITEM parameter) {
  std::vector<HITEM> members;
  CollectMembers(parameter, members);
  return members;
}

uint8_t TextLengthOf(HITEM member) {
  if (TypeOf(member).external != ExternalType::kCharArray) return 0;
  const int length = ItemGetInt(member);
  // The length is kept in one byte, so 1 to 255 is allowed; 0 is the answer for members of other
  // types.
  if (length < 1 || length > std::numeric_limits<uint8_t>::max()) {
    FailOn(member, StringId::kBadMemberLength);
  }
  return static_cast<uint8_t>(length);
}

void StoreParameterLayout(HITEM function) {
  const std::vector<HITEM> parameters = ItemsIn(function, ItemType::kExternalParameters);
  if (std::ranges::none_of(parameters, ItemIsStructType)) {
    // Without structures there is no layout: the old one is removed and its size becomes 0.
    ItemRemoveData(function, DataCode::kStruct);
    return Store(function, DataCode::kInt, 0);
  }
  std::vector<ParameterSlot> layout;
  for (HITEM parameter : parameters) {
    // For a number followed by a structure of two members, the structure has first = 1: slot 1
    // opens it and slot 2 closes it. With one member, the same slot does both. A structure inside
    // another is flattened and leaves no marks of its own.
    const size_t first = layout.size();
    for (HITEM member : MembersOf(parameter)) {
      layout.push_back({.textLength = TextLengthOf(member)});
    }
    if (!ItemIsStructType(parameter)) continue;
    layout[first].opensStructurePointer = ItemGetType(parameter) == ItemType::kStructPointer;
    layout[first].opensStructure = !layout[first].opensStructurePointer;
    layout.back().closesStructure = true;
  }
  const ByteVector data = EncodeParameterLayout(layout);
  Store(function, DataCode::kStruct, data);
  Store(function, DataCode::kInt, static_cast<uint16_t>(data.size()));
}

// A file that is newer than at the last compile must be searched again.
void ExtCheckLibraryFile(HITEM library) {
  const std::optional<std::string> path = FindLibraryFile(LibraryName(library));
  const std::optional<FileStatus> status = path ? GetFileStatus(*path) : std::nullopt;
  // With no file to look at, the marks stay as they are, so a library that is current raises no
  // fault by being absent.
  if (!status) return;
  const auto modified = static_cast<uint32_t>(status->modified);
  // With 100 stored, a file of time 120 clears the mark. One of time 90 leaves it, but 90 is
  // stored and is what the next compile compares with.
  if (modified > static_cast<uint32_t>(ItemGetLong(library))) MarkCurrent(library, false);
  Store(library, DataCode::kLong, modified);
}

// Looks the functions of one library up, and opens it only if it must.
class NameLookup {
 public:
  explicit NameLookup(HITEM library) : library_(library) {}

  void ExtResolveFunction(HITEM function, HITEM ordinal) {
    // An edit clears the mark of the item it touches, so all three must be current for the old
    // result to hold.
    if (IsCurrent(library_) && IsCurrent(function) && IsCurrent(ordinal)) return;
    const std::string name(LeadingIdentifier(ItemValueText(function)));
    if (name.empty()) FailOn(function, StringId::kFunctionNameMissing);

    const bool isFound = Open().Find(name) != nullptr;
    // Stored before the fault is thrown: a name that is missing leaves 0 and cleared marks, so the
    // next compile looks for it again.
    Store(ordinal, DataCode::kOrdinal, isFound ? kFoundByName : 0);
    MarkCurrent(function, isFound);
    MarkCurrent(ordinal, isFound);
    if (!isFound) FailOn(function, StringId::kExternalFunctionNotExported);
  }

 private:
  const ExternalLibrary& Open() {
    const std::string name = LibraryName(library_);
    if (name.empty()) FailOn(library_, StringId::kLibraryNameMissing);
    // Opened at the first function that needs it, then shared by the rest of this library's
    // functions.
    if (!opened_) opened_ = ExternalLibrary::Open(name);
    if (!opened_) {
      FailOn(library_, FindLibraryFile(name) ? StringId::kUnknownLibraryFormat
                                             : StringId::kExternalLibraryNotFound);
    }
    return *opened_;
  }

  HITEM library_;
  std::shared_ptr<ExternalLibrary> opened_;
};

uint16_t OrdinalOf(HITEM function) {
  const HITEM ordinal = ItemFindChild(function, ItemType::kExportOrdinal);
  const auto declared = static_cast<uint16_t>(ItemGetInt(ordinal));
  // A declared ordinal wins over the one stored by the lookup; 0 means that there is neither.
  return declared != 0 ? declared : ItemGetNumber(ordinal, DataCode::kOrdinal);
}

}  // namespace

std::vector<HITEM> ExternalFunctions() {
  std::vector<HITEM> functions;
  for (HITEM library : Libraries()) {
    std::ranges::copy(FunctionsOfLibrary(library), std::back_inserter(functions));
  }
  return functions;
}

void CmpCompileExternalFunctions(Compilation& compilation) {
  for (HITEM library : Libraries()) {
    ExtCheckLibraryFile(library);
    NameLookup lookup(library);
    for (HITEM function : FunctionsOfLibrary(library)) {
      compilation.Step();
      const HITEM ordinal = ItemFindChild(function, ItemType::kExportOrdinal);
      // A function with a declared ordinal skips the lookup, so a library with no other kind is
      // not opened at all.
      if (ordinal && ItemGetInt(ordinal) == 0) lookup.ExtResolveFunction(function, ordinal);
      if (OrdinalOf(function) == 0) FailOn(function, StringId::kOrdinalMissing);
      StoreParameterLayout(function);
    }
    // Reached once all its functions are through. After a fault, a library that was not current
    // stays so, and its functions are looked up again.
    MarkCurrent(library);
  }
}

ExternalSignature SignatureOfExternal(HITEM function) {
  ExternalSignature signature{
      OrdinalOf(function),
      TypeOf(ItemFirstChild(ItemFindChild(function, ItemType::kExternalReturns)))};
  for (HITEM parameter : ItemsIn(function, ItemType::kExternalParameters)) {
    signature.hasStructures |= ItemIsStructType(parameter);
    // Structures are flattened by MembersOf, as in StoreParameterLayout, so the types here line up
    // with the slots of the stored layout.
    for (HITEM member : MembersOf(parameter)) signature.parameters.push_back(TypeOf(member));
  }
  return signature;
}

}  // namespace parlotte::compiler
