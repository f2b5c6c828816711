/*
 * Stores the table of inherited message handlers, searches it, and turns the entry found into the
 * two bases that its code needs. ClsFindMessageHandler reads the stored bytes directly and stops
 * at the first match; its result goes on to ClsHandlerBases.
 */
#include "language/model/class_messages.h"

#include "base/words.h"
#include "outline/class_lookup.h"
#include "outline/item_data.h"
#include "outline/predicates.h"

namespace parlotte {
namespace {

constexpr uint8_t kInOriginFlag = 0x01;

InheritedHandler ReadEntry(ByteReader& reader) {
  return {reader.U16(), reader.U16(), HITEM{reader.U32()}, (reader.U8() & kInOriginFlag) != 0};
}

}  // namespace

std::optional<ClassMsgTable> ClsReadMsgTable(HITEM owner) {
  ByteReader reader(ItemFindData(owner, DataCode::kClassMessages).value_or(ConstBytes()));
  // Missing and empty data both count as no table, whereas a stored count of 0 gives an empty one.
  if (reader.atEnd()) return std::nullopt;
  ClassMsgTable table;
  for (size_t count = reader.U16(); count > 0; --count) table.push_back(ReadEntry(reader));
  return table;
}

bool ClsWriteMsgTable(HITEM owner, const ClassMsgTable& table) {
  ByteVector data;
  AppendU16(data, static_cast<uint16_t>(table.size()));
  for (const InheritedHandler& entry : table) {
    AppendU16(data, entry.message);
    AppendU16(data, entry.offset);
    AppendU32(data, Raw(entry.onItem));
    data.push_back(entry.isInOrigin ? kInOriginFlag : 0);
  }
  return ItemWriteData(owner, DataCode::kClassMessages, data);
}

std::optional<InheritedHandler> ClsFindMessageHandler(HITEM item, uint16_t message) {
  const bool hasOwnTable = ItemIsClassChild(item) || ItemIsClass(item);
  if (!hasOwnTable && !ItemIsClassObject(item)) return std::nullopt;

  // A plain object keeps no table of its own and uses that of its class.
  const HITEM owner = hasOwnTable ? item : ClsOfObject(item, ClassLink::kStored);
  ByteReader reader(ItemFindData(owner, DataCode::kClassMessages).value_or(ConstBytes()));
  for (size_t count = reader.atEnd() ? 0 : reader.U16(); count > 0; --count) {
    const InheritedHandler entry = ReadEntry(reader);
    if (entry.message == message) return entry;
  }
  return std::nullopt;
}

BaseOffsets ClsHandlerBases(HITEM item, const std::optional<InheritedHandler>& handler) {
  BaseOffsets bases = ClsWindowBases(item);
  if (!handler) {
    bases.classPart = 0;
  } else if (handler->isInOrigin) {
    // The class base is at the home of the last origin, and the handler's home lies before it: 40
    // with an offset of 16 gives 24.
    bases.classPart -= handler->offset;
  } else {
    // Counted forward from the instance: 20 with an offset of 8 gives 28.
    bases.object += handler->offset;
  }
  return bases;
}

}  // namespace parlotte
