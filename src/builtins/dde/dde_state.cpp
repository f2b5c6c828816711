/*
 * Holds the one DdeState of the program and searches its tables for the other DDE code. The server
 * and client sides share this state, and the finders return pointers into it, not copies. Such a
 * pointer names the same conversation only until its entry is cleared or reused.
 */
#include "builtins/dde/dde_state.h"

#include <algorithm>

namespace parlotte {

DdeState& Dde() {
  static DdeState state;
  return state;
}

void DdeReset() { Dde() = {}; }

DdeConversation* DdeFindConversation(HWND local) {
  auto& conversations = Dde().conversations;
  const auto found = std::ranges::find(conversations, local, &DdeConversation::local);
  // A null window would otherwise match the first free entry.
  return local && found != conversations.end() ? &*found : nullptr;
}

DdeConversation* DdeFindConversation(HWND local, HWND partner) {
  for (DdeConversation& conversation : Dde().conversations) {
    if (local && conversation.local == local && conversation.partner == partner) {
      return &conversation;
    }
  }
  return nullptr;
}

DdeConversation* DdeFreeConversation() {
  auto& conversations = Dde().conversations;
  // The entry is not reserved: until the caller sets its window, another call gives it again.
  const auto found = std::ranges::find(conversations, HWND{}, &DdeConversation::local);
  return found != conversations.end() ? &*found : nullptr;
}

DdeRegistration* DdeFreeRegistration() {
  auto& registrations = Dde().registrations;
  const auto found = std::ranges::find(registrations, HWND{}, &DdeRegistration::server);
  return found != registrations.end() ? &*found : nullptr;
}

DdeAwait* DdeFindAwait(HWND receiver, HWND sender) {
  const auto& awaits = Dde().wait.awaits;
  for (auto await = awaits.rbegin(); await != awaits.rend(); ++await) {
    if ((*await)->receiver == receiver && (*await)->sender == sender) return *await;
  }
  return nullptr;
}

}  // namespace parlotte
