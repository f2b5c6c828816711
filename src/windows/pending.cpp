// The routines whose modules are not built yet.
#include "base/unbuilt.h"
#include "platform/user/user.h"
#include "windows/buttons/button_face.h"
#include "windows/columns.h"
#include "windows/create/appliers.h"
#include "windows/create/table_setup.h"
#include "windows/formats/field_format.h"
#include "windows/identity.h"
#include "windows/menus/menus.h"
#include "windows/pictures/image_files.h"
#include "windows/pictures/picture_window.h"
#include "windows/shapes/shape_drawing.h"
#include "windows/shapes/shape_window.h"
#include "windows/status_bar.h"

namespace parlotte {

// Tables.
bool WndRegisterTableClasses() { return true; }
// Each function from here on hands the name of its missing module to Unbuilt and answers with what
// that returns; registering the classes above simply succeeds. The parameters have no names
// because nothing reads them. When the module is added, its definitions must replace these, as two
// definitions of one function do not link.
bool WndConnectTable(HWND, const ItemCreateRecord&) { return Unbuilt("tables"); }
bool WndReapplyTemplate(HWND) { return Unbuilt("tables"); }
bool ColumnIsVisible(HWND) { return Unbuilt("tables"); }
// With no result to give, the call is made only for what Unbuilt itself does.
void SetColumnVisible(HWND, bool) { Unbuilt("tables"); }
bool ColumnIsEnabled(HWND) { return Unbuilt("tables"); }
void SetColumnEnabled(HWND, bool) { Unbuilt("tables"); }
bool ColumnIsEdited(HWND) { return Unbuilt("tables"); }
void SetColumnEdited(HWND, bool) { Unbuilt("tables"); }
// The type is spelled out where the answer is not a bool, here and for the header height below.
std::string ColumnText(HWND) { return Unbuilt<std::string>("tables"); }
bool SetColumnText(HWND, std::string_view) { return Unbuilt("tables"); }
bool ColumnHasFocus(HWND) { return Unbuilt("tables"); }
void ScrollToColumn(HWND) { Unbuilt("tables"); }
void WndFocusWaitingCell(HWND) { Unbuilt("tables"); }
void SetColumnFormat(HWND, FormatCode) { Unbuilt("tables"); }
bool TableShowsAsForm(HWND) { return Unbuilt("tables"); }
void SetColumnSelected(HWND, bool) { Unbuilt("tables"); }
void SetColumnSampleText(HWND, std::string_view) { Unbuilt("tables"); }
int TableHeaderHeight(HWND) { return Unbuilt<int>("tables"); }
void TableShowDesignScrollBars(HWND, bool) { Unbuilt("tables"); }

}  // namespace parlotte
