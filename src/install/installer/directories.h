// Where the installation goes: the directories that the user typed, made absolute, and whether
// their drives have room for what is to be copied.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace parlotte {

// A path with a drive and a root: a relative one lies in the Windows directory, or, when it names
// another drive, in that drive's current directory. Host paths stay as they are.
std::string WsQualifyDirectory(std::string_view path);

// What each drive must hold for the "0:", "Z:" and "Y:" totals, in bytes, and how much it has.
struct SpaceNeed {
  char drive = 0;
  uint64_t bytes = 0;
};
struct SpaceCheck {
  std::array<SpaceNeed, 2> needs{};  // The application's drive, then the database's.
};
SpaceCheck WsSpaceNeeds(std::string_view applicationDirectory, std::string_view databaseDirectory,
                        std::string_view thirdDirectory, const std::array<uint32_t, 3>& totals);

// 1 to go on: every drive has room, or the user goes on all the same.
int WsCheckFreeSpace(const std::array<uint32_t, 3>& totals);

// The need of message 613: with the margin, down to ten thousands, with commas.
std::string WsSpaceText(uint64_t need);

// Whether a drive with `free` bytes holds `need` and the margin.
bool WsHasRoom(uint64_t need, uint64_t free);

}  // namespace parlotte
