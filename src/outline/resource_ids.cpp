#include "outline/resource_ids.h"

#include <set>
#include <vector>

#include "outline/item_data.h"
#include "outline/outlines.h"
#include "outline/predicates.h"

namespace parlotte {
namespace {

// 0xFFFF is never given; a file may hold it all the same.
constexpr uint16_t kLastId = 0xFFFE;

bool CarriesId(HITEM item) { return ItemHasTypeFlag(item, TypeFlag::kResourceId); }

bool HoldsNoResources(ItemType type) {
  using enum ItemType;
  return TypeIsOneOf(type, kApplicationActions, kDesignTimeSettings, kWindowVariables,
                     kMessageActions, kOn);
}

// The items whose ids must differ from each other, and the windows inside that have ids of their
// own.
struct IdScope {
  std::vector<HITEM> carriers;
  std::vector<HITEM> inner;
};

void Collect(HITEM parent, IdScope& scope) {
  for (const HITEM item : ItemChildren(parent)) {
    const ItemType type = ItemGetType(item);
    if (CarriesId(item)) scope.carriers.push_back(item);
    if (TypeIsWindowDef(type) || type == ItemType::kGlobalDeclarations) {
      scope.inner.push_back(item);
    } else if (!HoldsNoResources(type)) {
      Collect(item, scope);
    }
  }
}

// New ids continue after the highest, so that an old export does not match a new item.
int MakeUnique(const std::vector<HITEM>& carriers) {
  std::set<uint16_t> taken = {0};
  std::vector<HITEM> needy;
  for (const HITEM item : carriers) {
    if (!taken.insert(ItemGetResourceId(item)).second) needy.push_back(item);
  }
  int assigned = 0;
  uint16_t id = *taken.rbegin();
  for (const HITEM item : needy) {
    if (taken.size() > kLastId) break;
    while (!taken.insert(id).second) id = id >= kLastId ? 1 : id + 1;
    assigned += ItemSetResourceId(item, id);
  }
  return assigned;
}

}  // namespace

uint16_t ItemGetResourceId(HITEM item) {
  return CarriesId(item) ? ItemGetNumber(item, DataCode::kResourceId) : 0;
}

bool ItemSetResourceId(HITEM item, uint16_t id) {
  if (!CarriesId(item)) return false;
  if (ItemGetResourceId(item) == id) return true;
  AppMarkModified();
  return ItemSetNumber(item, DataCode::kResourceId, id);
}

int OutAssignResourceIds(HITEM top) {
  IdScope scope;
  Collect(top, scope);
  int assigned = MakeUnique(scope.carriers);
  for (const HITEM inner : scope.inner) assigned += OutAssignResourceIds(inner);
  return assigned;
}

HITEM ItemFindByUniqueId(HITEM parent, uint16_t id) {
  for (const HITEM item : ItemChildren(parent)) {
    if (id != 0 && ItemGetResourceId(item) == id) return item;
  }
  return {};
}

}  // namespace parlotte
