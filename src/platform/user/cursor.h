// Cursors and icons. Those that are loaded are shared, and destroying them does nothing.
#pragma once

#include "platform/gdi/handles.h"
#include "platform/gdi/image.h"
#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

enum SystemCursor : uint16_t {
  IDC_ARROW = 32512,
  IDC_IBEAM = 32513,
  IDC_WAIT = 32514,
  IDC_CROSS = 32515,
  IDC_UPARROW = 32516,
  IDC_SIZE = 32640,
  IDC_ICON = 32641,
  IDC_SIZENWSE = 32642,
  IDC_SIZENESW = 32643,
  IDC_SIZEWE = 32644,
  IDC_SIZENS = 32645,
};

enum SystemIcon : uint16_t {
  IDI_APPLICATION = 32512,
  IDI_HAND = 32513,
  IDI_QUESTION = 32514,
  IDI_EXCLAMATION = 32515,
  IDI_ASTERISK = 32516,
};

struct CursorArt {
  POINT hotSpot{};
  TextArt art{};
};

// The same constant always gives the same handle.
HCURSOR LoadCursor(SystemCursor cursor);
HCURSOR LoadCursor(const CursorArt& cursor);
HICON LoadIcon(SystemIcon icon);
HICON LoadIcon(TextArt icon);

HCURSOR CreateCursor(Image image, POINT hotSpot);
HICON CreateIcon(Image image);
bool DestroyCursor(HCURSOR cursor);
bool DestroyIcon(HICON icon);

// Null for a stale handle.
const Image* GetIconImage(HICON icon);
bool DrawIcon(HDC dc, POINT at, HICON icon);

// Returns the earlier cursor. A null one hides the pointer.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

}  // namespace parlotte
