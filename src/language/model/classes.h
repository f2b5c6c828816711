// The class model of a compiled application: how classes, their objects and class children are
// related, and where the data of each lies.
//
// HOMES. Everything is written in one home: the nearest class definition or top-level window (an
// MDI window and each window in it are homes of their own). The VAROFFSET of a variable, and the
// instance offset of an object, count from the start of their home. A window's data is its variable
// block. A class's data is a *part*, which every instance contains: the parts of its bases in
// order, its instance variables, then the data of its window objects. A class reached along two
// paths is there twice, and the first is meant.
//
// BASES. While code runs, one base points at the start of its home:
//   - the OBJECT base, for code written directly in a class (its message actions, menu, functions);
//   - the CLASS base, for all other code in a window or a class: that of a window, and that of a
//     window object in either.
// The other base may point anywhere. Whoever passes control to code sets the base that it needs:
// the dispatcher by ClsHandlerBases, a call by its base switch, a late-bound call by
// VirtFunResolve. Offsets are added modulo 65536, so a step back is an offset like any other.
//
// The functions here follow stored references, never names, so they work on a file without source.
// References that run in a circle throw DamagedData.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "language/model/symbols.h"
#include "outline/handles.h"

namespace parlotte {

// A longer chain of bases or origins is taken for a circle.
inline constexpr size_t kDeepestInheritance = 500;

// The class definition or top-level window at or above an item; none for global code.
HITEM ClsHomeOf(HITEM item);

// The window objects in the contents of a window, class or tool bar. The windows in an MDI window,
// being homes of their own, are not among them.
std::vector<HITEM> ClsContents(HITEM container);

// The same, followed by those on the container's tool bar.
std::vector<HITEM> ClsChildWindows(HITEM container);

// The same, each followed by its own child windows.
std::vector<HITEM> ClsWindowObjects(HITEM container);

// A class, and where its part starts in whatever contains it.
struct ClassPart {
  HITEM classItem{};
  uint16_t offset = 0;
};

// The direct bases of a class, in order.
std::vector<ClassPart> ClsBases(HITEM classItem);

// Where the part of `base` starts in a class: 0 for the class itself, nothing if it is no base.
std::optional<uint16_t> ClsBaseOffset(HITEM classItem, HITEM base);

// Where the instance of an object of a class starts in the object's home.
uint16_t ClsObjectOffset(HITEM object);

// An object in a class from which a class child descends.
struct Origin {
  HITEM item{};
  uint16_t homeOffset = 0;  // of its home, from the class child's
};

// The origin of a class child, that one's origin and so on; empty for any other item.
std::vector<Origin> ClsOrigins(HITEM item);

// The class of an object, or of the last origin of a class child, and where the instance starts in
// the item's home. Nothing for an item without a class.
std::optional<ClassPart> ClsInstanceOf(HITEM item);

// Where the part of a class starts in the home of a class or object; nothing if it has none.
std::optional<uint16_t> ClsPartOffset(HITEM item, HITEM classItem);

// Whether an item is `kind`, is of that class or one derived from it, or descends from that object.
bool ClsIsKindOf(HITEM item, HITEM kind);

// Offsets of the two bases from the start of a window's variable block.
struct BaseOffsets {
  uint16_t object = 0;
  uint16_t classPart = 0;
};

// The bases on entering the window of an item: the object base at its instance, and the class base
// at the home of its last origin. A class child keeps these as its CLASSCHILDOFFSET.
BaseOffsets ClsWindowBases(HITEM item);

// Works out what ClsWindowBases answers for a class child, and stores it there.
bool ClsStoreChildOffsets(HITEM classChild);

// What a name means in the window of an item, for a reference that could not know the window: the
// offset of a variable in the block, or the control id of a child window. For the name of a class,
// the offset of its part from the window's instance. Nothing if the window has no such member.
std::optional<uint16_t> SymWindowVarValue(SymbolIndex name, HITEM windowItem);

// Receives a declaration and the offset of its home, and answers whether to go on. A variable that
// is an object is visited as one; its members are for the visitor to walk.
using VariableVisitor = std::function<bool(HITEM declaration, uint16_t homeOffset)>;

// Visits every variable in a class's part that starts at `offset`. False if the visitor stopped.
bool ClsWalkInstanceVars(HITEM classItem, uint16_t offset, const VariableVisitor& visit);

// Visits every variable in the block of a top-level window, but for its Window Parameters: its own,
// and those of its class, its child tables and its other objects.
bool ClsWalkWindowVars(HITEM window, const VariableVisitor& visit);

}  // namespace parlotte
