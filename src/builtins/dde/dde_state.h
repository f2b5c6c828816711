// What the program remembers of its DDE conversations: the windows registered as servers, the
// conversations that its windows hold as clients, and the one wait for a partner's answer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/global_memory.h"
#include "platform/user/handles.h"

namespace parlotte {

inline constexpr size_t kMostDdeRegistrations = 10;
inline constexpr size_t kMostDdeConversations = 10;
inline constexpr size_t kLongestDdeName = 39;

// A server window for one application, topic and item, and the client that it talks to.
struct DdeRegistration {
  HWND server{};  // null: the entry is free
  HWND client{};
  bool hotLink = false;  // The client asked for updates of the item as text.
  std::string application;
  std::string topic;
  std::string item;
};

// A window of this program in a conversation as a client.
struct DdeConversation {
  HWND local{};  // null: the entry is free
  HWND partner{};
  int32_t row = 0;  // The table's context row, when the window is a table column.
};

// A built-in waiting for the partner to answer.
struct DdeAwait {
  HWND receiver{};         // The window that the answer is for,
  HWND sender{};           // and the partner that gives it.
  bool wantsData = false;  // An acknowledgement does not answer a request.
  bool replied = false;
  uint16_t ackStatus = 0;
  std::optional<std::string> data;  // The text that answered a request.
};

struct DdeWait {
  bool initiating = false;
  std::string application;  // Those being initiated.
  std::string topic;
  HWND initiator{};
  std::optional<size_t> answered;  // The conversation with the server that answered first.
  std::vector<DdeAwait*> awaits;   // The innermost last.
  bool executing = false;
  HGLOBAL commands{};  // The block of the execute being waited for.
};

struct DdeState {
  std::array<DdeRegistration, kMostDdeRegistrations> registrations;
  std::array<DdeConversation, kMostDdeConversations> conversations;
  DdeWait wait;
};

DdeState& Dde();

// Forgets every registration and conversation, at the end of a run, when their windows are gone.
void DdeReset();

// The first conversation of the window as a client, and the one with this partner.
DdeConversation* DdeFindConversation(HWND local);
DdeConversation* DdeFindConversation(HWND local, HWND partner);
// Nothing when the table is full.
DdeConversation* DdeFreeConversation();
DdeRegistration* DdeFreeRegistration();
// The innermost wait for an answer from the sender to the receiver.
DdeAwait* DdeFindAwait(HWND receiver, HWND sender);

// Whether a name fits a registration.
inline bool DdeNameFits(std::string_view name) { return name.size() <= kLongestDdeName; }

}  // namespace parlotte
