// The links dialog: the linked objects of a window, one a line with the file and the class, and
// the buttons that update one now or point it at another file.
#pragma once

#include <span>

#include "platform/user/handles.h"
#include "support/objects/object_manager.h"

namespace parlotte {

namespace links_dialog_ids {
enum : uint16_t { kLinks = 101, kUpdateNow = 102, kChangeSource = 103 };
}  // namespace links_dialog_ids

void ObjShowLinks(HWND owner, std::span<const ObjHandle> links);

}  // namespace parlotte
