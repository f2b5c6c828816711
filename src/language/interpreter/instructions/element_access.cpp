// Reading and storing the elements of arrays. The first two operands are the array and the index.
#include "language/interpreter/errors.h"
#include "language/interpreter/instructions/instruction_set.h"
#include "language/interpreter/instructions/transfer.h"
#include "resources/string_id.h"
#include "services/message_box.h"

namespace parlotte::exec {
namespace {

using enum Opcode;

HARRAY ArrayOf(const Node& node, const Frame& frame) { return HARRAY{frame.Word(node[0])}; }
int32_t IndexOf(const Node& node, const Frame& frame) { return NumToLong(frame.Number(node[1])); }

// The user may let the code go on without the element.
void ReportOutOfBounds(int exitCode) {
  if (vm.errorsAreSilent) ExcThrow(kExitHalt);
  if (MessageBoxId(StringId::kArrayOutOfBounds, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDCANCEL) {
    ExcThrow(exitCode);
  }
}

template <ValueClass kClass>
void ReadElement(const Node& node, Frame& frame) {
  const auto element = ArrElement(ArrayOf(node, frame), IndexOf(node, frame));
  if (!element) return ReportOutOfBounds(kExitArrayReadCancelled);
  ReadInto(node, frame, kClass, *element);
}

template <ValueClass kClass>
void StoreElement(const Node& node, Frame& frame) {
  const auto element = ArrElement(ArrayOf(node, frame), IndexOf(node, frame));
  if (!element) return ReportOutOfBounds(kExitArrayWriteCancelled);
  StoreFrom(node[2], frame, kClass, *element);
}

void AccessMember(const Node& node, Frame& frame) {
  const auto element = ArrElement(ArrayOf(node, frame), IndexOf(node, frame));
  if (!element) ExecFatalError(StringId::kArrayOutOfBounds);
  const Bytes member = element->From(frame.Word(node[2]));
  if (node.typeByte & kMemberReadFlag) {
    ReadInto(node, frame, TypeByteClass(node.typeByte), member);
  } else {
    StoreFrom(node[3], frame, TypeByteClass(node.typeByte), member);
  }
}

void ReferToElement(const Node& node, Frame& frame) {
  const auto object = ArrObjectAt(ArrayOf(node, frame), IndexOf(node, frame));
  if (!object) ExecFatalError(StringId::kArrayOutOfBounds);
  object->Write(frame.Out(node));
}

}  // namespace

void DefineElementAccess(InstructionSet& set) {
  set[kReadDateElement] = {ReadElement<ValueClass::kDateTime>, 2};
  set[kReadHandleElement] = {ReadElement<ValueClass::kHandle>, 2};
  set[kReadNumberElement] = {ReadElement<ValueClass::kNumber>, 2};
  set[kReadStringElement] = {ReadElement<ValueClass::kString>, 2};
  set[kStoreDateElement] = {StoreElement<ValueClass::kDateTime>, 3};
  set[kStoreHandleElement] = {StoreElement<ValueClass::kHandle>, 3};
  set[kStoreNumberElement] = {StoreElement<ValueClass::kNumber>, 3};
  set[kStoreStringElement] = {StoreElement<ValueClass::kString>, 3};
  set[kElementMember] = {AccessMember, 3};
  set[kElementAddress] = {ReferToElement, 2};
}

}  // namespace parlotte::exec
