// The files that a desktop's file manager puts on the clipboard when the user copies them: a list
// of file URIs, one a line, perhaps after a first line that says "copy" or "cut".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace parlotte {

// The files as host paths in the code page; none when the text is anything but such a list.
std::vector<std::string> ObjFilesOfUriList(std::string_view text);

}  // namespace parlotte
