// Inherited message actions. A class, and each class child, keeps a ClassMsgTable as its CLASS_MSGS
// data: a count, then 9-byte entries of message, offset, On item and flags.
#pragma once

#include <optional>
#include <vector>

#include "language/model/classes.h"

namespace parlotte {

struct InheritedHandler {
  uint16_t message = 0;
  // Written in a class: how far the home lies after the instance. Written in an origin: how far it
  // lies before the home of the last origin.
  uint16_t offset = 0;
  HITEM onItem{};
  bool isInOrigin = false;
};

using ClassMsgTable = std::vector<InheritedHandler>;

// Nothing while the item has no table.
std::optional<ClassMsgTable> ClsReadMsgTable(HITEM owner);
bool ClsWriteMsgTable(HITEM owner, const ClassMsgTable& table);

// The handler that a class child or an object of a class inherits; for a class, the one that its
// objects inherit.
std::optional<InheritedHandler> ClsFindMessageHandler(HITEM item, uint16_t message);

// The bases for running a handler in the window of an item: one that it inherits, or else its own.
BaseOffsets ClsHandlerBases(HITEM item, const std::optional<InheritedHandler>& handler);

}  // namespace parlotte
