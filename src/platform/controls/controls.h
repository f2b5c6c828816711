// The standard controls in one include.
#pragma once

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/directory_list.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/static.h"

namespace parlotte {

// Called by the window session. The procedures work under any class name.
void RegisterControlClasses();

}  // namespace parlotte
