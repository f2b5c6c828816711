/*
 * Keeps one table of names with user counts, reached by atom through a handle table and by
 * upper-case name through a map. Adding and deleting change both together, so that a name in the
 * map leads to a live entry.
 */
#include "platform/kernel/atoms.h"

#include <map>

#include "base/handle_table.h"
#include "base/text.h"

namespace parlotte {
namespace {

constexpr uint16_t kFirstAtom = 0xC000;
constexpr size_t kLongestName = 255;
// This is 16383. Index 1 becomes atom 0xC000 and index 16383 becomes 0xFFFE, so a larger index is
// given back.
constexpr uint16_t kMostAtoms = 0xFFFF - kFirstAtom;

struct AtomEntry {
  std::string name;
  int users = 0;
};

struct AtomTable {
  HandleTable<uint16_t, AtomEntry> entries;
  std::map<std::string, ATOM> byName;  // By upper-case name.
};

AtomTable& Atoms() {
  static AtomTable atoms;
  return atoms;
}

// Atoms lie above the small integers that Windows programs use as formats and ids.
ATOM AtomOf(uint16_t index) { return ATOM(index + kFirstAtom - 1); }
uint16_t IndexOf(ATOM atom) { return atom < kFirstAtom ? 0 : atom - kFirstAtom + 1; }

AtomEntry* Find(ATOM atom) { return Atoms().entries.Find(IndexOf(atom)); }

}  // namespace

ATOM GlobalAddAtom(std::string_view name) {
  if (name.empty() || name.size() > kLongestName) return ATOM{};
  AtomTable& atoms = Atoms();
  const std::string key = ToUpper(name);
  if (const auto found = atoms.byName.find(key); found != atoms.byName.end()) {
    // Adding "Topic" and then "TOPIC" gives one atom with two users, still spelled "Topic".
    ++Find(found->second)->users;
    return found->second;
  }
  const uint16_t index = atoms.entries.Emplace(AtomEntry{std::string(name), 1});
  if (index == 0) return ATOM{};
  if (index > kMostAtoms) {
    atoms.entries.Remove(index);
    return ATOM{};
  }
  return atoms.byName[key] = AtomOf(index);
}

ATOM GlobalDeleteAtom(ATOM atom) {
  AtomEntry* entry = Find(atom);
  if (!entry) return atom;
  if (--entry->users > 0) return ATOM{};
  // The map goes first, because its key is made from the name that lives in the entry.
  Atoms().byName.erase(ToUpper(entry->name));
  Atoms().entries.Remove(IndexOf(atom));
  return ATOM{};
}

ATOM GlobalFindAtom(std::string_view name) {
  const auto found = Atoms().byName.find(ToUpper(name));
  return found == Atoms().byName.end() ? ATOM{} : found->second;
}

std::string GlobalGetAtomName(ATOM atom) {
  const AtomEntry* entry = Find(atom);
  return entry ? entry->name : std::string();
}

}  // namespace parlotte
