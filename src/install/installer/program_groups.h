// The Program Manager groups that the INF lists in [progman.groups], each with the items of its
// own section.
#pragma once

namespace parlotte {

// 1 when done, 0 when the INF lists no groups.
int WsBuildProgmanGroups();

}  // namespace parlotte
