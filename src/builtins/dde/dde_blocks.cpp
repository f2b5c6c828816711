// The low-level DDE built-ins: global atoms, blocks of data, options and commands, and sending or
// posting any message with its parameters packed as DDE packs them.

#include "base/words.h"
#include "builtins/binding.h"
#include "builtins/dde/dde_engine.h"
#include "platform/user/clipboard.h"
#include "platform/user/queue.h"

namespace parlotte {
namespace {

constexpr auto VexDDEAddAtom = GlobalAddAtom;
constexpr auto VexDDEDeleteAtom = GlobalDeleteAtom;
constexpr auto VexDDEFindAtom = GlobalFindAtom;

size_t VexDDEGetAtomName(ATOM atom, StringRef& name, int maxLength) {
  const std::string found = GlobalGetAtomName(atom);
  if (maxLength <= 0 || found.empty()) return 0;
  name = StringRef(found.substr(0, maxLength));
  return name.text().size();
}

// Empty until one of the setters gives it a size.
HGLOBAL VexDDEAlloc() { return DdeAllocBlock(0); }

constexpr auto VexDDEFree = GlobalFree;

int32_t VexDDESend(HWND window, Message message, HWND sender, uint16_t low, uint16_t high) {
  return SendMessage(window, message, sender, MakeLong(low, high)).number();
}

bool VexDDEPost(HWND window, Message message, HWND sender, uint16_t low, uint16_t high) {
  return window && PostMessage(window, message, sender, MakeLong(low, high));
}

int32_t VexDDESendAll(Message message, HWND sender, uint16_t low, uint16_t high) {
  return SendMessage(HWND_BROADCAST, message, sender, MakeLong(low, high)).number();
}

bool VexDDEExtract(WParam wParam, uint32_t lParam, HWND& sender, uint16_t& low, uint16_t& high) {
  sender = HWND{wParam};
  low = LowWord(lParam);
  high = HighWord(lParam);
  return true;
}

// Gives the block the size and the bytes that `write` puts in it.
template <typename Write>
bool Fill(HGLOBAL block, size_t size, Write write) {
  if (!GlobalReAlloc(block, size, GMEM_MOVEABLE)) return false;
  const LockedBlock locked(block);
  if (!locked) return false;
  write(locked.bytes());
  return true;
}

bool VexDDESetOptions(HGLOBAL block, uint16_t status, uint16_t format) {
  return Fill(block, DdeBlock::kHeaderSize, [&](Bytes bytes) {
    DdeBlock(bytes).SetStatus(status);
    DdeBlock(bytes).SetFormat(format);
  });
}

bool VexDDESetDataText(HGLOBAL block, uint16_t status, std::string_view text) {
  return Fill(block, DdeBlock::kHeaderSize + text.size() + 1, [&](Bytes bytes) {
    const DdeBlock data(bytes);
    data.SetStatus(status);
    data.SetFormat(CF_TEXT);
    data.value().Put(0, AsBytes(text));
  });
}

bool VexDDESetCmd(HGLOBAL block, std::string_view commands) {
  return Fill(block, commands.size() + 1, [&](Bytes bytes) { bytes.Put(0, AsBytes(commands)); });
}

bool VexDDEExtractOptions(HGLOBAL block, uint16_t& status, uint16_t& format) {
  const LockedBlock locked(block);
  if (!locked || locked.bytes().size() < DdeBlock::kHeaderSize) return false;
  status = DdeBlock(locked.bytes()).status();
  format = DdeBlock(locked.bytes()).format();
  return true;
}

// The text must fit in `maxLength` with its zero.
bool VexDDEExtractDataText(HGLOBAL block, uint16_t& status, StringRef& text, int maxLength) {
  const LockedBlock locked(block);
  if (!locked || locked.bytes().size() < DdeBlock::kHeaderSize) return false;
  const DdeBlock data(locked.bytes());
  const std::string_view value = data.value().Text();
  if (data.format() != CF_TEXT || std::ssize(value) >= maxLength) return false;
  status = data.status();
  text = StringRef(std::string(value));
  return true;
}

bool VexDDEExtractCmd(HGLOBAL block, StringRef& text, int maxLength) {
  const LockedBlock locked(block);
  if (!locked) return false;
  const std::string_view commands = locked.bytes().Text();
  if (std::ssize(commands) > maxLength) return false;
  text = StringRef(std::string(commands));
  return true;
}

// The commands of a VEM_DDE_ClientExecute: its lParam names the block in its high word, and the
// place in it in its low word.
std::string VexDDEGetExecuteString(uint32_t lParam) {
  const LockedBlock locked(HGLOBAL{HighWord(lParam)});
  const size_t offset = LowWord(lParam);
  if (!locked || offset > locked.bytes().size()) return {};
  return std::string(locked.bytes().Text(offset));
}

}  // namespace

BuiltinFamily DdeBlockBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexDDEAddAtom),
      PARLOTTE_BUILTIN(VexDDEDeleteAtom),
      PARLOTTE_BUILTIN(VexDDEFindAtom),
      PARLOTTE_BUILTIN(VexDDEGetAtomName),
      PARLOTTE_BUILTIN(VexDDEAlloc),
      PARLOTTE_BUILTIN(VexDDEFree),
      PARLOTTE_BUILTIN(VexDDESend),
      PARLOTTE_BUILTIN(VexDDEPost),
      PARLOTTE_BUILTIN(VexDDESendAll),
      PARLOTTE_BUILTIN(VexDDEExtract),
      PARLOTTE_BUILTIN(VexDDESetOptions),
      PARLOTTE_BUILTIN(VexDDESetDataText),
      PARLOTTE_BUILTIN(VexDDESetCmd),
      PARLOTTE_BUILTIN(VexDDEExtractOptions),
      PARLOTTE_BUILTIN(VexDDEExtractDataText),
      PARLOTTE_BUILTIN(VexDDEExtractCmd),
      PARLOTTE_BUILTIN(VexDDEGetExecuteString),
  };
}

}  // namespace parlotte
