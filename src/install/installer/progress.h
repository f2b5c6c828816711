// The progress dialog: four lines of text and a bar, open while files are copied and groups are
// made. Openings are counted, so that nested steps share one dialog.
#pragma once

#include <string_view>

#include "platform/user/handles.h"

namespace parlotte {

void WsProgressOpen(HWND owner);
void WsProgressClose();
bool WsProgressIsOpen();
// Line 4001 to 4004; the text is cut to 200 characters.
void WsProgressLine(uint16_t line, std::string_view text);
void WsProgressRange(int range);
void WsProgressPosition(int position);
void WsProgressAdvance(int steps);

// Dispatches waiting messages, the progress dialog's keys included; F3 asks to leave, as Cancel
// does. False once the quit message came.
bool WsPumpMessages();

}  // namespace parlotte
