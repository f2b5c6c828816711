// The server side: an application window registers an application, a topic and an item, answers
// the clients that initiate with those names, and reports their requests and commands to its
// actions, which answer through VexDDESendToClient.

#include <vector>

#include "builtins/binding.h"
#include "builtins/dde/dde_engine.h"
#include "platform/user/clipboard.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"
#include "windows/app_messages.h"
#include "windows/messaging.h"

namespace parlotte {
namespace {

// Registrations and the window at hand.
template <typename Visit>
void ForEachRegistration(HWND server, Visit visit) {
  for (DdeRegistration& registration : Dde().registrations) {
    if (server && registration.server == server) visit(registration);
  }
}

DdeRegistration* FindRegistration(HWND server, HWND client) {
  for (DdeRegistration& registration : Dde().registrations) {
    if (server && registration.server == server && registration.client == client) {
      return &registration;
    }
  }
  return nullptr;
}

// Whether an atom names the item. No atom stands for every item.
bool NamesItem(const DdeRegistration& registration, ATOM item) {
  return !item || GlobalGetAtomName(item) == registration.item;
}

// A registration that is busy with another client lends its names to a copy for this one.
DdeRegistration* EntryForClient(DdeRegistration& registration, HWND client) {
  if (!registration.client || registration.client == client) return &registration;
  DdeRegistration* copy = DdeFreeRegistration();
  if (!copy) return nullptr;
  *copy = registration;
  copy->hotLink = false;
  return copy;
}

void Acknowledge(HWND client, HWND server, uint16_t status, uint16_t atom) {
  PostMessage(client, WM_DDE_ACK, server, DdeParam{status, atom}.Pack());
}

bool WantsText(HGLOBAL options) {
  const LockedBlock locked(options);
  return locked && locked.bytes().size() >= DdeBlock::kHeaderSize &&
         DdeBlock(locked.bytes()).format() == CF_TEXT;
}

// The text, a line end and a zero, with room to spare.
HGLOBAL MakeTextData(std::string_view text) {
  constexpr size_t kSpare = 4;  // the line end, the zero and one more
  const HGLOBAL block = DdeAllocBlock(DdeBlock::kHeaderSize + text.size() + kSpare);
  const LockedBlock locked(block);
  if (!locked) return block;
  const DdeBlock data(locked.bytes());
  data.SetStatus(DDE_fAckReq | DDE_fRelease);
  data.SetFormat(CF_TEXT);
  data.value().Put(0, AsBytes(text));
  data.value().Put(text.size(), AsBytes("\r\n"));
  return block;
}

// Posts the text to the client and waits for the acknowledgement.
void SendText(const DdeRegistration& registration, std::string_view text, int32_t timeout) {
  const HWND server = registration.server;
  const HWND client = registration.client;
  const HGLOBAL block = MakeTextData(text);
  if (!block) return;
  const ATOM item = GlobalAddAtom(registration.item);
  if (!PostMessage(client, WM_DDE_DATA, server, DdeParam{block, item}.Pack())) {
    GlobalFree(block);
    GlobalDeleteAtom(item);
    return;
  }
  DdeAwait await{.receiver = server, .sender = client};
  DdeWaitForReply(await, timeout);
}

bool VexDDEStartServer(HWND window, std::string_view application, std::string_view topic,
                       std::string_view item) {
  if (!IsWindow(window) || !DdeNameFits(application) || !DdeNameFits(topic) || !DdeNameFits(item)) {
    return false;
  }
  DdeRegistration* registration = DdeFreeRegistration();
  if (!registration) return false;
  *registration = {.server = window,
                   .application = std::string(application),
                   .topic = std::string(topic),
                   .item = std::string(item)};
  return true;
}

bool VexDDEStopServer(HWND window) {
  bool any = false;
  ForEachRegistration(window, [&](DdeRegistration& registration) {
    if (registration.client) PostMessage(registration.client, WM_DDE_TERMINATE, window);
    registration = {};
    any = true;
  });
  return any;
}

// The registrations are copied first, since the waits may run actions that change them.
bool VexDDESendToClient(HWND window, std::string_view text, HWND client, int32_t timeout) {
  std::vector<DdeRegistration> receivers;
  if (client) {
    if (const DdeRegistration* registration = FindRegistration(window, client)) {
      receivers.push_back(*registration);
    }
  } else {
    ForEachRegistration(window, [&](const DdeRegistration& registration) {
      if (registration.client && registration.hotLink) receivers.push_back(registration);
    });
  }
  const std::string copy(text);
  for (const DdeRegistration& registration : receivers) SendText(registration, copy, timeout);
  return !receivers.empty();
}

}  // namespace

void DdeServeInitiate(HWND server, HWND client, DdeParam names) {
  const std::string application = GlobalGetAtomName(ATOM{names.low});
  const std::string topic = GlobalGetAtomName(ATOM{names.high});
  if (application.empty()) return;
  std::vector<size_t> answering;
  for (size_t index = 0; index < kMostDdeRegistrations; ++index) {
    const DdeRegistration& registration = Dde().registrations[index];
    if (registration.server == server && registration.application == application &&
        registration.topic == topic) {
      answering.push_back(index);
    }
  }
  for (const size_t index : answering) {
    DdeRegistration* entry = EntryForClient(Dde().registrations[index], client);
    if (!entry) continue;
    entry->client = client;
    SendMessage(client, WM_DDE_ACK, server,
                DdeParam{GlobalAddAtom(application), GlobalAddAtom(topic)}.Pack());
  }
}

void DdeServeAdvise(HWND server, HWND client, DdeParam options) {
  DdeRegistration* registration = FindRegistration(server, client);
  if (!registration) return;
  const ATOM item{options.high};
  const HGLOBAL block{options.low};
  const bool accepted = item && NamesItem(*registration, item) && WantsText(block);
  if (accepted) {
    registration->hotLink = true;
    GlobalFree(block);
  }
  Acknowledge(client, server, accepted ? DDE_fAck : 0, item);
}

void DdeServeUnadvise(HWND server, HWND client, DdeParam item) {
  DdeRegistration* registration = FindRegistration(server, client);
  if (!registration) return;
  const bool known = NamesItem(*registration, ATOM{item.high});
  registration->client = {};
  registration->hotLink = false;
  Acknowledge(client, server, known ? DDE_fAck : 0, item.high);
}

void DdeServeRequest(HWND server, HWND client, DdeParam request) {
  const ATOM item{request.high};
  const DdeRegistration* registration = FindRegistration(server, client);
  const bool known = registration && request.low == CF_TEXT && item &&
                     GlobalGetAtomName(item) == registration->item;
  GlobalDeleteAtom(item);  // The answer brings its own.
  if (known) WndSendAppMessage(server, VEM_DDE_ClientRequest, client, 0);
}

// The actions read the commands with VexDDEGetExecuteString. The acknowledgement lets the client
// go on at once, and free the block.
void DdeServeExecute(HWND server, HWND client, LParam commands) {
  bool isServer = false;
  ForEachRegistration(server, [&](const DdeRegistration&) { isServer = true; });
  if (!isServer) return;
  WndSendAppMessage(server, VEM_DDE_ClientExecute, client, commands.bits());
  if (IsWindow(server)) Acknowledge(client, server, DDE_fAck, commands.high());
}

BuiltinFamily DdeServerBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexDDEStartServer),
      PARLOTTE_BUILTIN(VexDDEStopServer),
      PARLOTTE_BUILTIN(VexDDESendToClient),
  };
}

}  // namespace parlotte
