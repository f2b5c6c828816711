// The two sides of a conversation, as the messages of AppWindowDde reach them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "builtins/dde/dde_state.h"
#include "platform/user/dde.h"

namespace parlotte {

// A registered window answers.
void DdeServeInitiate(HWND server, HWND client, DdeParam names);
void DdeServeAdvise(HWND server, HWND client, DdeParam options);
void DdeServeUnadvise(HWND server, HWND client, DdeParam item);
void DdeServeRequest(HWND server, HWND client, DdeParam request);
void DdeServeExecute(HWND server, HWND client, LParam commands);

// A client hears from its partner.
void DdeTakeAck(HWND client, HWND server, DdeParam ack);
void DdeTakeData(HWND client, HWND server, DdeParam data);
void DdeTakeTerminate(HWND client, HWND server);

// Serves messages until the awaited answer comes, or the time-out in milliseconds has passed
// (65535 at most). Gives whether it came. A stop of the run meanwhile ends the run.
bool DdeWaitForReply(DdeAwait& await, int32_t milliseconds);

// A conversation that a built-in opened, for as long as its entry still holds these windows.
struct DdeLink {
  size_t index = 0;
  HWND client{};
  HWND server{};

  DdeConversation* Find() const;
};

// Finds a server for the window, and makes a conversation with the first that answers.
std::optional<DdeLink> DdeStartConversation(HWND client, std::string_view application,
                                            std::string_view topic);
// Tells the partner, and forgets the conversation.
void DdeEndConversation(const DdeLink& link);

// A zero-filled block to hand to another window; null when memory is short.
HGLOBAL DdeAllocBlock(size_t size);

}  // namespace parlotte
