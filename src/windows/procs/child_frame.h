// What the procedures of all child items share. Each gives a message to the head first, then does
// what its type needs, and leaves the rest to the tail.
#pragma once

#include <optional>

#include "platform/user/messages.h"
#include "windows/hooks.h"

namespace parlotte {

// Makes the window's data, applies the input mask, and offers the message to the application.
std::optional<LResult> WndChildProcHead(const MSG& message);

// Raises the focus events, and ends in the base class's procedure or, in design mode, the editor.
LResult WndChildProcTail(const MSG& message);

// The head, then `live` for a window in run mode, then `always`, then the tail, until one of them
// gives a result.
LResult WndChildProc(const MSG& message, MessageHook live, MessageHook always = IgnoreMessage);

// Passes a message to the procedure of the class on which the item's class is built.
LResult WndCallBaseProc(const MSG& message);

// Whether this is the key-down of Page Up or Page Down.
bool IsPageKey(const MSG& message);

// A field becomes the focus owner; any other control only ends the previous one's turn.
enum class FocusRole { kField, kControl };

// Validates the focus owner before a live item takes the focus or a button-down. False if the
// message has to be dropped.
bool WndValidateInput(HWND item, const MSG& message, FocusRole role);
// The same for WM_SETFOCUS and WM_LBUTTONDOWN of a control; true if the message has to be dropped.
bool WndRefusesInput(const MSG& message);

// The handling of a message in design mode. The message may be to a part of `item`, such as the
// edit control of a combo box; `baseProc` is the procedure of the window that it is to.
LResult WndChildCommonProc(HWND item, WNDPROC baseProc, const MSG& message);

// Whether the form draws a 3-D border around this child.
bool WndNeeds3dBorder(HWND child);
// Keeps that border painted as the child is painted, hidden or moved.
void WndForwardFrameMessage(const MSG& message);

}  // namespace parlotte
