/*
 * Keeps the selected, anchor and shown flags in each window's data and draws what follows from
 * them. A change passes through FedSetSelected, which sets the flag, invalidates the marks and
 * lets FollowSelection settle the form's anchor and handle owner. FedDrawSelection later reads the
 * same state to draw a band, marks or nothing. Columns leave this path early and are handed to
 * SetColumnSelected.
 */
#include "editor/design/selection.h"

#include <algorithm>

#include "editor/design/handles.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "resources/editor/design_art.h"
#include "windows/columns.h"
#include "windows/design_state.h"
#include "windows/geometry.h"
#include "windows/identity.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr int kBandWidth = 5;

bool IsAnchor(HWND window) { return WndData(window).marks.anchor; }

// The window that shows the marks.
HWND FaceOf(HWND window) {
  return WndGetItemType(window) == ItemType::kMdiWindow ? WndGetClientChild(window) : window;
}

Region BandOf(HWND face) { return Region(GetClientRect(face)).Frame({kBandWidth, kBandWidth}); }

void DrawBand(HWND face, HDC dc) {
  FillRgn(dc, BandOf(face), GetSysColorBrush(COLOR_BTNFACE));
  // The line falls on the band's innermost pixel: the client rectangle shrinks by 4 on each side,
  // so the frame lies at offset 4 of a band 5 wide.
  FrameRect(dc, GetClientRect(face).Inflated(1 - kBandWidth, 1 - kBandWidth),
            GetStockObject(BLACK_BRUSH));
}

// `rect` is the item's in the coordinates of the context; for a line, its two end points.
void DrawMarks(HWND item, HDC dc, const RECT& rect) {
  const Image mark = ParseTextArt(IsAnchor(item) ? kAnchorMarkPicture : kSelectionMarkPicture);
  if (WndGetItemType(item) == ItemType::kLine) {
    for (POINT end : {rect.topLeft(), rect.bottomRight()}) {
      DrawImage(dc, end - POINT{kHandleSize / 2, kHandleSize / 2}, mark);
    }
    return;
  }
  for (POINT place : FedPlacesAround(rect, /*overhang=*/0)) DrawImage(dc, place, mark);
}

void DrawControlMarks(HWND item) {
  const RECT onScreen = ClientToScreen(item, GetClientRect(item));
  // The edit window of a combo box covers part of it, so the same rectangle is drawn through both
  // contexts, each in its own coordinates.
  for (HWND part : {item, WndGetComboEdit(item)}) {
    if (part) DrawMarks(item, ClientDC(part), ScreenToClient(part, onScreen));
  }
}

void InvalidateMarks(HWND window) {
  if (WndIsShapeItem(window)) {
    // A line may run leftwards or upwards, so its end points are put in order before the area is
    // widened.
    const RECT bounds = WndGetItemRect(window).Normalized();
    InvalidateRect(GetParent(window), bounds.Inflated(kHandleSize, kHandleSize));
  } else if (WndIsChildOfForm(window)) {
    WndRepaintArea(window);
  } else {
    InvalidateRgn(FaceOf(window), BandOf(FaceOf(window)));
  }
}

HWND FedFindHandleOwner(HWND form) {
  std::vector<HWND> shown = FedSelectedChildren(form);
  std::erase_if(shown, [](HWND item) { return !WndData(item).marks.shown; });
  // Handles need exactly one shown and selected item, not transparent, in a form that is not
  // selected itself. Two such items give null, and both get marks.
  const bool hasOwner = shown.size() == 1 && !FedIsSelected(form) && !WndIsTransparent(shown[0]);
  return hasOwner ? shown[0] : HWND{};
}

void EnsureAnchor(HWND form) {
  const std::vector<HWND> selected = FedSelectedChildren(form);
  if (selected.empty() || std::ranges::any_of(selected, IsAnchor)) return;
  WndFindData(selected.front())->marks.anchor = true;
  InvalidateMarks(selected.front());
}

void FollowSelection(HWND form) {
  if (!WndIsFormClass(form) || WndData(form).tornDown) return;
  EnsureAnchor(form);
  const HWND before = FedGetHandleOwner(form);
  const HWND owner = FedFindHandleOwner(form);
  for (HWND item : {before, owner}) {
    // An item shows either handles or marks, so the old and the new owner both repaint when the
    // handles pass on.
    if (before != owner && FedIsSelected(item)) InvalidateMarks(item);
  }
  // Called for an unchanged owner too, since FedUpdateHandles comes here after a mere move.
  FedSetHandleOwner(form, owner);
}

}  // namespace

bool FedIsSelected(HWND window) { return WndData(window).marks.selected; }

std::vector<HWND> FedSelectedChildren(HWND container) {
  std::vector<HWND> children = ChildWindows(container);
  std::erase_if(children, [](HWND child) { return !FedIsSelected(child); });
  return children;
}

void FedSelectWindow(HWND window, bool selected) {
  FedSetSelected(window, selected, SelectionChange::kNormal);
  if (selected) FedAddScrollTarget(window);
}

void FedSetSelected(HWND window, bool selected, SelectionChange why) {
  WindowData* data = WndFindData(window);
  if (!data) return;
  const bool changed = std::exchange(data->marks.selected, selected) != selected;
  // The anchor is always a selected window. If FollowSelection is reached below, it gives the role
  // to the uppermost item still selected.
  if (!selected) data->marks.anchor = false;

  if (WndIsColumn(window)) {
    if (why == SelectionChange::kNormal) SetColumnSelected(window, selected);
    return;
  }
  // With kFlagOnly neither marks nor handles follow, and no new anchor is chosen.
  if (!changed || why == SelectionChange::kFlagOnly) return;
  if (why == SelectionChange::kNormal) InvalidateMarks(window);
  FollowSelection(WndIsChildOfForm(window) ? GetParent(window) : window);
}

void FedSetShownFlag(HWND window, bool shown) {
  if (WindowData* data = WndFindData(window)) data->marks.shown = shown;
  FedUpdateHandles(window);
}

void FedUpdateHandles(HWND window) {
  if (FedIsSelected(window) && WndIsChildOfForm(window)) FollowSelection(GetParent(window));
}

void FedDrawSelection(HWND window, HDC dc) {
  if (!FedIsSelected(window) || WndIsColumn(window) || IsIconic(window)) return;
  if (!WndIsChildOfForm(window)) {
    const HWND face = FaceOf(window);
    return dc ? DrawBand(face, dc) : DrawBand(face, ClientDC(face));
  }
  if (window == FedGetHandleOwner(GetParent(window))) return;
  if (WndIsShapeItem(window)) {
    DrawMarks(window, dc, WndGetItemRect(window));
  } else {
    DrawControlMarks(window);
  }
}

}  // namespace parlotte
