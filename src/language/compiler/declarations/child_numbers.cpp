#include "language/compiler/declarations/child_numbers.h"

#include "language/model/classes.h"
#include "language/model/declaration_types.h"

namespace parlotte::compiler {
namespace {

struct IdRange {
  uint16_t Take(HITEM child, StringId whenUsedUp) {
    if (next > last) FailOn(child, whenUsedUp);
    return next++;
  }

  uint16_t next;
  uint16_t last;
};

// The ids for one kind of container.
struct IdRanges {
  IdRange own;        // starts afresh in each window
  IdRange inherited;  // is shared by the whole application
};

constexpr IdRange kColumnIds{kFirstColumnId, 0xFFFE};

// The id that the origins of a class child have been given; 0 if none yet.
uint16_t InheritedId(const std::vector<Origin>& origins) {
  for (const Origin& origin : origins) {
    if (const uint16_t id = ItemGetDlgItem(origin.item)) return id;
  }
  return 0;
}

void Assign(HITEM child, const std::vector<Origin>& origins, uint16_t id) {
  Store(child, DataCode::kDlgItem, id);
  for (const Origin& origin : origins) Store(origin.item, DataCode::kDlgItem, id);
}

class Numbering {
 public:
  explicit Numbering(Compilation& compilation) : compilation_(compilation) {}

  void Window(HITEM window) {
    if (TypeIsTableWindow(ItemGetType(window))) {
      Columns(window);
    } else {
      Children(window, forms_);
    }
    Children(ItemFindChild(window, ItemType::kToolBar),
             ItemIsMdiWindow(window) ? mdiToolBars_ : toolBars_);
  }

 private:
  void Children(HITEM container, IdRanges& ranges) {
    IdRange own = ranges.own;
    for (HITEM child : ClsContents(container)) {
      compilation_.Step();
      const std::vector<Origin> origins = ClsOrigins(child);
      uint16_t id =
          origins.empty() ? own.Take(child, StringId::kTooManyChildWindows) : InheritedId(origins);
      if (id == 0) id = ranges.inherited.Take(child, StringId::kTooManyClassChildren);
      Assign(child, origins, id);
      if (ItemIsChildTable(child)) Columns(child);
    }
  }

  // The id of a column is its place in the table, so an inherited one must keep its place.
  void Columns(HITEM table) {
    IdRange ids = kColumnIds;
    for (HITEM column : ClsContents(table)) {
      compilation_.Step();
      const uint16_t id = ids.Take(column, StringId::kTooManyChildWindows);
      const std::vector<Origin> origins = ClsOrigins(column);
      const uint16_t inherited = InheritedId(origins);
      if (inherited != 0 && inherited != id) FailOn(column, StringId::kColumnNumberConflict);
      Assign(column, origins, id);
    }
  }

  Compilation& compilation_;
  IdRanges forms_{{0x1001, 0x1FFF}, {0x2001, 0x3FFF}};
  IdRanges mdiToolBars_{{0x4001, 0x47FF}, {0x4801, 0x5FFF}};
  IdRanges toolBars_{{0x6001, 0x67FF}, {0x6801, 0x7FFF}};
};

}  // namespace

void CmpNumberChildWindows(Compilation& compilation) {
  Numbering numbering(compilation);
  for (HITEM window : AllWindows()) numbering.Window(window);
}

}  // namespace parlotte::compiler
