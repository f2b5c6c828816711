// Reading and storing variables, wherever they live.
#include "language/interpreter/errors.h"
#include "language/interpreter/instructions/instruction_set.h"
#include "language/interpreter/instructions/transfer.h"
#include "language/interpreter/instructions/window_access.h"
#include "language/interpreter/storage.h"
#include "resources/string_id.h"

namespace parlotte::exec {
namespace {

using enum Opcode;

[[noreturn]] void FailNoSuchVariable() { ExecFatalError(StringId::kVariableNotInWindow); }

// Without the flag the offset is 0 and has no operand. With it, the offset follows the holder if
// there is one: a window's variable has the window in node[0] and the offset in node[1], a global
// has the offset in node[0].
uint16_t OffsetOfVariable(const Node& node, const Frame& frame) {
  if (!(node.typeByte & kVariableOffsetFlag)) return 0;
  return frame.Word(node[HasHolderOperand(KindOfVariable(node)) ? 1 : 0]);
}

// Turns a null area into the fatal error for a missing variable, so callers can use the result
// without a test.
LocalArea& Existing(LocalArea* area) {
  if (!area) FailNoSuchVariable();
  return *area;
}

// Caller parameters and the SQL buffer have no case here, so asking for the address of one ends as
// damaged data. Reads and stores of them do not come this way, as FindPlace handles both itself.
FarPtr BaseOfVariable(const Node& node, const Frame& frame) {
  switch (KindOfVariable(node)) {
    case VariableKind::kLocal: return Existing(vm.locals).LocalsAddress();
    case VariableKind::kParameter: return Existing(vm.parameters).ParametersAddress();
    case VariableKind::kGlobal: return vm.globals;
    case VariableKind::kForm: return vm.context.formBase;
    case VariableKind::kObject: return vm.context.objectBase;
    case VariableKind::kClass: return vm.context.classBase;
    // The address is unpacked as it stands; whether it still leads to a live block is found out
    // when PlaceAtAddress resolves it.
    case VariableKind::kAddress: return FarPtr::Unpack(frame.Long(node[0]));
    case VariableKind::kWindow: return VariablesOfWindow(ValidWindow(node[0], frame));
    case VariableKind::kChildObject:
      return ExecContextOfWindow(ValidWindow(node[0], frame)).objectBase;
    default: ThrowDamagedData();
  }
}

FarPtr AddressOfVariable(const Node& node, const Frame& frame) {
  return BaseOfVariable(node, frame) + OffsetOfVariable(node, frame);
}

Bytes PlaceAtAddress(const Node& node, const Frame& frame, size_t size) {
  const FarPtr address = AddressOfVariable(node, frame);
  if (const auto place = vm.blocks.Resolve(address, size)) return *place;
  // A reference can outlive the function or window whose variable it names.
  const bool isDeadReference =
      address ? !vm.blocks.IsLive(address.block) : KindOfVariable(node) == VariableKind::kAddress;
  // A live block that is too short for the offset and size counts as a missing variable, not as a
  // dead reference. So does a null address, unless the node's kind is kAddress, where the code
  // itself supplied it.
  if (isDeadReference) ExecFatalError(StringId::kVariableReferenceProblem);
  FailNoSuchVariable();
}

}  // namespace

// Locals and parameters are reached directly: they get an address only when code asks for one.
Bytes FindPlace(const Node& node, const Frame& frame, size_t size) {
  Bytes area;
  switch (KindOfVariable(node)) {
    case VariableKind::kLocal: area = Existing(vm.locals).locals(); break;
    case VariableKind::kParameter: area = Existing(vm.parameters).parameters(); break;
    case VariableKind::kCallerParameter: area = Existing(vm.callerParameters).parameters(); break;
    case VariableKind::kSqlBuffer: area = vm.sqlBuffer; break;
    default: return PlaceAtAddress(node, frame, size);
  }
  const size_t offset = OffsetOfVariable(node, frame);
  // The whole value must fit, not just its first byte: in an area of 10 bytes, a value of 4 bytes
  // at offset 8 fails here.
  if (!area.Holds(offset, size)) FailNoSuchVariable();
  return area.Sub(offset, size);
}

namespace {

// Runs when the node is linked, and notes only an offset that is a literal, since a computed one
// can differ from run to run. A local has no holder operand, so node[0] is the offset. Its range
// is left to PlaceOfVariable, which checks it against the locals current at each run.
void NoteLocalOffset(Node& node) {
  const bool hasOffset = node.typeByte & kVariableOffsetFlag;
  if (KindOfVariable(node) == VariableKind::kLocal && hasOffset && node[0].isLeaf()) {
    node.localOffset = node[0].literal.U16(0);
  }
}

template <ValueClass kClass>
void Read(const Node& node, Frame& frame) {
  ReadInto(node, frame, kClass, PlaceOfVariable(node, frame, ValueSize(kClass)));
}

template <ValueClass kClass>
void Store(const Node& node, Frame& frame) {
  // The value is the last operand, behind the holder and the offset, whose presence depends on the
  // type byte. An index from the front would therefore not be the same for all stores.
  StoreFrom(node.last(), frame, kClass, PlaceOfVariable(node, frame, ValueSize(kClass)));
}

// The operand count stays 0 because a holder and an offset are added by OperandsOfTypeByte.
template <ValueClass kClass>
constexpr Instruction kRead{.handler = Read<kClass>, .prepare = NoteLocalOffset};

template <ValueClass kClass>
constexpr Instruction kStore{
    .handler = Store<kClass>, .operandCount = 1, .prepare = NoteLocalOffset};

// Both steps can apply to one node: the handlers that PrepareStoreOfJoin may put in place of Store
// also find their variable through PlaceOfVariable, and so use the offset noted here.
void PrepareStoreOfString(Node& node) {
  NoteLocalOffset(node);
  PrepareStoreOfJoin(node);
}

// Packs the address without resolving it, so a bad one shows only when something is read or stored
// through it.
void TakeAddress(const Node& node, Frame& frame) {
  frame.Out(node).SetU32(0, AddressOfVariable(node, frame).Pack());
}

void MakeObjectReference(const Node& node, Frame& frame) {
  ObjectReference{AddressOfVariable(node, frame), frame.Item(node.last())}.Write(frame.Out(node));
}

void CopyLong(const Node& node, Frame& frame) { frame.Out(node).SetU32(0, frame.Long(node[0])); }

// Hands the operand's string on to this node, where a read of a variable would share it.
void MoveString(const Node& node, Frame& frame) { frame.MoveString(node[0], frame.Out(node)); }

void ReleaseString(const Node& node, Frame& frame) {
  // A leaf is a literal, which the next run of the same node reads again, so its string must stay.
  // Only a string that a computed operand left in its place is released.
  if (!node[0].isLeaf()) ReleaseStringIn(frame.Out(node[0]));
}

// Bind and INTO references are compiled for one context, and run later.
void PassSqlCheck(const Node& node, Frame& frame, uint32_t actual) {
  if (frame.Long(node[0]) != actual) ExecFatalError(StringId::kSqlContextIncompatible);
  // The checked word becomes the node's own value, so the check can stand wherever that word is
  // wanted as an operand.
  frame.Out(node).SetU16(0, frame.Word(node[1]));
}

void CheckBindContext(const Node& node, Frame& frame) {
  PassSqlCheck(node, frame, Raw(vm.bindContext));
}

void CheckObjectBase(const Node& node, Frame& frame) {
  PassSqlCheck(node, frame, vm.context.objectBase.Pack());
}

}  // namespace

void DefineVariableAccess(InstructionSet& set) {
  set[kReadDate] = kRead<ValueClass::kDateTime>;
  set[kReadHandle] = kRead<ValueClass::kHandle>;
  set[kReadNumber] = kRead<ValueClass::kNumber>;
  set[kReadString] = kRead<ValueClass::kString>;
  set[kReadLong] = kRead<ValueClass::kTemplate>;
  set[kReadObjectReference] = kRead<ValueClass::kObject>;
  set[kStoreDate] = kStore<ValueClass::kDateTime>;
  set[kStoreHandle] = kStore<ValueClass::kHandle>;
  set[kStoreNumber] = kStore<ValueClass::kNumber>;
  // Written out instead of using kStore, because only a string store may have a join to build in
  // place and so needs the longer preparation.
  set[kStoreString] = {
      .handler = Store<ValueClass::kString>, .operandCount = 1, .prepare = PrepareStoreOfString};
  set[kVariableAddress] = {TakeAddress};
  set[kMakeObjectReference] = {MakeObjectReference, 1};
  set[kLongLiteral] = {CopyLong, 1};
  set[kCopyString] = {MoveString, 1};
  set[kDiscardString] = {ReleaseString, 1};
  set[kReleaseString] = {ReleaseString, 1};
  set[kCheckBindContext] = {CheckBindContext, 2};
  set[kCheckObjectBase] = {CheckObjectBase, 2};
}

}  // namespace parlotte::exec
