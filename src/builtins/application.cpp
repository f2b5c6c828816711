// The built-ins that concern the application as a whole: its message boxes, help, version and
// resources.

#include "platform/user/application.h"

#include <optional>

#include "builtins/binding.h"
#include "builtins/run_state.h"
#include "outline/blob_store.h"
#include "outline/item_text.h"
#include "outline/navigation.h"
#include "platform/kernel/programs.h"
#include "platform/user/help.h"
#include "platform/user/input.h"
#include "platform/user/window.h"
#include "resources/string_id.h"
#include "services/message_box.h"

namespace parlotte {
namespace {

bool VexAppDisable() {
  if (RunState().disabledWindows) return false;
  RunState().disabledWindows.emplace();
  return true;
}

bool VexAppEnable() {
  if (!RunState().disabledWindows) return false;
  RunState().disabledWindows.reset();
  return true;
}

// A system-modal box shuts out every window by itself, so the others keep their state.
int VexMessageBox(std::string_view text, std::string_view caption, uint16_t style) {
  if (GetSysModalWindow()) style |= MB_SYSTEMMODAL;
  const HWND active = GetActiveWindow();
  std::optional<TopWindowsDisabled> others;
  if (!(style & MB_SYSTEMMODAL)) others.emplace(active);
  return AppMessageBox(active ? active : kNoOwner, std::string(text), std::string(caption), style);
}

bool VexMessageBeep(uint16_t /*kind*/) {
  MessageBeep();
  return true;
}

// The data of a command is the topic's number, or the keyword's text.
bool VexWinHelp(HWND window, std::string_view file, uint16_t command, uint32_t topic,
                std::string_view keyword) {
  if (!IsWindow(window)) return false;
  const LParam data = command == HELP_CONTEXT ? LParam(topic)
                      : command == HELP_KEY   ? LParam(keyword)
                                              : LParam();
  return WinHelp(window, file, command, data);
}

bool VexWinDebugBreak() {
  DebugBreak();
  return true;
}

uint16_t VexGetVersion() {
  std::string digits(LoadString(StringId::kVersionNumber));
  std::erase(digits, '.');
  return NumToWord(NumFromText(digits));
}

HITEM VexResId(std::string_view name) {
  if (name.empty()) return {};
  for (const HITEM resource : ItemChildren(OutGlobalSection(ItemType::kResources))) {
    if (ItemValueText(resource) == name) return resource;
  }
  return {};
}

bool VexResLoad(HITEM resource, StringRef& contents) {
  const HITEM file = ItemFindChild(resource, ItemType::kResourceFileName);
  const std::optional<ByteVector> data = BlobGetData(ItemGetBlobId(file, ItemType::kSelf));
  if (!data || data->empty()) return false;
  contents = StringRef::FromBytes(*data);
  return true;
}

// Older compiled code reaches these by number alone.
enum : uint16_t { kExitWindows = 100, kValueIdentity = 199 };

// Ends this program's session, as closing the host's window does, unless a window refuses. The
// code and the reserved word meant something only to Windows itself.
bool AppExitWindows(uint32_t /*code*/, uint16_t /*reserved*/) { return ExitWindows(); }

uint16_t ValueIdentity(uint16_t value) { return value; }

}  // namespace

BuiltinFamily ApplicationBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexAppDisable),
      PARLOTTE_BUILTIN(VexAppEnable),
      PARLOTTE_BUILTIN(VexMessageBox),
      PARLOTTE_BUILTIN(VexMessageBeep),
      PARLOTTE_BUILTIN(VexWinHelp),
      PARLOTTE_BUILTIN(VexWinDebugBreak),
      PARLOTTE_BUILTIN(VexGetVersion),
      PARLOTTE_BUILTIN(VexResId),
      PARLOTTE_BUILTIN(VexResLoad),
      {BuiltinId{kExitWindows}, binding::Entry<AppExitWindows>},
      {BuiltinId{kValueIdentity}, binding::Entry<ValueIdentity>},
  };
}

}  // namespace parlotte
