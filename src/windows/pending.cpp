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
bool WndConnectTable(HWND, const ItemCreateRecord&) { return Unbuilt("tables"); }
bool WndReapplyTemplate(HWND) { return Unbuilt("tables"); }
bool ColumnIsVisible(HWND) { return Unbuilt("tables"); }
void SetColumnVisible(HWND, bool) { Unbuilt("tables"); }
bool ColumnIsEnabled(HWND) { return Unbuilt("tables"); }
void SetColumnEnabled(HWND, bool) { Unbuilt("tables"); }
bool ColumnIsEdited(HWND) { return Unbuilt("tables"); }
void SetColumnEdited(HWND, bool) { Unbuilt("tables"); }
std::string ColumnText(HWND) { return Unbuilt<std::string>("tables"); }
bool SetColumnText(HWND, std::string_view) { return Unbuilt("tables"); }
bool ColumnHasFocus(HWND) { return Unbuilt("tables"); }
void ScrollToColumn(HWND) { Unbuilt("tables"); }
void WndFocusWaitingCell(HWND) { Unbuilt("tables"); }
void SetColumnFormat(HWND, FormatCode) { Unbuilt("tables"); }
bool TableShowsAsForm(HWND) { return Unbuilt("tables"); }

// Shapes.
bool WndRegisterShapeClasses() {
  return RegisterClass({std::string(kRealFrameClass), DefWindowProc}) &&
         RegisterClass({std::string(kRealLineClass), DefWindowProc});
}
int WndShapeBorderWidth(uint32_t) { return Unbuilt<int>("shapes"); }
void WndDrawFrame(HDC, const RECT&, uint32_t, HBRUSH) { Unbuilt("shapes"); }
void WndDrawLine(HDC, POINT, POINT, uint32_t) { Unbuilt("shapes"); }
uint32_t WndGetShapeStyle(HWND) { return Unbuilt<uint32_t>("shapes"); }
void WndSetShapeStyle(HWND, uint32_t, bool) { Unbuilt("shapes"); }
RECT WndGetShapeRect(HWND) { return Unbuilt<RECT>("shapes"); }
void WndPlaceShape(HWND, const RECT&, bool) { Unbuilt("shapes"); }
bool WndShapeContains(HWND, POINT, bool) { return Unbuilt("shapes"); }
void WndPaintShape(HWND, HDC) { Unbuilt("shapes"); }
void WndDrawOwnerButton(const DRAWITEMSTRUCT&) { Unbuilt("owner-drawn buttons"); }

// Pictures.
bool WndSetPictureFile(HWND, std::string_view, bool) { return Unbuilt("pictures"); }
bool WndSetPictureImage(HWND, PictureKind, ConstBytes, bool) { return Unbuilt("pictures"); }
void WndSetPictureFit(HWND, PictureFit, SIZE, bool) { Unbuilt("pictures"); }
void WndSetTransparentColor(HWND, COLORREF, bool) { Unbuilt("pictures"); }
void WndSetImageCount(HWND, int, bool) { Unbuilt("pictures"); }
bool WndShowsPicture(HWND) { return false; }
POINT WndPictureClickPoint(HWND) { return Unbuilt<POINT>("pictures"); }
bool WndPictureCanDo(HWND, Message) { return Unbuilt("pictures"); }
bool WndPictureCommand(HWND, Message) { return Unbuilt("pictures"); }
std::optional<LResult> WndPictureMessage(const MSG&) { return std::nullopt; }
HICON WndLoadIconImage(ConstBytes) { return Unbuilt<HICON>("icon files"); }

}  // namespace parlotte
