#include "language/compiler/check/class_message_sends.h"

#include "language/compiler/check/references.h"
#include "language/compiler/declarations/message_tables.h"
#include "language/model/class_messages.h"
#include "outline/predicates.h"

namespace parlotte::compiler {
namespace {

std::optional<ClassMessageSend> FindInPart(ClassPart part, uint16_t message) {
  const std::optional<InheritedHandler> handler = ClsFindMessageHandler(part.classItem, message);
  if (!handler) return std::nullopt;
  return ClassMessageSend{handler->onItem, static_cast<uint16_t>(part.offset + handler->offset)};
}

std::optional<ClassMessageSend> FindInBases(HITEM classItem, uint16_t message, size_t position) {
  std::optional<ClassMessageSend> found;
  for (const ClassPart& base : ClsBases(classItem)) {
    const std::optional<ClassMessageSend> send = FindInPart(base, message);
    if (!send) continue;
    if (found) {
      FailAt(position, StringId::kMessageInheritedTwice,
             DescribeHandlers(found->handler, send->handler));
    }
    found = send;
  }
  return found;
}

std::optional<ClassMessageSend> ClsFindHandlerThroughOrigins(HITEM object, uint16_t message) {
  for (const Origin& origin : ClsOrigins(object)) {
    const HITEM handler = OwnHandler(origin.item, message);
    if (handler) return ClassMessageSend{handler, origin.homeOffset};
  }
  const std::optional<ClassPart> instance = ClsInstanceOf(object);
  return instance ? FindInPart(*instance, message) : std::nullopt;
}

}  // namespace

ClassMessageSend CmpClassMessageSend(const CodeSite& site, HITEM namedClass, uint16_t message,
                                     size_t position) {
  const HITEM sender = ItemIsFromClass(site.object) ? site.object : site.classItem;
  if (!sender) FailAt(position, StringId::kClassMessageOutsideClass);
  const bool isClass = ItemIsClass(sender);

  std::optional<ClassMessageSend> send;
  if (namedClass) {
    const std::optional<uint16_t> offset = ClsPartOffset(sender, namedClass);
    if (!offset) FailNotDerived(position, sender, namedClass);
    send = FindInPart({namedClass, *offset}, message);
  } else {
    send = isClass ? FindInBases(sender, message, position)
                   : ClsFindHandlerThroughOrigins(sender, message);
  }
  if (!send) {
    FailAt(position, isClass ? StringId::kMessageNotInheritedByClass
                             : StringId::kMessageNotInheritedByObject);
  }
  send->builtin = site.isDirectlyInClass() ? BuiltinId::VexSendClassMessage
                                           : BuiltinId::VexSendClassMessageNamed;
  return *send;
}

}  // namespace parlotte::compiler
