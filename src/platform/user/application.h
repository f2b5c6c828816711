// The session that windows live in, and the frame of a program that runs in it.
#pragma once

#include "platform/user/handles.h"

namespace parlotte {

class Host;

// Makes the screen, the desktop and the system's window classes on a host; its end drops every
// window that is left, without messages. There is one at a time.
class WindowSession {
 public:
  explicit WindowSession(Host& host);
  ~WindowSession();
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;
};

// Thrown once every window has heard WM_ENDSESSION, to unwind the program; CWinApp::Main catches
// it.
struct SessionEnded {};

// Asks every top-level window WM_QUERYENDSESSION, as closing the host's window does. Returns false
// if one refuses; otherwise sends WM_ENDSESSION and throws SessionEnded.
bool ExitWindows();

class CWinApp {
 public:
  virtual ~CWinApp() = default;

  // InitInstance, then, if that succeeded, Run and ExitInstance. Returns the exit code. When the
  // session ends the program stops where it is, and ExitInstance is not called.
  int Main();

  // Returns whether there is more to do.
  virtual bool OnIdle() { return false; }

 protected:
  virtual bool InitInstance() = 0;
  // Dispatches messages until WM_QUIT, calling OnIdle whenever there are none.
  virtual void Run();
  virtual int ExitInstance() { return 0; }
};

}  // namespace parlotte
