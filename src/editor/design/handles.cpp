/*
 * Keeps small child windows on a form around one owner item and turns a press on one into a sizing
 * or moving drag. The set is attached to the form, so a handle finds its owner through its parent,
 * while its place and sides are attached to the handle itself. FedSetHandleOwner records the owner
 * and places the handles. Nothing here watches the owner, so FedPlaceHandles has to be called
 * again when it moves or a drag starts or ends.
 */
#include "editor/design/handles.h"

#include "editor/design/dragging.h"
#include "editor/design/permissions.h"
#include "editor/design/placement.h"
#include "editor/dialogs/tool_dialogs.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "resources/editor/design_art.h"
#include "windows/design_state.h"
#include "windows/geometry.h"
#include "windows/identity.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr std::string_view kHandleClass = "Corvat:Handle";
// Of a handle's 6 pixels, 4 lie outside the item and 2 inside: with its left edge at 100, the left
// handles span 96 to 102.
constexpr int kOverhang = 4;

// In the order of FedPlacesAround.
constexpr Sides kSidesAround[] = {
    {Side::kLeft, Side::kTop},     Side::kTop,    {Side::kRight, Side::kTop},   Side::kRight,
    {Side::kRight, Side::kBottom}, Side::kBottom, {Side::kLeft, Side::kBottom}, Side::kLeft,
};

struct FedHandleSet {
  HWND owner{};
  std::vector<HWND> windows{};
};

struct Handle {
  POINT place{};
  Sides sides{};  // Those that it moves.
};

bool IsLine(HWND item) { return WndGetItemType(item) == ItemType::kLine; }

std::vector<Handle> HandlesOf(HWND owner) {
  if (IsLine(owner)) {
    // A line has just two handles, centred on its ends: an end at (50, 20) puts its handle at (47,
    // 17).
    constexpr POINT kMiddle{kHandleSize / 2, kHandleSize / 2};
    const RECT line = WndGetItemRect(owner);
    return {{line.topLeft() - kMiddle, {Side::kLeft, Side::kTop}},
            {line.bottomRight() - kMiddle, {Side::kRight, Side::kBottom}}};
  }
  RECT rect = FedGetItemRect(owner);
  rect.bottom += WndComboDropHeight(owner);
  std::vector<Handle> handles;
  for (POINT place : FedPlacesAround(rect, kOverhang)) {
    // The size is read before the push, so it is the index of the current place.
    handles.push_back({place, kSidesAround[handles.size()]});
  }
  return handles;
}

HWND OwnerOf(HWND handle) { return FedGetHandleOwner(GetParent(handle)); }

// With none left, the handle moves its owner.
Sides AllowedSidesOf(HWND handle) {
  // For an item of fixed height, the top left handle keeps only its left side, and the top middle
  // one keeps none.
  return WindowAttachment<Handle>(handle)->sides & FedSizableSides(OwnerOf(handle));
}

HCURSOR CursorOf(HWND handle) {
  if (WndDesignState().tabOrderMode) return LoadCursor(kTabOrderCursor);
  return IsLine(OwnerOf(handle)) ? LoadCursor(IDC_CROSS) : FedSizingCursor(AllowedSidesOf(handle));
}

void Grab(HWND handle, POINT point) {
  // The owner is checked after the commit, so the drag starts from the state that the commit
  // leaves.
  if (WndDesignState().tabOrderMode || !AedCommitPendingEdit() || !OwnerOf(handle)) return;
  const POINT onScreen = ClientToScreen(handle, point);
  if (const Sides sides = AllowedSidesOf(handle); !sides.empty()) {
    FedDragSize(OwnerOf(handle), sides, onScreen);
  } else {
    FedDragSelection(OwnerOf(handle), onScreen);
  }
}

LResult WndHandleProc(HWND handle, Message message, WParam wParam, LParam lParam) {
  switch (message) {
    case WM_PAINT: DrawImage(PaintDC(handle), POINT{}, ParseTextArt(kHandlePicture)); return 0;
    case WM_ERASEBKGND: return true;
    // Returning true keeps DefWindowProc from setting another cursor over this one.
    case WM_SETCURSOR: SetCursor(CursorOf(handle)); return true;
    case WM_LBUTTONDOWN: Grab(handle, lParam.point()); return 0;
    default: return DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace

void FedRegisterHandleClass() {
  RegisterClass({.name = std::string(kHandleClass), .procedure = WndHandleProc});
}

HWND FedGetHandleOwner(HWND form) {
  const auto* set = WindowAttachment<FedHandleSet>(form);
  return set ? set->owner : HWND{};
}

void FedSetHandleOwner(HWND form, HWND owner) {
  EnsureWindowAttachment<FedHandleSet>(form)->owner = owner;
  FedPlaceHandles(form);
}

void FedPlaceHandles(HWND form) {
  auto* set = WindowAttachment<FedHandleSet>(form);
  if (!set) return;
  const bool show = set->owner && !WndDesignState().dragRunning;
  const std::vector<Handle> handles = show ? HandlesOf(set->owner) : std::vector<Handle>{};
  // Windows are added but never removed: when a line follows a box, six of the eight are merely
  // hidden.
  while (set->windows.size() < handles.size()) {
    set->windows.push_back(CreateWindow(
        {.className = kHandleClass, .style = WS_CHILD | WS_CLIPSIBLINGS, .parent = form}));
  }

  WindowPosBatch batch;
  for (size_t i = 0; i < set->windows.size(); ++i) {
    const bool used = i < handles.size();
    const Handle handle = used ? handles[i] : Handle{};
    // Attached anew each time, because the same window may serve a line's end now and a box's
    // corner next.
    AttachToWindow<Handle>(set->windows[i], handle);
    batch.DeferWindowPos(set->windows[i], HWND_TOP, handle.place.x, handle.place.y, kHandleSize,
                         kHandleSize, SWP_NOACTIVATE | (used ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  }
  batch.Apply();
}

std::array<POINT, 8> FedPlacesAround(const RECT& rect, int overhang) {
  const int left = rect.left - overhang;
  const int top = rect.top - overhang;
  // The handle's own size is taken off to get its left edge: with the item's right edge at 200,
  // that is 200 + 4 - 6 = 198, and the handle reaches 204.
  const int right = rect.right + overhang - kHandleSize;
  const int bottom = rect.bottom + overhang - kHandleSize;
  const auto [center, middle] = rect.Centered({kHandleSize, kHandleSize}).topLeft();
  return {{{left, top},
           {center, top},
           {right, top},
           {right, middle},
           {right, bottom},
           {center, bottom},
           {left, bottom},
           {left, middle}}};
}

}  // namespace parlotte
