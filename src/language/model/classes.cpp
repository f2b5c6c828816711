/*
 * Finds where the data of classes, objects and class children lies by following stored references
 * through the outline and adding up the offsets on the way. Bases are searched downwards from a
 * class, while origins are followed from one class child to the next until an item that is none.
 * The variable walks go through the same parts and pass each declaration to a visitor, whose false
 * ends the whole walk. ClsWindowBases relies on ClsStoreChildOffsets having run for a class child.
 */
#include "language/model/classes.h"

#include <algorithm>

#include "base/words.h"
#include "language/model/declaration_types.h"
#include "outline/attributes.h"
#include "outline/class_lookup.h"
#include "outline/item_data.h"
#include "outline/predicates.h"

namespace parlotte {
namespace {

// Searches depth first, so the first of several paths to a base decides. With B at 10 in a class
// and the base at 6 in B, the result is 16.
std::optional<uint16_t> FindBase(HITEM classItem, HITEM base, std::vector<HITEM>& searched) {
  if (classItem == base) return 0;
  // A class met before has been searched already or is being searched now, so skipping it loses
  // nothing and ends a circle.
  if (std::ranges::find(searched, classItem) != searched.end()) return std::nullopt;
  searched.push_back(classItem);
  for (const ClassPart& part : ClsBases(classItem)) {
    if (const auto offset = FindBase(part.classItem, base, searched)) return part.offset + *offset;
  }
  return std::nullopt;
}

// The instance of an item that is itself an object of a class, and no class child.
std::optional<ClassPart> OwnInstance(HITEM item) {
  if (!ItemIsClassObject(item) || ItemIsClassChild(item)) return std::nullopt;
  return ClassPart{ClsOfObject(item, ClassLink::kStored), ClsObjectOffset(item)};
}

std::optional<uint16_t> OffsetInInstance(const std::optional<ClassPart>& instance,
                                         HITEM classItem) {
  const auto offset = instance ? ClsBaseOffset(instance->classItem, classItem) : std::nullopt;
  return offset ? std::optional<uint16_t>(instance->offset + *offset) : std::nullopt;
}

// A class child stems from the class of something around it, whose part is the origin's home.
uint16_t OriginHomeOffset(HITEM classChild, HITEM origin) {
  const HITEM originHome = ClsHomeOf(origin);
  // Starts above the class child, since the part sought belongs to something around it. An
  // enclosing class counts from 0; an enclosing object counts from its instance, so one at 30
  // whose class has the home at 4 gives 34.
  for (HITEM item : ItemAndAncestors(ItemParent(classChild))) {
    const auto instance = ItemIsClass(item) ? ClassPart{item} : OwnInstance(item);
    if (const auto offset = OffsetInInstance(instance, originHome)) return *offset;
  }
  ThrowDamagedData();
}

// Keeps only a reference to the visitor, which must outlive the walk.
class VariableWalk {
 public:
  explicit VariableWalk(const VariableVisitor& visit) : visit_(visit) {}

  bool Part(ClassPart part, size_t depth) const {
    // The depth also grows where an object's class is entered, so a class that contains itself
    // through its objects is caught as well as a circle of bases.
    if (depth > kDeepestInheritance) ThrowDamagedData();
    for (const ClassPart& base : ClsBases(part.classItem)) {
      if (!Part({base.classItem, static_cast<uint16_t>(part.offset + base.offset)}, depth + 1)) {
        return false;
      }
    }
    return Section(ItemFindChild(part.classItem, ItemType::kInstanceVariables), part.offset) &&
           Objects(part.classItem, part.offset, depth);
  }

  // A class child has no instance of its own, so only its Window Variables are visited here; what
  // it inherits lies in the part of a class around it.
  bool Object(HITEM object, uint16_t homeOffset, size_t depth) const {
    if (std::optional<ClassPart> instance = OwnInstance(object)) {
      instance->offset += homeOffset;
      if (!Part(*instance, depth + 1)) return false;
    }
    // These variables count from the home, not from the instance, so the instance's offset is left
    // out.
    return Section(ItemFindChild(object, ItemType::kWindowVariables), homeOffset);
  }

  bool Objects(HITEM home, uint16_t homeOffset, size_t depth) const {
    return std::ranges::all_of(ClsWindowObjects(home),
                               [&](HITEM object) { return Object(object, homeOffset, depth); });
  }

 private:
  bool Section(HITEM section, uint16_t homeOffset) const {
    for (HITEM item : ItemChildren(section)) {
      if (ItemTypeIsVariable(ItemGetType(item)) && !visit_(item, homeOffset)) return false;
    }
    return true;
  }

  const VariableVisitor& visit_;
};

}  // namespace

HITEM ClsHomeOf(HITEM item) {
  return ItemEnclosing(
      item, [](HITEM above) { return ItemIsClass(above) || ItemIsTopLevelWindow(above); });
}

std::vector<HITEM> ClsContents(HITEM container) {
  std::vector<HITEM> children;
  if (ItemIsMdiWindow(container)) return children;
  for (HITEM child : ItemChildren(ItemContents(container))) {
    if (ItemHasWindow(child)) children.push_back(child);
  }
  return children;
}

std::vector<HITEM> ClsChildWindows(HITEM container) {
  std::vector<HITEM> children = ClsContents(container);
  const std::vector<HITEM> tools = ClsContents(ItemFindChild(container, ItemType::kToolBar));
  children.insert(children.end(), tools.begin(), tools.end());
  return children;
}

std::vector<HITEM> ClsWindowObjects(HITEM container) {
  std::vector<HITEM> objects;
  for (HITEM child : ClsChildWindows(container)) {
    objects.push_back(child);
    if (!ItemIsChildTable(child)) continue;
    const std::vector<HITEM> columns = ClsContents(child);
    objects.insert(objects.end(), columns.begin(), columns.end());
  }
  return objects;
}

std::vector<ClassPart> ClsBases(HITEM classItem) {
  std::vector<ClassPart> bases;
  for (HITEM reference : ItemChildren(ItemFindChild(classItem, ItemType::kDerivedFrom))) {
    // The order of the references is kept, because FindBase takes the first match.
    if (ItemGetType(reference) != ItemType::kBaseClass) continue;
    bases.push_back({ItemGetReference(reference), ItemGetVarOffset(reference)});
  }
  return bases;
}

std::optional<uint16_t> ClsBaseOffset(HITEM classItem, HITEM base) {
  std::vector<HITEM> searched;
  return FindBase(classItem, base, searched);
}

uint16_t ClsObjectOffset(HITEM object) {
  return AttrGetNumber(object, ItemType::kClass, DataCode::kVarOffset);
}

std::vector<Origin> ClsOrigins(HITEM item) {
  std::vector<Origin> origins;
  // An item is added only after the step to it, so the class child itself is not in the list and
  // the last entry is no class child. Offsets accumulate: a home at 12, then one 8 further on,
  // gives 20.
  for (Origin current{item}; ItemIsClassChild(current.item); origins.push_back(current)) {
    if (origins.size() > kDeepestInheritance) ThrowDamagedData();
    const HITEM origin = ItemGetRefTarget(current.item);
    current = {origin,
               static_cast<uint16_t>(current.homeOffset + OriginHomeOffset(current.item, origin))};
  }
  return origins;
}

std::optional<ClassPart> ClsInstanceOf(HITEM item) {
  const std::vector<Origin> origins = ClsOrigins(item);
  const Origin last = origins.empty() ? Origin{item} : origins.back();
  std::optional<ClassPart> instance = OwnInstance(last.item);
  // The instance counts from the last origin's home: 20 and 6 give 26.
  if (instance) instance->offset += last.homeOffset;
  return instance;
}

std::optional<uint16_t> ClsPartOffset(HITEM item, HITEM classItem) {
  return OffsetInInstance(ItemIsClass(item) ? ClassPart{item} : ClsInstanceOf(item), classItem);
}

bool ClsIsKindOf(HITEM item, HITEM kind) {
  // A class is matched through the parts of the instance, any other kind by identity with the item
  // or one of its origins.
  if (ItemIsClass(kind)) return ClsPartOffset(item, kind).has_value();
  const auto isKind = [kind](const Origin& origin) { return origin.item == kind; };
  return item == kind || std::ranges::any_of(ClsOrigins(item), isKind);
}

BaseOffsets ClsWindowBases(HITEM item) {
  // Without origins the class base is the start of the item's own home, hence 0; an object without
  // a class has 0 for both.
  if (!ItemIsClassChild(item)) return {OwnInstance(item).value_or(ClassPart()).offset};
  const uint32_t offsets = ItemGetNumber(item, DataCode::kClassChildOffset);
  return {LowWord(offsets), HighWord(offsets)};
}

bool ClsStoreChildOffsets(HITEM classChild) {
  // Needs a class child, as the list would otherwise be empty. The last origin is none, so its
  // bases are worked out rather than read from stored data. A home at 20 with its instance at 6
  // stores 26 in the low word and 20 in the high word.
  const Origin last = ClsOrigins(classChild).back();
  const uint16_t instance = last.homeOffset + ClsWindowBases(last.item).object;
  return ItemSetNumber(classChild, DataCode::kClassChildOffset,
                       MakeLong(instance, last.homeOffset));
}

std::optional<uint16_t> SymWindowVarValue(SymbolIndex name, HITEM windowItem) {
  const Symbol named = SymOfIndex(name);
  if (ItemTypeIsClass(named.type)) {
    const std::optional<ClassPart> instance = ClsInstanceOf(windowItem);
    // The instance's own offset is not added, since the answer counts from the instance.
    return instance ? ClsBaseOffset(instance->classItem, named.item) : std::nullopt;
  }
  const std::optional<Symbol> member = SymFindInScope(named.name, windowItem);
  // A member of the same name but another type is no match, and neither is a Window Parameter.
  if (!member || member->type != named.type || member->kind == ScopeKind::kWindowParameter) {
    return std::nullopt;
  }
  return ItemTypeIsVariable(member->type) ? LowWord(member->value) : ItemGetDlgItem(member->item);
}

bool ClsWalkInstanceVars(HITEM classItem, uint16_t offset, const VariableVisitor& visit) {
  return VariableWalk(visit).Part({classItem, offset}, 0);
}

bool ClsWalkWindowVars(HITEM window, const VariableVisitor& visit) {
  const VariableWalk walk(visit);
  // Object covers the window's class and its own variables but not its window objects, which need
  // the second call.
  return walk.Object(window, 0, 0) && walk.Objects(window, 0, 0);
}

}  // namespace parlotte
