/*
 * Gathers a variable's description from its declaration item, and converts lists of such
 * descriptions to and from their stored bytes. ReadVariableList and EncodeVariableList must agree
 * on the order and width of each field, as the bytes carry no tags.
 */
#include "language/model/variable_records.h"

#include "language/model/declaration_types.h"
#include "outline/class_lookup.h"
#include "outline/item_data.h"
#include "outline/navigation.h"

namespace parlotte {

ArrayBounds ArrayBounds::Read(ConstBytes bytes) { return {bytes.I32(0), bytes.I32(sizeof lower)}; }

ByteVector ArrayBounds::Encode() const {
  ByteVector bytes;
  AppendU32(bytes, static_cast<uint32_t>(lower));
  AppendU32(bytes, static_cast<uint32_t>(upper));
  return bytes;
}

VarDesc DescribeVariable(HITEM declaration) {
  // A declaration that was left empty has no place.
  if (!ItemHasData(declaration, DataCode::kVarOffset)) return {};
  VarDesc variable{.offset = ItemGetVarOffset(declaration),
                   .valueClass = ItemTypeValueClass(ItemGetType(declaration)),
                   .elementSize = static_cast<uint16_t>(ItemGetInt(declaration))};
  if (const auto bounds = ItemFindData(declaration, DataCode::kArrayBounds)) {
    variable.bounds = ArrayBounds::Read(*bounds);
  }
  if (variable.valueClass == ValueClass::kObject) {
    variable.classItem = ClsOfObject(declaration, ClassLink::kStored);
  }
  return variable;
}

// After a 16-bit count, a variable takes 2 + 1 + 2 + 1 + 4 = 10 bytes, and 8 more if it has
// bounds. A list of one plain variable and one array is thus 2 + 10 + 18 = 30 bytes long.
std::vector<VarDesc> ReadVariableList(ConstBytes bytes) {
  ByteReader reader(bytes);
  std::vector<VarDesc> variables(reader.U16());
  for (VarDesc& variable : variables) {
    variable.offset = reader.U16();
    variable.valueClass = ValueClass{reader.U8()};
    variable.elementSize = reader.U16();
    const bool hasBounds = reader.U8() != 0;
    variable.classItem = HITEM{reader.U32()};
    // The flag comes before the class item but the bounds come after it, so they can be read only
    // now.
    if (hasBounds) variable.bounds = ArrayBounds::Read(reader.Take(ArrayBounds::kSize));
  }
  return variables;
}

ByteVector EncodeVariableList(const std::vector<VarDesc>& variables) {
  ByteVector bytes;
  AppendU16(bytes, static_cast<uint16_t>(variables.size()));
  for (const VarDesc& variable : variables) {
    AppendU16(bytes, variable.offset);
    bytes.push_back(static_cast<uint8_t>(variable.valueClass));
    AppendU16(bytes, variable.elementSize);
    bytes.push_back(variable.bounds.has_value());
    AppendU32(bytes, Raw(variable.classItem));
    if (variable.bounds) AppendBytes(bytes, variable.bounds->Encode());
  }
  return bytes;
}

}  // namespace parlotte
