// The client side: a window opens a conversation with the server of an application and topic,
// keeps a hot link to an item whose updates become its text, requests an item once, or sends
// commands. Each waits for the partner's answer while messages go on being handled.

#include <algorithm>

#include "base/scope.h"
#include "builtins/binding.h"
#include "builtins/dde/dde_engine.h"
#include "builtins/tables/rows.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/pump.h"
#include "platform/user/clipboard.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"
#include "windows/app_messages.h"
#include "windows/identity.h"
#include "windows/item_text.h"
#include "windows/messaging.h"

namespace parlotte {
namespace {

constexpr int32_t kLongestWait = 65535;

// Without its line end.
std::string TextOfData(const DdeBlock& data) {
  std::string_view text = data.value().Text();
  if (text.ends_with('\n')) text.remove_suffix(1);
  if (text.ends_with('\r')) text.remove_suffix(1);
  return std::string(text);
}

void TakeInitiateAck(HWND client, HWND server, DdeParam names) {
  DdeWait& wait = Dde().wait;
  const ATOM application{names.low};
  const ATOM topic{names.high};
  const bool matches = client == wait.initiator &&
                       GlobalGetAtomName(application) == wait.application &&
                       GlobalGetAtomName(topic) == wait.topic;
  GlobalDeleteAtom(application);
  GlobalDeleteAtom(topic);
  if (!matches) return;
  // One server is enough; the others that answered are told so.
  DdeConversation* conversation = wait.answered ? nullptr : DdeFreeConversation();
  if (!conversation) {
    PostMessage(server, WM_DDE_TERMINATE, client);
    return;
  }
  *conversation = {.local = client, .partner = server};
  wait.answered = conversation - Dde().conversations.data();
}

// In the client's table, the cell of the row that the conversation began in.
void ShowUpdate(HWND client, const DdeConversation& conversation, std::string_view text) {
  if (WndIsColumn(client)) VexTblSetContext(GetParent(client), conversation.row);
  WndSetItemText(client, text);
}

// Asks the server for updates of the item as text. Gives the block of options, which the server
// frees when it accepts.
HGLOBAL Advise(const DdeLink& link, std::string_view item) {
  const HGLOBAL options = DdeAllocBlock(DdeBlock::kHeaderSize);
  if (const LockedBlock locked(options); locked) DdeBlock(locked.bytes()).SetFormat(CF_TEXT);
  const ATOM atom = GlobalAddAtom(item);
  if (options && atom &&
      PostMessage(link.server, WM_DDE_ADVISE, link.client, DdeParam{options, atom}.Pack())) {
    return options;
  }
  GlobalFree(options);
  GlobalDeleteAtom(atom);
  return HGLOBAL{};
}

bool VexDDEStartSession(HWND window, std::string_view application, std::string_view topic,
                        std::string_view item, int32_t timeout) {
  const std::optional<DdeLink> link = DdeStartConversation(window, application, topic);
  if (!link) return false;
  const HGLOBAL options = Advise(*link, item);
  DdeAwait await{.receiver = window, .sender = link->server};
  const bool accepted = options && DdeWaitForReply(await, timeout) && (await.ackStatus & DDE_fAck);
  DdeConversation* conversation = link->Find();
  if (!accepted || !conversation) {
    GlobalFree(options);  // Unless the server has taken it.
    DdeEndConversation(*link);
    return false;
  }
  if (WndIsColumn(window)) conversation->row = VexTblQueryContext(GetParent(window));
  return true;
}

bool VexDDEStopSession(HWND window) {
  DdeConversation* conversation = DdeFindConversation(window);
  if (!conversation) return false;
  const HWND server = std::exchange(*conversation, {}).partner;
  return PostMessage(server, WM_DDE_UNADVISE, window, DdeParam{}.Pack());
}

bool VexDDERequest(HWND window, std::string_view application, std::string_view topic,
                   std::string_view item, int32_t timeout, StringRef& text) {
  const std::optional<DdeLink> link = DdeStartConversation(window, application, topic);
  if (!link) return false;
  const ScopeExit end([&] { DdeEndConversation(*link); });
  const ATOM atom = GlobalAddAtom(item);
  if (!PostMessage(link->server, WM_DDE_REQUEST, window, DdeParam{CF_TEXT, atom}.Pack())) {
    GlobalDeleteAtom(atom);
    return false;
  }
  DdeAwait await{.receiver = window, .sender = link->server, .wantsData = true};
  DdeWaitForReply(await, timeout);
  if (await.data) text = StringRef(*await.data);
  return await.data.has_value();
}

HGLOBAL MakeCommands(std::string_view commands) {
  const HGLOBAL block = DdeAllocBlock(commands.size() + 1);
  if (const LockedBlock locked(block); locked) locked.bytes().Put(0, AsBytes(commands));
  return block;
}

// The item is not needed for commands.
bool VexDDESendExecute(HWND window, std::string_view application, std::string_view topic,
                       std::string_view /*item*/, int32_t timeout, std::string_view commands) {
  DdeWait& wait = Dde().wait;
  if (wait.executing) return false;
  const ScopedValue executing(wait.executing, true);
  const std::optional<DdeLink> link = DdeStartConversation(window, application, topic);
  if (!link) return false;
  const ScopeExit end([&] { DdeEndConversation(*link); });
  const HGLOBAL block = MakeCommands(commands);
  const ScopeExit release([block] { GlobalFree(block); });
  if (!block || !PostMessage(link->server, WM_DDE_EXECUTE, window, DdeParam{0, block}.Pack())) {
    return false;
  }
  const ScopedValue awaited(wait.commands, block);
  DdeAwait await{.receiver = window, .sender = link->server};
  DdeWaitForReply(await, timeout);
  return true;
}

}  // namespace

DdeConversation* DdeLink::Find() const {
  DdeConversation& conversation = Dde().conversations.at(index);
  return conversation.local == client && conversation.partner == server ? &conversation : nullptr;
}

std::optional<DdeLink> DdeStartConversation(HWND client, std::string_view application,
                                            std::string_view topic) {
  if (!IsWindow(client)) return std::nullopt;
  DdeWait& wait = Dde().wait;
  wait.answered.reset();
  const ATOM applicationAtom = GlobalAddAtom(application);
  const ATOM topicAtom = GlobalAddAtom(topic);
  {
    const ScopedValue initiating(wait.initiating, true);
    const ScopedValue initiator(wait.initiator, client);
    const ScopedValue applicationName(wait.application, std::string(application));
    const ScopedValue topicName(wait.topic, std::string(topic));
    DdeInitiate(client, applicationAtom, topicAtom);
  }
  GlobalDeleteAtom(applicationAtom);
  GlobalDeleteAtom(topicAtom);
  const std::optional<size_t> answered = std::exchange(wait.answered, std::nullopt);
  if (!answered) return std::nullopt;
  return DdeLink{*answered, client, Dde().conversations[*answered].partner};
}

void DdeEndConversation(const DdeLink& link) {
  DdeConversation* conversation = link.Find();
  if (!conversation) return;
  *conversation = {};
  PostMessage(link.server, WM_DDE_TERMINATE, link.client);
}

void DdeTakeAck(HWND client, HWND server, DdeParam ack) {
  DdeWait& wait = Dde().wait;
  if (wait.initiating) return TakeInitiateAck(client, server, ack);
  if (DdeAwait* await = DdeFindAwait(client, server); await && !await->wantsData) {
    await->replied = true;
    await->ackStatus = ack.low;
  }
  if (wait.commands && ack.high == wait.commands) return;
  GlobalDeleteAtom(ATOM{ack.high});  // The item's, which came back.
}

// A data block is acknowledged or freed as its sender asked.
void DdeTakeData(HWND client, HWND server, DdeParam data) {
  DdeConversation* conversation = DdeFindConversation(client, server);
  if (!conversation) return;
  const HGLOBAL block{data.low};
  const ATOM item{data.high};
  uint16_t status = 0;
  std::optional<std::string> text;
  if (const LockedBlock locked(block); locked && locked.bytes().size() >= DdeBlock::kHeaderSize) {
    const DdeBlock header(locked.bytes());
    status = header.status();
    if (header.format() == CF_TEXT) text = TextOfData(header);
  }
  if (status & DDE_fAckReq) {
    PostMessage(server, WM_DDE_ACK, client, DdeParam{DDE_fAck, item}.Pack());
  } else {
    GlobalDeleteAtom(item);
  }
  if (status & DDE_fRelease) GlobalFree(block);
  if (!text) return;

  if (DdeAwait* await = DdeFindAwait(client, server); await && await->wantsData) {
    await->data = std::move(text);
    await->replied = true;
  } else {
    ShowUpdate(client, *conversation, *text);
  }
  if (IsWindow(client)) WndSendAppMessage(client, VEM_DDE_DataChange, 0, 0);
}

void DdeTakeTerminate(HWND client, HWND server) {
  if (DdeConversation* conversation = DdeFindConversation(client, server)) *conversation = {};
}

bool DdeWaitForReply(DdeAwait& await, int32_t milliseconds) {
  auto& awaits = Dde().wait.awaits;
  awaits.push_back(&await);
  const ScopeExit done([&] { std::erase(awaits, &await); });
  bool isOver = false;
  const std::optional<uint16_t> timer =
      SetTimer({}, 0, std::clamp(milliseconds, 0, kLongestWait), [&](HWND, uint16_t id) {
        KillTimer({}, id);
        isOver = true;
      });
  if (!timer) return false;
  const ScopeExit cancel([&] {
    if (!isOver) KillTimer({}, *timer);
  });
  ExecServeMessagesUntil([&] { return isOver || await.replied; });
  if (!isOver && !await.replied) VexQuit();
  return await.replied;
}

BuiltinFamily DdeClientBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexDDEStartSession),
      PARLOTTE_BUILTIN(VexDDEStopSession),
      PARLOTTE_BUILTIN(VexDDERequest),
      PARLOTTE_BUILTIN(VexDDESendExecute),
  };
}

}  // namespace parlotte
