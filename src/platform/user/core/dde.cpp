/*
 * Broadcasts a client's offer with SendMessage, so partners that answer by SendMessage are known
 * before DdeInitiate returns.
 */
#include "platform/user/dde.h"

#include "platform/user/queue.h"

namespace parlotte {

void DdeInitiate(HWND client, ATOM application, ATOM topic) {
  SendMessage(HWND_BROADCAST, WM_DDE_INITIATE, client, DdeParam{application, topic}.Pack());
}

}  // namespace parlotte
