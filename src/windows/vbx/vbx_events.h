// The events of hosted controls as application messages: the standard events by name, the
// control's own through the application's "VBX_" constants, and the event being handled, whose
// parameters the application may read.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "outline/handles.h"
#include "platform/user/message_value.h"
#include "platform/vbx/vbx.h"
#include "windows/vbx/event_record.h"

namespace parlotte {

inline constexpr std::string_view kVbxConstantPrefix = "VBX_";
// A newly marked event's constant is this plus the event's index in its class.
inline constexpr int32_t kVbxFirstEventMessage = 1024;

// The standard events of the properties dialog, which offers no constants for them.
bool WndIsStandardVbxEvent(std::string_view name);

// The message of an event: a standard one's fixed message, else the value of the application's
// constant "VBX_" + name when its VBX event list has one, else VEM_CustControlCmd.
Message WndVbxEventMessage(std::string_view name);

// The application's VBX event list: the texts of its "VBX_" constants, as its item keeps them.
std::vector<std::string> WndVbxEventList();
// The value of the constant whose name is "VBX_" and then exactly this event name.
std::optional<int32_t> WndFindVbxEventConstant(std::string_view eventName);

// At start-up, the atoms of the standard events; at run start, those of the application's.
void WndAddStandardVbxEventAtoms();
void WndRegisterVbxEventAtoms();

// Whether the application has a constant for the event.
bool WndHasVbxEventConstant(std::string_view eventName);
// Gives the event the constant (1024 + index) or takes it away, then rebuilds the list. False,
// after telling the user, when the constant cannot be made.
bool WndMarkVbxEvent(std::string_view eventName, int index, bool marked);
// Makes the list anew from the application's user constants.
void WndRebuildVbxEventList();

// Sends the event to the host's actions; the answer goes back to the control.
int32_t WndDeliverVbxEvent(HWND host, const VbxControl& control, const VbxEventCall& call);
// The parameter of an event being handled; nothing for a block that is not one, or an index past
// its parameters.
std::optional<int32_t> WndVbxNumberParam(HWND host, Message event, uint32_t block, int index);
std::optional<std::string> WndVbxTextParam(HWND host, Message event, uint32_t block, int index);

}  // namespace parlotte
