/*
 * Looks up the classes that items name in text and stores what it finds as references. Classes are
 * linked before windows, and the offsets of class children follow in a separate step. A name that
 * matches no class ends the compile and blames the item that uses it.
 */
#include "language/compiler/declarations/class_links.h"

#include "base/text.h"
#include "base/words.h"
#include "language/model/classes.h"
#include "outline/attributes.h"
#include "outline/class_lookup.h"

namespace parlotte::compiler {
namespace {

HITEM ClassNamed(std::string_view name, HITEM user) {
  const HITEM classItem = ClsFindByName(Trim(name));
  if (!classItem) FailOn(user, StringId::kUndefinedClass, name);
  return classItem;
}

void StoreLink(HITEM item, ItemType attribute, HITEM target) {
  RequireStored(AttrSetNumber(item, attribute, DataCode::kItem, Raw(target)), item);
}

void ClsResolveBaseRefs(HITEM classItem) {
  for (HITEM reference : ItemsIn(classItem, ItemType::kDerivedFrom)) {
    Store(reference, DataCode::kItem, Raw(ClassNamed(ItemValueText(reference), reference)));
  }
}

// The test for a class child comes first: it is tied to its origin, while another object of a
// class is tied to that class. An object that is neither is just counted.
void Link(Compilation& compilation, HITEM object) {
  compilation.Step();
  if (ItemIsClassChild(object)) {
    const HITEM origin = ClassChildFindOrigin(object);
    if (!origin) FailOn(object, StringId::kClassChildNotFound);
    StoreLink(object, ItemType::kClassChildRefKey, origin);
  } else if (ItemIsClassObject(object)) {
    ClsResolveObjectClass(object);
  }
}

}  // namespace

void CmpLinkClasses(Compilation& compilation) {
  for (HITEM classItem : ClassDefinitions()) {
    ClsResolveBaseRefs(classItem);
    ItemRemoveData(classItem, DataCode::kClassMessages);
    ItemRemoveData(classItem, DataCode::kVirtualFunctionsMerged);
    for (HITEM object : ClsWindowObjects(classItem)) {
      Link(compilation, object);
      ItemRemoveData(object, DataCode::kVirtualFunctionsMerged);
      // InheritedId takes any nonzero id of an origin as given already, so an id left from the
      // last compile would be handed on instead of a new one.
      Store(object, DataCode::kDlgItem, 0);
    }
  }
}

void CmpLinkWindows(Compilation& compilation) {
  for (HITEM window : AllWindows()) {
    for (HITEM object : WithObjects(window)) Link(compilation, object);
  }
}

HITEM ClsResolveObjectClass(HITEM object) {
  const HITEM classItem = ClassNamed(AttrGetText(object, ItemType::kClass).text, object);
  StoreLink(object, ItemType::kClass, classItem);
  return classItem;
}

void CmpStoreClassChildOffsets() {
  for (HITEM home : AllHomes()) {
    for (HITEM object : ClsWindowObjects(home)) {
      if (ItemIsClassChild(object)) RequireStored(ClsStoreChildOffsets(object), object);
    }
  }
}

}  // namespace parlotte::compiler
