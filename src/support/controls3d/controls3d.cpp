/*
 * Registers window classes derived from the standard controls, by copying a base class and
 * changing its name and, for some, its window procedure. The replacement procedures act on the few
 * messages that affect style or look and pass the others to the plain procedure. A command button
 * paints from a bitmap attached to its window, and paints like a plain button while none is
 * attached.
 */
#include "support/controls3d/controls3d.h"

#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "support/controls3d/borders.h"

namespace parlotte {
namespace {

enum Face { kNormalFace, kPushedFace, kDisabledFace, kFaceCount };

struct ButtonFaces {
  HBITMAP bitmap;
};

// A button that is of one kind, unless its style asks for a particular form of it.
template <uint32_t kKind>
LResult ButtonOfKindProc(HWND window, Message message, WParam wParam, LParam lParam) {
  const uint32_t style = GetWindowStyle(window);
  // BS_PUSHBUTTON is zero, so the kind can be added without clearing other type bits. It is set
  // before ButtonProc sees the message.
  if (message == WM_NCCREATE && (style & BS_TYPEMASK) == BS_PUSHBUTTON) {
    SetWindowStyle(window, style | kKind);
  }
  return ButtonProc(window, message, wParam, lParam);
}

template <WNDPROC kPlainProcedure>
LResult SunkenProc(HWND window, Message message, WParam wParam, LParam lParam) {
  // Erasing comes first because Erase3dBorder ignores a window that is already hidden. Drawing
  // comes after the plain procedure, whose own painting would otherwise cover the border.
  if (message == WM_SHOWWINDOW && !wParam) Erase3dBorder(window);
  const LResult result = kPlainProcedure(window, message, wParam, lParam);
  const bool hasPainted = message == WM_PAINT || message == WM_NCPAINT;
  if (hasPainted && (GetWindowStyle(window) & WS_BORDER)) Draw3dBorder(window);
  return result;
}

void PaintFace(HWND button, HBITMAP bitmap) {
  const PaintDC dc(button);
  const BITMAP faces = GetObject(bitmap).value_or(BITMAP{});
  // The faces lie in the order of Face: in a bitmap 60 high each is 20, and the disabled one
  // starts at 40.
  const int height = faces.bmHeight / kFaceCount;
  Face face = SendMessage(button, BM_GETSTATE).low() & BST_PUSHED ? kPushedFace : kNormalFace;
  // Disabled wins over pushed.
  if (!IsWindowEnabled(button)) face = kDisabledFace;
  StretchBlt(dc, GetClientRect(button), BitmapDC(bitmap),
             RECT::At(0, face * height, faces.bmWidth, height), SRCCOPY);
}

LResult CommandButtonProc(HWND window, Message message, WParam wParam, LParam lParam) {
  const ButtonFaces* faces = WindowAttachment<ButtonFaces>(window);
  if (message != WM_PAINT || !faces) return ButtonProc(window, message, wParam, lParam);
  PaintFace(window, faces->bitmap);
  return 0;
}

LResult CanvasProc(HWND window, Message message, WParam wParam, LParam lParam) {
  if (message != WM_PAINT) return StaticProc(window, message, wParam, lParam);
  DrawEdge(PaintDC(window), GetClientRect(window), Edge::kEtched);
  return 0;
}

void Derive(std::string_view name, std::string_view base, WNDPROC procedure = nullptr) {
  // The base class must be registered already: value() throws when there is none.
  WNDCLASS derived = GetClassInfo(base).value();
  derived.name = name;
  if (procedure) derived.procedure = procedure;
  RegisterClass(std::move(derived));
}

}  // namespace

void Register3dControls() {
  Derive(k3dRadioButtonClass, kButtonClass, ButtonOfKindProc<BS_AUTORADIOBUTTON>);
  Derive(k3dCheckBoxClass, kButtonClass, ButtonOfKindProc<BS_AUTOCHECKBOX>);
  Derive(k3dGroupBoxClass, kButtonClass, ButtonOfKindProc<BS_GROUPBOX>);
  Derive(k3dCommandButtonClass, kButtonClass, CommandButtonProc);
  Derive(k3dStaticClass, kStaticClass);
  Derive(k3dCanvasClass, kStaticClass, CanvasProc);
  Derive(k3dEditClass, kEditClass, SunkenProc<EditProc>);
  Derive(k3dListBoxClass, kListBoxClass, SunkenProc<ListBoxProc>);
  Derive(k3dComboBoxClass, kComboBoxClass);
  Derive(k3dDialogClass, kDialogClass);
}

void SetCommandButtonBitmap(HWND button, HBITMAP faces) {
  AttachToWindow<ButtonFaces>(button, ButtonFaces{faces});
  InvalidateRect(button);
}

}  // namespace parlotte
