/*
 * Routes each DDE message of a window to its server or client handler, with the sender taken from
 * wParam.
 */
#include "builtins/dde/dde_window.h"

#include "builtins/dde/dde_engine.h"

namespace parlotte {

void AppWindowDde(HWND window, Message message, WParam wParam, LParam lParam) {
  const HWND partner{wParam};
  const DdeParam param = DdeParam::Unpack(lParam);
  switch (message) {
    case WM_DDE_INITIATE: return DdeServeInitiate(window, partner, param);
    case WM_DDE_ADVISE: return DdeServeAdvise(window, partner, param);
    case WM_DDE_UNADVISE: return DdeServeUnadvise(window, partner, param);
    case WM_DDE_REQUEST: return DdeServeRequest(window, partner, param);
    // This handler takes lParam whole, since it passes those bits on to the window's actions.
    case WM_DDE_EXECUTE: return DdeServeExecute(window, partner, lParam);
    case WM_DDE_ACK: return DdeTakeAck(window, partner, param);
    case WM_DDE_DATA: return DdeTakeData(window, partner, param);
    case WM_DDE_TERMINATE: return DdeTakeTerminate(window, partner);
    default: return;  // Nothing is poked into an application.
  }
}

HGLOBAL DdeAllocBlock(size_t size) {
  // MakeTextData counts on the zero fill to end its text.
  return GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, size);
}

}  // namespace parlotte
