#include "windows/vbx/vbx_events.h"

#include <algorithm>
#include <charconv>

#include "base/scope.h"
#include "base/text.h"
#include "outline/item_data.h"
#include "outline/item_text.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "outline/tree.h"
#include "platform/kernel/atoms.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "windows/app_messages.h"
#include "windows/layer_state.h"
#include "windows/messaging.h"

namespace parlotte {
namespace {

struct StandardEvent {
  std::string_view atomName;
  Message message;
  int paramCount;
};

constexpr StandardEvent kStandardEvents[] = {
    {"CLICK", VEM_Click, 0},         {"DBLCLICK", VEM_DoubleClick, 0},
    {"GOTFOCUS", VEM_SetFocus, 0},   {"KEYDOWN", VBX_KeyDown, 2},
    {"KEYPRESS", VBX_KeyPress, 1},   {"KEYUP", VBX_KeyUp, 2},
    {"LOSTFOCUS", VEM_KillFocus, 0}, {"MOUSEDOWN", VBX_MouseDown, 4},
    {"MOUSEMOVE", VBX_MouseMove, 4}, {"MOUSEUP", VBX_MouseUp, 4},
    {"CHANGE", VEM_AnyEdit, 0},
};

// The events that the dialog does not offer to mark.
constexpr std::string_view kUnmarkableEvents[] = {
    "Change",   "Click",     "DblClick",  "LostFocus", "GotFocus", "KeyDown",  "KeyUp",
    "KeyPress", "MouseMove", "MouseDown", "MouseUp",   "DragDrop", "DragOver",
};

const StandardEvent* FindStandard(std::string_view name) {
  // The atom table is how the host knows the standard names.
  const ATOM atom = GlobalFindAtom(name);
  if (atom == ATOM{}) return nullptr;
  const auto* found = std::ranges::find_if(kStandardEvents, [&](const StandardEvent& event) {
    return GlobalFindAtom(event.atomName) == atom;
  });
  return found == std::end(kStandardEvents) ? nullptr : found;
}

// The event name of a list entry: after "VBX_", up to a blank or "=".
std::string_view EventNameOf(std::string_view entry) {
  if (!StartsWithIgnoringCase(entry, kVbxConstantPrefix)) return {};
  entry.remove_prefix(kVbxConstantPrefix.size());
  return entry.substr(0, entry.find_first_of(" \t="));
}

std::optional<int32_t> ValueOf(std::string_view entry) {
  const size_t equals = entry.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view number = Trim(entry.substr(equals + 1));
  int32_t value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc{}) return std::nullopt;
  return value;
}

HITEM UserConstants(bool make) {
  HITEM item = OutApplicationItem();
  for (ItemType section :
       {ItemType::kGlobalDeclarations, ItemType::kConstants, ItemType::kUserConstants}) {
    HITEM child = item ? ItemFindChild(item, section) : HITEM{};
    if (!child && make && item) child = ItemAppendChild(item, section);
    item = child;
  }
  return item;
}

HITEM FindConstantItem(std::string_view eventName) {
  const HITEM user = UserConstants(false);
  if (!user) return {};
  for (HITEM item : ItemChildren(user)) {
    if (ItemGetType(item) != ItemType::kNumber) continue;
    const std::string text = ItemValueText(item);
    const std::string_view name = EventNameOf(text);
    if (!name.empty() && EqualsIgnoringCase(name, eventName)) return item;
  }
  return {};
}

void StoreList(const std::vector<std::string>& entries) {
  ByteVector data;
  auto add = [&](std::string_view text) {
    data.insert(data.end(), text.begin(), text.end());
    data.push_back(0);
  };
  add(std::to_string(entries.size()));
  for (const std::string& entry : entries) add(entry);
  ItemWriteData(OutApplicationItem(), DataCode::kCustomControlData, data);
}

VbxEventRecord RecordOf(HWND host, Message message, const VbxControl& control,
                        const VbxEventCall& call) {
  VbxEventRecord record{.block = ++Layer().lastVbxEventBlock, .host = host, .message = message};
  const PvbxEvent& event = control.events()[call.event];
  for (size_t index = 0; index < call.params.size(); ++index) {
    const bool isText = event.paramTypes && event.paramTypes[index] == PVBX_PARAM_STRING;
    const PvbxParam& param = call.params[index];
    record.numbers.push_back(isText ? 0 : static_cast<int32_t>(param.number));
    record.texts.emplace_back(isText && param.text ? param.text : "");
  }
  if (const StandardEvent* standard = FindStandard(event.name ? event.name : "")) {
    record.fixedCount = standard->paramCount;
  }
  return record;
}

const VbxEventRecord* FindRecord(HWND host, Message event, uint32_t block) {
  for (const VbxEventRecord& record : Layer().vbxEvents) {
    if (record.host == host && record.message == event && record.block == block) return &record;
  }
  return nullptr;
}

bool HasParam(const VbxEventRecord& record, int index) {
  const int count =
      record.fixedCount >= 0 ? record.fixedCount : static_cast<int>(record.numbers.size());
  return index >= 0 && index < count && static_cast<size_t>(index) < record.numbers.size();
}

}  // namespace

bool WndIsStandardVbxEvent(std::string_view name) {
  return std::ranges::any_of(kUnmarkableEvents,
                             [&](std::string_view each) { return EqualsIgnoringCase(each, name); });
}

Message WndVbxEventMessage(std::string_view name) {
  if (const StandardEvent* standard = FindStandard(name)) return standard->message;
  const std::optional<int32_t> value = WndFindVbxEventConstant(name);
  return value ? static_cast<Message>(*value) : Message{VEM_CustControlCmd};
}

std::vector<std::string> WndVbxEventList() {
  const std::optional<ConstBytes> data =
      ItemFindData(OutApplicationItem(), DataCode::kCustomControlData);
  if (!data) return {};
  std::vector<std::string> entries;
  const std::string_view text = data->Chars();
  size_t at = text.find('\0');
  while (at != std::string_view::npos && at + 1 < text.size()) {
    const size_t end = std::min(text.find('\0', at + 1), text.size());
    entries.emplace_back(text.substr(at + 1, end - at - 1));
    at = end;
  }
  return entries;
}

std::optional<int32_t> WndFindVbxEventConstant(std::string_view eventName) {
  for (const std::string& entry : WndVbxEventList()) {
    const std::string_view name = EventNameOf(entry);
    if (!name.empty() && EqualsIgnoringCase(name, eventName)) return ValueOf(entry);
  }
  return std::nullopt;
}

void WndAddStandardVbxEventAtoms() {
  for (const StandardEvent& event : kStandardEvents) GlobalAddAtom(event.atomName);
}

void WndRegisterVbxEventAtoms() {
  for (const std::string& entry : WndVbxEventList()) {
    const std::string_view name = EventNameOf(entry);
    if (!name.empty() && !GlobalFindAtom(name)) GlobalAddAtom(name);
  }
}

bool WndHasVbxEventConstant(std::string_view eventName) {
  return FindConstantItem(eventName) || WndFindVbxEventConstant(eventName);
}

bool WndMarkVbxEvent(std::string_view eventName, int index, bool marked) {
  const bool has = WndHasVbxEventConstant(eventName);
  if (marked && !has) {
    const HITEM user = UserConstants(true);
    const HITEM constant = user ? ItemAppendChild(user, ItemType::kNumber) : HITEM{};
    const std::string text = std::string(kVbxConstantPrefix) + std::string(eventName) + " = " +
                             std::to_string(kVbxFirstEventMessage + index);
    if (!constant || !ItemSetValueFromText(constant, ItemType::kSelf, text)) {
      if (constant) ItemDelete(constant);
      ErrorBox(StringId::kNoMemoryForItem);
      return false;
    }
    AppMarkModified(constant);
  } else if (!marked && has) {
    if (const HITEM constant = FindConstantItem(eventName)) ItemDelete(constant);
    std::vector<std::string> entries = WndVbxEventList();
    std::erase_if(entries, [&](const std::string& entry) {
      return EqualsIgnoringCase(EventNameOf(entry), eventName);
    });
    StoreList(entries);
    AppMarkModified();
  }
  WndRebuildVbxEventList();
  return true;
}

// A run-only file keeps its constants without their texts, so the entries of the list stay
// unless their events were unmarked; the constants that have texts join them.
void WndRebuildVbxEventList() {
  std::vector<std::string> entries = WndVbxEventList();
  auto listed = [&](std::string_view name) {
    return std::ranges::any_of(entries, [&](const std::string& entry) {
      return EqualsIgnoringCase(EventNameOf(entry), name);
    });
  };
  if (const HITEM user = UserConstants(false)) {
    for (HITEM item : ItemChildren(user)) {
      std::string text = ItemValueText(item);
      const std::string_view name = EventNameOf(text);
      if (ItemGetType(item) == ItemType::kNumber && !name.empty() && !listed(name)) {
        entries.push_back(std::move(text));
      }
    }
  }
  StoreList(entries);
}

int32_t WndDeliverVbxEvent(HWND host, const VbxControl& control, const VbxEventCall& call) {
  const PvbxEvent& event = control.events()[call.event];
  const Message message = WndVbxEventMessage(event.name ? event.name : "");
  VbxEventRecord record = RecordOf(host, message, control, call);
  const WParam wParam = record.numbers.empty() ? 0 : static_cast<uint16_t>(record.numbers[0]);
  // A one-parameter event passes its value in place of a parameter block.
  const bool isSingle = record.numbers.size() == 1 && record.texts[0].empty();
  const LParam lParam = isSingle ? record.numbers[0] : static_cast<int32_t>(record.block);
  if (isSingle) record.block = static_cast<uint32_t>(record.numbers[0]);
  Layer().vbxEvents.push_back(std::move(record));
  const ScopeExit pop([] { Layer().vbxEvents.pop_back(); });
  return WndSendAppMessage(host, message, wParam, lParam).value_or(0);
}

std::optional<int32_t> WndVbxNumberParam(HWND host, Message event, uint32_t block, int index) {
  const VbxEventRecord* record = FindRecord(host, event, block);
  if (!record || !HasParam(*record, index)) return std::nullopt;
  return record->numbers[index];
}

std::optional<std::string> WndVbxTextParam(HWND host, Message event, uint32_t block, int index) {
  const VbxEventRecord* record = FindRecord(host, event, block);
  if (!record || !HasParam(*record, index)) return std::nullopt;
  return record->texts[index];
}

}  // namespace parlotte
