// The messages that the system sends to an application's message actions, and its private ones.
#pragma once

#include <cstdint>

#include "platform/user/message_value.h"

namespace parlotte {

enum : Message {
  VEM_Close = 0x0010,
  VEM_Timer = 0x0113,
  VEM_DropFiles = 0x0233,
  VEM_DDE_DataChange = 0x03E9,
  VEM_DDE_ClientRequest = 0x03EA,
  VEM_DDE_ClientExecute = 0x03EB,
  VEM_Create = 0x1001,
  VEM_Destroy = 0x1002,
  VEM_SetFocus = 0x1007,
  VEM_KillFocus = 0x1008,
  VEM_AppStartup = 0x2001,
  VEM_AppExit = 0x2002,
  VEM_SqlError = 0x2003,
  VEM_AnyEdit = 0x2004,
  VEM_FieldEdit = 0x2005,
  VEM_Click = 0x2006,
  VEM_FetchRow = 0x2007,
  VEM_DoubleClick = 0x2009,
  VEM_ScrollBar = 0x200A,
  VEM_CacheFull = 0x200B,
  VEM_Validate = 0x200C,
  VEM_ReportFetchInit = 0x200D,
  VEM_ReportFetchNext = 0x200E,
  VEM_ReportStart = 0x200F,
  VEM_ReportFinish = 0x2010,
  VEM_CountRows = 0x2011,
  VEM_CaptionDoubleClick = 0x2012,
  VEM_Print = 0x2013,
  VEM_RowHeaderClick = 0x2014,
  VEM_RowHeaderDoubleClick = 0x2015,
  VEM_CornerClick = 0x2016,
  VEM_CornerDoubleClick = 0x2017,
  VEM_EndCellTab = 0x2018,
  VEM_DropDown = 0x2019,
  VEM_FetchDone = 0x201A,
  VEM_ColumnSelectClick = 0x201B,
  VEM_Help = 0x201C,
  VEM_RowValidate = 0x201D,
  VEM_DebugWatchMsgs = 0x201E,
  VEM_DebugWatchVars = 0x201F,
  VEM_DebugBreak = 0x2020,
  VEM_ReportNotify = 0x2021,
  VEM_FetchRowDone = 0x202D,
  VEM_DragStart = 0x202E,
  VEM_DragEnter = 0x202F,
  VEM_DragMove = 0x2030,
  VEM_DragExit = 0x2031,
  VEM_DragDrop = 0x2032,
  VEM_DragCanAutoStart = 0x2033,
  VEM_DragEnd = 0x2034,
  VEM_DragNotify = 0x2035,
  VEM_FennickDoDetails = 0x2037,
  VEM_CreateComplete = 0x2038,
  VEM_CustControlCmd = 0x2039,
  VBX_KeyDown = 0x203A,
  VBX_KeyPress = 0x203B,
  VBX_KeyUp = 0x203C,
  VBX_MouseDown = 0x203D,
  VBX_MouseMove = 0x203E,
  VBX_MouseUp = 0x203F,
  VEM_Activate = 0x2041,
  VEM_User = 0x4000,
};

// Messages that item windows send among themselves.
enum : Message {
  kMsgExecuteQuery = 0x2036,  // To a query table.
  kMsgInquire = 0x2040,       // wParam: an Inquiry; lParam: its record (see inquiry.h).
  kMsgSetFocus = 0x3007,      // Posted while a field is validated. wParam: the window to focus.
  kMsgSetFocusCell = 0x300E,  // Likewise. wParam: the table (see columns.h).
};

// What a VEM_Validate or VEM_RowValidate action returns.
enum : int32_t { VALIDATE_Cancel, VALIDATE_Ok, VALIDATE_OkClearFlag };

}  // namespace parlotte
