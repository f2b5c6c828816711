/*
 * Gives variables their places by walking classes, globals, functions and windows and taking bytes
 * from an Area for each block. Class sizes are worked out on demand by InstanceSize and
 * remembered, since a class must be sized before whatever contains it. Class variables and the
 * static variables of functions share globals_ with the global variables, so its size and the list
 * of statics are stored only after the last window.
 */
#include "language/compiler/declarations/variable_layout.h"

#include <algorithm>
#include <limits>
#include <map>

#include "base/scope.h"
#include "base/words.h"
#include "language/compiler/declarations/class_cycles.h"
#include "language/compiler/declarations/class_links.h"
#include "language/compiler/declarations/declaration_text.h"
#include "language/model/call_records.h"
#include "language/model/classes.h"
#include "language/model/declaration_types.h"
#include "outline/attributes.h"
#include "outline/blob_store.h"
#include "outline/class_lookup.h"

namespace parlotte::compiler {
namespace {

// Offsets among the globals begin at 2, so 0 is never the place of one.
constexpr uint16_t kFirstGlobalOffset = 2;
constexpr uint16_t kSmallestWindowBlock = 2;

std::optional<ArrayBounds> StoreBounds(HITEM variable) {
  // The text must stay in a named variable, because BoundsText gives a view into it that is parsed
  // further down.
  const std::string declaration = ItemValueText(variable);
  const std::optional<std::string_view> text = BoundsText(declaration);
  if (!text) {
    // Removes bounds left from a time when the variable was declared as an array.
    ItemRemoveData(variable, DataCode::kArrayBounds);
    return std::nullopt;
  }
  const std::optional<ArrayBounds> bounds = CmpParseArrayBounds(*text);
  if (!bounds) FailOn(variable, StringId::kBadArrayBounds);
  Store(variable, DataCode::kArrayBounds, bounds->Encode());
  return bounds;
}

// Size of the place in the block, which can differ from that of the value. The order of the tests
// matters: a receive parameter of a window takes kLongSize even if it is an array. Other arrays
// take one handle, whether they have 3 elements or 300.
size_t SlotSize(HITEM variable, size_t valueSize, bool isArray) {
  const bool isWindowParameter = ItemGetType(ItemParent(variable)) == ItemType::kWindowParameters;
  if (isWindowParameter && ItemTypeIsReceiveParam(ItemGetType(variable))) return kLongSize;
  if (isArray) return ValueSize(ValueClass::kHandle);
  return ItemIsWindowParameter(variable) ? ObjectReference::kSize : valueSize;
}

void StoreInstanceOffset(HITEM object, uint16_t offset) {
  RequireStored(AttrSetNumber(object, ItemType::kClass, DataCode::kVarOffset, offset), object);
}

// A section that is absent declares nothing.
void StoreSize(HITEM section, uint16_t size) {
  if (section) Store(section, DataCode::kVarOffset, size);
}

void StoreVariableList(HITEM section, const std::vector<VarDesc>& variables) {
  // An empty list removes the blob, so that no list from an earlier compile stays behind.
  if (variables.empty()) return ItemClearBlob(section, ItemType::kSelf);
  const BlobId list =
      ItemSetBlob(section, ItemType::kSelf, "", BlobKind{}, EncodeVariableList(variables));
  RequireStored(list != BlobId::kNone, section);
}

class Layout {
 public:
  explicit Layout(Compilation& compilation) : compilation_(compilation), cycles_(compilation) {}

  void Application() {
    for (HITEM classItem : ClassDefinitions()) {
      InstanceSize(classItem, HITEM{});
      Statics(classItem, ItemType::kClassVariables);
      for (HITEM item : WithObjects(classItem)) Functions(item);
    }
    const HITEM declarations = GlobalDeclarations();
    Variables(declarations, ItemType::kVariables, globals_);
    Functions(declarations);
    for (HITEM window : AllWindows()) Window(window);

    const HITEM section = ItemFindChild(declarations, ItemType::kVariables);
    StoreSize(section, globals_.size());
    StoreVariableList(section, statics_);
  }

 private:
  // `member` is the variable or window object through which another class contains this one.
  uint16_t InstanceSize(HITEM classItem, HITEM member) {
    // Only finished classes are in the map. One that is reached again while still in work goes on
    // to the cycle check.
    if (const auto known = sizes_.find(classItem); known != sizes_.end()) return known->second;
    cycles_.Enter(classItem, member);
    const ScopeExit leave([this] { cycles_.Leave(); });

    Area part;
    // Bases come first, then instance variables, then window objects. In a part that starts at 0,
    // bases of 10 and 6 bytes and a variable of 4 lie at 0, 10 and 16, and the size is 20.
    for (HITEM reference : ItemsIn(classItem, ItemType::kDerivedFrom)) {
      const uint16_t size = InstanceSize(ItemGetReference(reference), HITEM{});
      Store(reference, DataCode::kVarOffset, part.Take(size, reference));
    }
    Variables(classItem, ItemType::kInstanceVariables, part);
    for (HITEM object : ClsWindowObjects(classItem)) Object(object, part);
    StoreSize(ItemFindChild(classItem, ItemType::kInstanceVariables), part.size());
    return sizes_[classItem] = part.size();
  }

  void Window(HITEM window) {
    Area block;
    for (HITEM object : WithObjects(window)) {
      Object(object, block);
      Functions(object);
    }
    Variables(window, ItemType::kWindowParameters, block);
    StoreSize(window, std::max(block.size(), kSmallestWindowBlock));
  }

  void Object(HITEM object, Area& area) {
    // On a top-level window this data code holds the block size, which Window stores. For other
    // objects the start is noted before any space is taken, so it is also where an instance part
    // begins.
    if (!ItemIsTopLevelWindow(object)) Store(object, DataCode::kVarOffset, area.size());
    if (ItemIsClassObject(object) && !ItemIsClassChild(object)) {
      StoreInstanceOffset(
          object, area.Take(InstanceSize(ClsOfObject(object, ClassLink::kStored), object), object));
    }
    Variables(object, ItemType::kWindowVariables, area);
  }

  void Functions(HITEM owner) {
    for (HITEM function : FunctionsOf(owner)) {
      for (ItemType section : {ItemType::kLocalVariables, ItemType::kParameters}) {
        // A fresh Area for each section lets the offsets of locals and of parameters start over.
        Area area;
        Variables(function, section, area);
        StoreSize(ItemFindChild(function, section), area.size());
      }
      Statics(function, ItemType::kStaticVariables);
    }
  }

  // Variables that lie among the globals without being in their section.
  void Statics(HITEM owner, ItemType section) {
    Variables(owner, section, globals_);
    // A second loop, because the descriptions need the offsets that Variables has just stored.
    for (HITEM variable : ItemsIn(owner, section)) ListStatic(variable, 0);
  }

  bool ListStatic(HITEM variable, uint16_t homeOffset) {
    VarDesc description = DescribeVariable(variable);
    description.offset += homeOffset;
    // An object is listed as its members, down through nested objects: one at 40 whose class has a
    // variable at 6 gives an entry at 46. An array of objects stays a single entry, as its slot is
    // only a handle.
    if (description.valueClass == ValueClass::kObject && !description.bounds) {
      return ClsWalkInstanceVars(
          description.classItem, description.offset,
          [this](HITEM member, uint16_t offset) { return ListStatic(member, offset); });
    }
    statics_.push_back(description);
    return true;
  }

  void Variables(HITEM owner, ItemType section, Area& area) {
    for (HITEM variable : ItemsIn(owner, section)) Variable(variable, area);
  }

  void Variable(HITEM variable, Area& area) {
    compilation_.Step();
    const ValueClass valueClass = ItemTypeValueClass(ItemGetType(variable));
    const bool isObject = valueClass == ValueClass::kObject;
    // Asking for the size lays out the object's class first, which may come back to this method
    // for the members.
    const size_t size =
        isObject ? InstanceSize(ClsResolveObjectClass(variable), variable) : ValueSize(valueClass);
    const bool isArray = StoreBounds(variable).has_value();
    const uint16_t offset = area.Take(SlotSize(variable, size, isArray), variable);

    Store(variable, DataCode::kVarOffset, offset);
    // The size of one value, not of the slot: an array of 8-byte values stores 8, while the area
    // moves on by one handle.
    Store(variable, DataCode::kInt, static_cast<uint16_t>(size));
    if (isObject) StoreInstanceOffset(variable, offset);
  }

  Compilation& compilation_;
  CycleCheck cycles_;
  std::map<HITEM, uint16_t> sizes_;  // of the classes that are laid out
  Area globals_{kFirstGlobalOffset};
  std::vector<VarDesc> statics_;
};

}  // namespace

uint16_t Area::Take(size_t bytes, HITEM item) {
  // The sum is a size_t, so it does not wrap at 16 bits. The greatest size allowed is 65534: from
  // 65530, 4 bytes fit and 5 fail.
  if (size_ + bytes >= std::numeric_limits<uint16_t>::max()) FailOn(item, StringId::kSectionFull);
  // The old size is the offset of what was just placed. Taking 0 bytes is allowed and moves
  // nothing.
  return std::exchange(size_, static_cast<uint16_t>(size_ + bytes));
}

void CmpLayoutVariables(Compilation& compilation) { Layout(compilation).Application(); }

}  // namespace parlotte::compiler
