// INI files. Section and key names ignore case, and a bare file name lies in the Windows directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlotte {

inline constexpr std::string_view kWinIni = "WIN.INI";

// A value without the blanks and the pair of quotes around it; nothing if the key is absent.
std::optional<std::string> FindProfileString(std::string_view section, std::string_view key,
                                             std::string_view file = kWinIni);

std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view fallback, std::string_view file = kWinIni);

// A value that does not start with a number counts as 0.
int GetProfileInt(std::string_view section, std::string_view key, int fallback,
                  std::string_view file = kWinIni);

std::vector<std::string> GetProfileKeys(std::string_view section, std::string_view file = kWinIni);

// Replaces the file atomically, keeping its comments, its order and the lines it does not
// understand. Refuses a name or value that would spill into other entries, such as a line break.
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view file = kWinIni);

}  // namespace parlotte
