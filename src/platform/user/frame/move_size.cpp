// Moving and sizing a window with the mouse or the arrow keys. Only an outline follows the
// pointer; the window changes once, at the end, and not at all if it ends where it began.

#include "platform/gdi/gdi.h"
#include "platform/user/core/position.h"
#include "platform/user/frame/frame.h"
#include "platform/user/input/input_queue.h"

namespace parlotte::user {
namespace {

constexpr int kKeyStep = 8;
constexpr int kOutlineThickness = 3;

// Which edges follow the pointer: -1 is the left or the top, 1 the right or the bottom.
using Edges = POINT;

// By the low bits of SC_SIZE.
constexpr Edges kEdgesOfCommand[] = {{0, 0},  {-1, 0}, {1, 0},  {0, -1}, {-1, -1},
                                     {1, -1}, {0, 1},  {-1, 1}, {1, 1}};

POINT DirectionOf(WParam key) {
  return {(key == VK_RIGHT) - (key == VK_LEFT), (key == VK_DOWN) - (key == VK_UP)};
}

// Moves one end of a span, keeping its length within limits.
void Stretch(int& low, int& high, int edge, int by, int shortest, int longest) {
  const int length = std::max(std::min(high - low + edge * by, longest), shortest);
  if (edge < 0) low = high - length;
  if (edge > 0) high = low + length;
}

class Tracker {
 public:
  Tracker(Window& window, WParam command)
      : window_(window),
        isMove_((command & kSystemCommandMask) == SC_MOVE),
        limits_(isMove_ ? MINMAXINFO{} : AskMinMaxInfo(window)),
        start_(ScreenRect(window)),
        rect_(start_),
        anchor_(GetMessagePos()) {
    const size_t origin = command & ~kSystemCommandMask;
    if (!isMove_ && origin < std::size(kEdgesOfCommand)) edges_ = kEdgesOfCommand[origin];
    if (origin == 0) Grip();
  }
  ~Tracker() { ShowOutline(false); }

  // The new place on the screen, unless the user gave up.
  std::optional<RECT> Run() {
    const ScopedCapture capture(window_.handle);
    const auto dispatch = [this](const MSG& message) {
      ShowOutline(false);
      DispatchMessage(message);
      ShowOutline(true);
    };
    // Frames are painted without a message, and must not be painted over the outline.
    UpdateWindow(GetDesktopWindow());
    ShowOutline(true);
    while (const auto message =
               NextTrackingMessage(window_.handle, isMove_ ? MSGF_MOVE : MSGF_SIZE, dispatch)) {
      const bool isKey = message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN;
      if (isKey && message->wParam == VK_ESCAPE) break;
      if (IsMouseMessage(message->message)) Follow(message->pt);
      if (message->message == WM_LBUTTONUP || (isKey && message->wParam == VK_RETURN)) return rect_;
      if (isKey) Step(DirectionOf(message->wParam));
    }
    return std::nullopt;
  }

 private:
  // For the keyboard: puts the pointer on what is being dragged.
  void Grip() {
    start_ = rect_;
    SetCursorPos(rect_.center() +
                 POINT{edges_.x * (rect_.width() / 2 - 1), edges_.y * (rect_.height() / 2 - 1)});
    anchor_ = GetCursorPos();
    SetCursor(LoadCursor(IDC_SIZE));
  }

  // The first arrow along each axis chooses the edge to size; later ones move it.
  void Step(POINT direction) {
    const bool choosesEdge = !isMove_ && ((direction.x && !edges_.x) || (direction.y && !edges_.y));
    if (!choosesEdge) {
      return SetCursorPos(GetCursorPos() + POINT{direction.x * kKeyStep, direction.y * kKeyStep});
    }
    edges_ = edges_ + direction;
    Grip();
  }

  void Follow(POINT pointer) {
    const RECT room = ParentArea();
    if (pointer != anchor_) {
      pointer = {std::max(std::min(pointer.x, room.right - 1), room.left),
                 std::max(std::min(pointer.y, room.bottom - 1), room.top)};
    }
    const POINT by = pointer - anchor_;
    ShowOutline(false);
    rect_ = isMove_ ? start_.Moved(by) : start_;
    const POINT least = limits_.ptMinTrackSize;
    const POINT most = limits_.ptMaxTrackSize;
    Stretch(rect_.left, rect_.right, edges_.x, by.x, least.x, most.x);
    Stretch(rect_.top, rect_.bottom, edges_.y, by.y, least.y, most.y);
    ShowOutline(true);
  }

  RECT ParentArea() const {
    const HWND parent = HandleOf(window_.parent);
    return ClientToScreen(parent, GetClientRect(parent));
  }

  void ShowOutline(bool show) {
    if (std::exchange(isOutlineShown_, show) == show) return;
    if (show) outline_ = Region(rect_).Frame({kOutlineThickness, kOutlineThickness}) & ParentArea();
    const ScreenDC dc;
    const Selected brush(dc, GetStockObject(HALFTONE_BRUSH));
    for (const RECT& part : outline_.rects()) PatBlt(dc, part, PATINVERT);
  }

  Window& window_;
  const bool isMove_;
  const MINMAXINFO limits_;
  RECT start_;
  RECT rect_;
  POINT anchor_;
  Edges edges_;
  Region outline_;
  bool isOutlineShown_ = false;
};

}  // namespace

void TrackMoveOrSize(Window& window, WParam command) {
  const bool isByMouse = command & ~kSystemCommandMask;
  const bool isSizingIcon = window.Has(WS_MINIMIZE) && (command & kSystemCommandMask) == SC_SIZE;
  if (!IsShowing(window) || window.Has(WS_MAXIMIZE) || isSizingIcon) return;
  if (isByMouse && !IsKeyDown(VK_LBUTTON)) return;

  SendMessage(window.handle, WM_ENTERSIZEMOVE);
  const std::optional<RECT> rect = Tracker(window, command).Run();
  GetState().input.isCursorStale = true;
  if (rect && *rect != ScreenRect(window)) {
    MoveWindow(window.handle, ScreenToClient(HandleOf(window.parent), *rect));
  }
  SendMessage(window.handle, WM_EXITSIZEMOVE);
}

}  // namespace parlotte::user
