// Global atoms: short names shared by every window of the program, counted by their users. DDE
// partners name applications, topics and items by them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace parlotte {

// The null atom names nothing. Names are compared without regard to case.
enum ATOM : uint16_t {};

// Adds a user to the atom of the name, making it if needed. The null atom for an empty name, one
// longer than 255 characters, or a full table.
ATOM GlobalAddAtom(std::string_view name);
// Takes a user away; the last one frees the atom. Answers the null atom on success, else the atom.
ATOM GlobalDeleteAtom(ATOM atom);
ATOM GlobalFindAtom(std::string_view name);
// The name as it was first added, or an empty one for an atom that is gone.
std::string GlobalGetAtomName(ATOM atom);

}  // namespace parlotte
