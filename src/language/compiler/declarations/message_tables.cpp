/*
 * Turns the message expression of each On item into a number, then works out which inherited
 * handlers a class or class child can reach. The numbers are stored on the On items and read back
 * by MessageOf, so CmpCompileMessageNumbers must run before CmpBuildMessageTables and OwnHandler.
 * Class tables are built on demand from the bases, a child's table from its origins and its class.
 */
#include "language/compiler/declarations/message_tables.h"

#include <algorithm>
#include <set>

#include "language/compiler/check/expressions.h"
#include "language/model/class_messages.h"

namespace parlotte::compiler {
namespace {

constexpr size_t kLongestHandlerDescription = 80;

std::vector<HITEM> OnItemsIn(HITEM owner, ItemType section = ItemType::kMessageActions) {
  std::vector<HITEM> items = ItemsIn(owner, section);
  std::erase_if(items, [](HITEM item) { return ItemGetType(item) != ItemType::kOn; });
  return items;
}

uint16_t MessageOf(HITEM onItem) { return static_cast<uint16_t>(ItemGetInt(onItem)); }

uint16_t CompileMessageNumber(CheckContext& context, HITEM onItem) {
  const Operand message = CmpCheckText(context, ItemValueText(onItem), TextKind::kExpression);
  // The expression must come down to a single number at compile time; one that still has operators
  // to run is refused.
  if (message.valueClass != ValueClass::kNumber || !message.code->isLeaf()) {
    FailOn(onItem, StringId::kConstantRequired);
  }
  return NumToWord(NumberOfLeaf(*message.code));
}

void CmpCompileOnItems(Compilation& compilation, const std::vector<HITEM>& onItems) {
  // Duplicates are judged by number within one list, so two spellings of the same value clash,
  // while a window and its child may both handle it.
  std::set<uint16_t> handled;
  for (HITEM item : onItems) {
    const uint16_t message = compilation.ForItem(
        item, [item](CheckContext& context) { return CompileMessageNumber(context, item); });
    Store(item, DataCode::kInt, message);
    if (!handled.insert(message).second) FailOn(item, StringId::kDuplicateOnMessage);
  }
}

const InheritedHandler* Find(const ClassMsgTable& table, uint16_t message) {
  const auto entry = std::ranges::find(table, message, &InheritedHandler::message);
  return entry == table.end() ? nullptr : &*entry;
}

ClassMsgTable ClsEnsureMsgTable(HITEM classItem) {
  if (!ItemHasActionCode(classItem)) return {};
  // A table that is already stored is returned as it is, so a base with many heirs is built once
  // and the classes may come in any order.
  if (std::optional<ClassMsgTable> built = ClsReadMsgTable(classItem)) return std::move(*built);

  ClassMsgTable table;
  for (HITEM onItem : OnItemsIn(classItem)) table.push_back({MessageOf(onItem), 0, onItem});
  // The copy tells the class's own handlers from those added below: an own handler overrides a
  // base, but the same message from two bases is an error.
  const ClassMsgTable own = table;
  for (const ClassPart& base : ClsBases(classItem)) {
    for (InheritedHandler entry : ClsEnsureMsgTable(base.classItem)) {
      if (Find(own, entry.message)) continue;
      if (const InheritedHandler* first = Find(table, entry.message)) {
        FailOn(classItem, StringId::kMessageInheritedTwice,
               DescribeHandlers(first->onItem, entry.onItem));
      }
      // Offsets in a base's table count from the start of that base. An entry at 4 in a base that
      // lies at 12 becomes 16.
      entry.offset += base.offset;
      table.push_back(entry);
    }
  }
  RequireStored(ClsWriteMsgTable(classItem, table), classItem);
  return table;
}

// The nearest origin that handles a message does; after them all comes the class of the last.
void ClsBuildChildMsgTable(HITEM child) {
  ClassMsgTable table;
  const auto inherit = [&](const InheritedHandler& entry) {
    // The child's own handlers win but are left out of its table, unlike those of a class, which
    // are entered at offset 0.
    if (OwnHandler(child, entry.message) == HITEM{} && !Find(table, entry.message)) {
      table.push_back(entry);
    }
  };
  const uint16_t lastHome = ClsWindowBases(child).classPart;
  for (const Origin& origin : ClsOrigins(child)) {
    // With the class part at 20 and a homeOffset of 8, the handlers of this origin get offset 12.
    const auto offset = static_cast<uint16_t>(lastHome - origin.homeOffset);
    for (HITEM onItem : OnItemsIn(origin.item)) inherit({MessageOf(onItem), offset, onItem, true});
  }
  if (const std::optional<ClassPart> instance = ClsInstanceOf(child)) {
    std::ranges::for_each(ClsEnsureMsgTable(instance->classItem), inherit);
  }
  RequireStored(ClsWriteMsgTable(child, table), child);
}

}  // namespace

void CmpCompileMessageNumbers(Compilation& compilation) {
  const auto compileHomes = [&](const std::vector<HITEM>& homes) {
    for (HITEM home : homes) {
      for (HITEM item : WithObjects(home)) CmpCompileOnItems(compilation, OnItemsIn(item));
    }
  };
  compileHomes(ClassDefinitions());
  CmpCompileOnItems(compilation, OnItemsIn(GlobalDeclarations(), ItemType::kApplicationActions));
  compileHomes(AllWindows());
}

void CmpBuildMessageTables() {
  for (HITEM classItem : ClassDefinitions()) ClsEnsureMsgTable(classItem);
  for (HITEM window : AllWindows()) {
    for (HITEM object : ClsWindowObjects(window)) {
      if (ItemIsClassChild(object) && ItemHasActionCode(object)) ClsBuildChildMsgTable(object);
    }
  }
}

HITEM OwnHandler(HITEM item, uint16_t message) {
  const std::vector<HITEM> onItems = OnItemsIn(item);
  const auto found = std::ranges::find(onItems, message, MessageOf);
  return found == onItems.end() ? HITEM{} : *found;
}

std::string DescribeHandlers(HITEM first, HITEM second) {
  const auto describe = [](HITEM onItem) {
    return NameOf(ItemGrandparent(onItem)) + ":" + ItemValueText(onItem);
  };
  return (describe(first) + ", " + describe(second)).substr(0, kLongestHandlerDescription);
}

}  // namespace parlotte::compiler
