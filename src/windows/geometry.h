// Moving, sizing and repainting item windows.
#pragma once

#include "platform/gdi/handles.h"
#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

struct CREATESTRUCT;

// While one of these lives, WndSetItemPos collects its changes; they are made together when the
// outermost is applied. A batch that a halt unwinds is dropped.
class DeferredPositions {
 public:
  DeferredPositions();
  ~DeferredPositions();
  DeferredPositions(const DeferredPositions&) = delete;
  DeferredPositions& operator=(const DeferredPositions&) = delete;

  void Apply();

 private:
  bool open_ = true;
};

// SetWindowPos for item windows. A minimised or maximised one changes its restored place instead.
void WndSetItemPos(HWND window, HWND insertAfter, const RECT& rect, uint16_t flags);
// Moves and sizes any child, shapes included, to a rectangle; a line to its two end points.
void WndPlaceItem(HWND item, const RECT& rect, bool redraw = true);

// The window's rectangle in its parent. In design mode a combo box includes its list.
RECT WndGetPosInParent(HWND window);
// What WndPlaceItem was given: for a shape what it draws on, for a combo box its list too.
RECT WndGetItemRect(HWND item);
POINT WndMapPoint(HWND from, HWND to, POINT point);

// A field whose text has no room yet is sized twice, to ten by ten cells of the system font and
// then to its size at creation, so that it hears of a real size and lays its text out.
void WndApplyDefaultSize(HWND field, const CREATESTRUCT& creation);

// Invalidates whatever lies where the window is; for null, the whole screen.
void WndRepaintArea(HWND window);

// Makes brush patterns start at the window's unscrolled origin.
void WndAlignBrushOrigin(HWND window, HDC dc);

}  // namespace parlotte
