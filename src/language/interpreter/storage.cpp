/*
 * Builds and tears down the blocks that hold variables. A Layout is filled first: each Add extends
 * an image of starting bytes and notes where strings and arrays lie. Initialize then copies that
 * image into a block and makes its arrays, and Release gives both back. VariableBlock::Create
 * joins a layout to bytes with a far address and keeps them in vm.variableBlocks until Free.
 * Giving, moving or withdrawing an address raises vm.changes.
 */
#include "language/interpreter/storage.h"

#include <algorithm>

#include "base/scope.h"
#include "language/interpreter/machine.h"
#include "language/interpreter/string_place.h"
#include "outline/navigation.h"

namespace parlotte::exec {
namespace {

// Only classes that contain themselves come near these.
constexpr int kMaxObjectDepth = 100;
// Needed beside the depth limit: 20 classes that each hold two objects of the next make over a
// million objects at a depth of only 20.
constexpr size_t kMaxObjectCount = 0x10000;

HARRAY CreateArray(const VarDesc& array) {
  if (array.valueClass != ValueClass::kObject) return ArrCreate(array.valueClass, *array.bounds);
  return ArrCreateObjects(array.classItem, array.elementSize, *array.bounds);
}

bool IsNamedBy(const ExecContext& context, BlockId block) {
  return std::ranges::count(context.bases(), block, &FarPtr::block) > 0;
}

bool IsInUse(BlockId block) {
  return IsNamedBy(vm.context, block) ||
         std::ranges::any_of(vm.savedContexts,
                             [&](const ExecContext& saved) { return IsNamedBy(saved, block); });
}

}  // namespace

void Layout::Add(VarDesc variable, uint16_t homeOffset) {
  variable.offset += homeOffset;
  if (variable.valueClass == ValueClass::kObject && !variable.bounds) {
    return AddMembers(variable.classItem, variable.offset);
  }
  const ValueClass held = variable.bounds ? ValueClass::kHandle : variable.valueClass;
  // A variable outside the block is refused here, before its offset is recorded. An object needs
  // no check of its own, since its members come through here one by one.
  const Bytes place = Bytes(image_).Sub(variable.offset, ValueSize(held));
  if (variable.bounds) arrays_.push_back(variable);
  if (held == ValueClass::kString) strings_.push_back(variable.offset);
  if (held == ValueClass::kNumber) StoreNumber(place, NumFromInteger(0));
}

void Layout::AddSection(HITEM section) {
  for (const HITEM declaration : ItemChildren(section)) Add(DescribeVariable(declaration));
}

void Layout::AddMembers(HITEM classItem, uint16_t offset) {
  // The depth falls back when this object is done, while objectCount_ keeps growing over the whole
  // layout.
  const ScopedValue depth(objectDepth_, objectDepth_ + 1);
  if (objectDepth_ > kMaxObjectDepth || ++objectCount_ > kMaxObjectCount) ThrowDamagedData();
  ClsWalkInstanceVars(classItem, offset, [this](HITEM declaration, uint16_t homeOffset) {
    Add(DescribeVariable(declaration), homeOffset);
    return true;
  });
}

bool Layout::Initialize(Bytes block) const {
  // The image has to go in first. If an array cannot be made, Release visits the places of all
  // arrays, also those not reached yet, and must find the image's bytes there.
  block.Put(0, image_);
  for (const VarDesc& array : arrays_) {
    const HARRAY number = CreateArray(array);
    if (number == HARRAY::kNone) {
      Release(block);
      return false;
    }
    block.SetU16(array.offset, Raw(number));
  }
  return true;
}

void Layout::Release(Bytes block) const {
  // Lent strings rely on the reference that their variable holds, so they get their own before it
  // is given up.
  KeepLentStrings();
  for (const uint16_t offset : strings_) ReleaseStringIn(block.From(offset));
  for (const VarDesc& array : arrays_) {
    ArrFree(HARRAY{block.U16(array.offset)});
    block.SetU16(array.offset, Raw(HARRAY::kNone));
  }
}

void Addressable::Forget() const {
  ++vm.changes;
  vm.blocks.Remove(id_);
}

FarPtr Addressable::AddressOf(Bytes bytes) {
  // Later calls ignore `bytes`; a block that has moved is reported through Follow.
  if (id_ != BlockId::kNone) return {id_};
  ++vm.changes;
  id_ = vm.blocks.Add(bytes);
  return {id_};
}

void Addressable::Follow(Bytes bytes) const {
  if (id_ == BlockId::kNone) return;
  ++vm.changes;
  vm.blocks.Update(id_, bytes);
}

FarPtr VariableBlock::Create(Layout layout) {
  const auto block = std::make_shared<VariableBlock>(std::move(layout));
  const FarPtr address = block->address_.AddressOf(block->bytes_);
  // On failure the only pointer to the block goes, and the destructor of its Addressable withdraws
  // the address.
  if (!address || !block->layout_.Initialize(block->bytes_)) return {};
  vm.variableBlocks[address.block] = block;
  return address;
}

void VariableBlock::Free(BlockId block) {
  if (const auto entry = vm.variableBlocks.extract(block)) {
    entry.mapped()->layout_.Release(entry.mapped()->bytes_);
  }
}

void FreeRetiredBlocks() {
  std::erase_if(vm.retiredBlocks, [](BlockId block) {
    // A block still named by the current or a saved context stays in the list for a later call.
    if (IsInUse(block)) return false;
    VariableBlock::Free(block);
    return true;
  });
}

}  // namespace parlotte::exec
