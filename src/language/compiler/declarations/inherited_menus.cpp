/*
 * Finds the class whose menu serves a window or class that has none of its own, and stores the
 * result on that item. CmpInheritMenu clears the old note, has ClsFindMenuClass search the bases
 * depth first, and turns a conflict between bases into a report.
 */
#include "language/compiler/declarations/inherited_menus.h"

#include "base/words.h"
#include "language/model/classes.h"
#include "outline/class_lookup.h"

namespace parlotte::compiler {
namespace {

HITEM MenuOf(HITEM item) { return ItemFindChild(item, ItemType::kMenu); }

bool HasOwnMenu(HITEM item) { return static_cast<bool>(ItemFirstChild(MenuOf(item))); }

std::string DescribePath(HITEM supplier, HITEM directBase) {
  return supplier == directBase
             ? ""
             : Format(LoadString(StringId::kMultipleMenusThrough), NameOf(directBase));
}

// The class itself, or the one base, that has a menu. Throws CompileError when two bases have.
HITEM ClsFindMenuClass(HITEM classItem, HITEM heir) {
  if (HasOwnMenu(classItem)) return classItem;
  HITEM supplier{};
  HITEM through{};
  // The loop goes on after a find, because a second supplier is an error. Each branch is followed
  // only down to its nearest menu, and one class reached through two bases counts as two
  // suppliers.
  for (const ClassPart& base : ClsBases(classItem)) {
    const HITEM other = ClsFindMenuClass(base.classItem, heir);
    if (!other) continue;
    if (supplier) {
      const std::string both = Format(LoadString(StringId::kMultipleMenusClasses), NameOf(supplier),
                                      DescribePath(supplier, through), NameOf(other),
                                      DescribePath(other, base.classItem));
      throw MakeReport(heir, StringId::kMultipleMenus, NameOf(heir), both);
    }
    supplier = other;
    through = base.classItem;
  }
  return supplier;
}

}  // namespace

void CmpInheritMenu(Compilation& compilation, HITEM item) {
  // The old note goes first, so that an item which now has its own menu, or whose bases conflict,
  // is left without one.
  ItemRemoveData(item, DataCode::kStruct);
  if (HasOwnMenu(item) || !(ItemIsClass(item) || ItemIsClassObject(item))) return;

  HITEM supplier{};
  try {
    supplier =
        ClsFindMenuClass(ItemIsClass(item) ? item : ClsOfObject(item, ClassLink::kStored), item);
  } catch (const CompileError& conflict) {
    compilation.Report(conflict);
  }
  if (!supplier) return;
  ByteVector note;
  AppendU32(note, Raw(MenuOf(supplier)));
  AppendU16(note, *ClsPartOffset(item, supplier));
  Store(item, DataCode::kStruct, note);
}

}  // namespace parlotte::compiler
