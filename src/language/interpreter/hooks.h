// What the interpreter needs of the folders above it. An empty hook does nothing.
#pragma once

#include <functional>

#include "language/interpreter/builtin_call.h"
#include "outline/handles.h"
#include "platform/user/messages.h"

namespace parlotte {

struct InterpreterHooks {
  // The entry of a built-in number; null for one that has none.
  std::function<BuiltinEntry(uint16_t number)> findBuiltin;
  // The direct entry of a built-in number; null for one that has none.
  std::function<const DirectBuiltin*(uint16_t number)> findDirectBuiltin;

  // Creates a live window from its template, as VexCreateWindow does.
  std::function<HWND(HITEM window, HWND owner)> createWindow;

  // The editor's main window, whose messages the pump lets through.
  std::function<HWND()> mainWindow;
  // Whether a message was one of that window's accelerator keys, and has been dealt with.
  std::function<bool(const MSG& message)> translateMainAccelerator;
  // What the main loop does with one message.
  std::function<void(MSG& message)> dispatchMessage;

  // A run is about to send VEM_AppStartup.
  std::function<void()> runStarting;
  // A run has ended and its variables are gone: close its files and Sql Handles.
  std::function<void()> runEnded;
};

InterpreterHooks& ExecHooks();

}  // namespace parlotte
