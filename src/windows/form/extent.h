// The extent of a form: the area that its scroll bars cover, in thousandths of an inch. It is the
// "Form Size" of the item, or as much as the children need.
#pragma once

#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

// A dimension that follows the children includes room for the scroll bars.
SIZE WndGetFormExtent(HWND form);
// The same without the room for the scroll bars.
SIZE WndGetFormViewExtent(HWND form);
// After children have moved, been sized, shown or hidden. Does nothing unless `window` is a form.
void WndUpdateFormExtent(HWND window);

struct PageLayout {
  int pages = 1;
  SIZE size{};  // Of one page, in thousandths of an inch.
};

// Any window but a form is one page of its own size.
PageLayout WndGetPageLayout(HWND window);

}  // namespace parlotte
