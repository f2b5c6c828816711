// The everyday part of the window system in one include. Menus, dialogs, MDI, the clipboard, the
// caret, message boxes and dropped files have headers of their own beside this one.
#pragma once

#include "platform/user/attachment.h"
#include "platform/user/cursor.h"
#include "platform/user/input.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/painting.h"
#include "platform/user/placement.h"
#include "platform/user/queue.h"
#include "platform/user/scroll_bar.h"
#include "platform/user/styles.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
