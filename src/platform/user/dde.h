// Dynamic data exchange between windows: the messages, how their parameters are packed, and the
// headers of the memory blocks that they pass. A conversation's partners find each other with
// WM_DDE_INITIATE and then post the other messages to each other's windows, naming applications,
// topics and items by global atoms and handing over global memory blocks.
#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "base/words.h"
#include "platform/kernel/atoms.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/message_value.h"

namespace parlotte {

// wParam is always the sender's window. lParam holds two words, as DdeParam unpacks them.
enum : Message {
  WM_DDE_FIRST = 0x03E0,
  WM_DDE_INITIATE = 0x03E0,   // Sent to all. Low: the application's atom; high: the topic's.
  WM_DDE_TERMINATE = 0x03E1,  // lParam: 0.
  WM_DDE_ADVISE = 0x03E2,     // Low: a DdeBlock of options; high: the item's atom.
  WM_DDE_UNADVISE = 0x03E3,   // Low: the format; high: the item's atom, or 0 for all items.
  WM_DDE_ACK = 0x03E4,        // To an initiate as that; else low: the status; high: its atom
                              // or, to an execute, its commands.
  WM_DDE_DATA = 0x03E5,       // Low: a DdeBlock with data; high: the item's atom.
  WM_DDE_REQUEST = 0x03E6,    // Low: the format; high: the item's atom.
  WM_DDE_POKE = 0x03E7,       // Low: a DdeBlock with data; high: the item's atom.
  WM_DDE_EXECUTE = 0x03E8,    // Low: 0; high: a block of commands, text ending in a zero.
  WM_DDE_LAST = 0x03E8,
};

// The bits of the status word of an acknowledgement and of a DdeBlock.
enum : uint16_t {
  DDE_fAck = 0x8000,       // acknowledgement: positive
  DDE_fBusy = 0x4000,      // acknowledgement: the partner was busy
  DDE_fAckReq = 0x8000,    // data or advise: the receiver acknowledges
  DDE_fDeferUpd = 0x4000,  // advise: send updates without their data
  DDE_fRelease = 0x2000,   // data or poke: the receiver frees the block
  DDE_fResponse = 0x1000,  // data: the answer to a request, not an update
};

inline bool IsDdeMessage(Message message) {
  return message >= WM_DDE_FIRST && message <= WM_DDE_LAST;
}

// The two words of a DDE message's lParam.
struct DdeParam {
  uint16_t low = 0;
  uint16_t high = 0;

  static DdeParam Unpack(LParam lParam) { return {lParam.low(), lParam.high()}; }
  uint32_t Pack() const { return MakeLong(low, high); }
};

// The header of the blocks of data, pokes and advises: a status word, then a clipboard format,
// then (not for an advise) the value.
class DdeBlock {
 public:
  static constexpr size_t kHeaderSize = 4;

  explicit DdeBlock(Bytes bytes) : bytes_(bytes) {}

  uint16_t status() const { return bytes_.U16(kStatus); }
  uint16_t format() const { return bytes_.U16(kFormat); }
  Bytes value() const { return bytes_.From(kHeaderSize); }
  void SetStatus(uint16_t status) const { bytes_.SetU16(kStatus, status); }
  void SetFormat(uint16_t format) const { bytes_.SetU16(kFormat, format); }

 private:
  static constexpr size_t kStatus = 0;
  static constexpr size_t kFormat = 2;

  Bytes bytes_;
};

// Sends WM_DDE_INITIATE to every window that may serve the conversation: each top-level window of
// this program, which passes it on to its own children as it sees fit. Those that serve answer
// with WM_DDE_ACK before this returns. A bridge to other programs would make windows that stand
// for their servers, and reach them from here.
void DdeInitiate(HWND client, ATOM application, ATOM topic);

}  // namespace parlotte
