/*
 * Serves messages in a nested loop for a dialog box that already exists, then destroys it.
 * RunModalLoop enters the loop only if no end value has been set yet. ServeUntilEnded holds the
 * input monopoly and leaves a hook in the dialog's data, through which the end value arrives and
 * the monopoly is dropped early.
 */
#include "builtins/windows/modal_loop.h"

#include "language/interpreter/errors.h"
#include "language/interpreter/pump.h"
#include "platform/user/input.h"
#include "platform/user/window.h"
#include "services/dialogs.h"
#include "services/non_local_exit.h"
#include "windows/destruction.h"
#include "windows/identity.h"
#include "windows/messaging.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// Gives one window all of the user's input, for as long as it lives.
class InputMonopoly {
 public:
  InputMonopoly(HWND window, DialogKind kind) {
    if (kind == DialogKind::kSystemModal) {
      formerSystemModal_ = SetSysModalWindow(window);
    } else {
      others_.emplace(window);
    }
  }

  ~InputMonopoly() {
    // The former window may have been destroyed meanwhile, in which case an empty handle is set
    // instead.
    if (formerSystemModal_) {
      SetSysModalWindow(IsWindow(*formerSystemModal_) ? *formerSystemModal_ : HWND{});
    }
  }

 private:
  std::optional<TopWindowsDisabled> others_;
  std::optional<HWND> formerSystemModal_;
};

// Gives 0 for a dialog box that goes without having been ended.
int ServeUntilEnded(HWND dialog, DialogKind kind) {
  std::optional<InputMonopoly> monopoly(std::in_place, WndOuterWindow(dialog), kind);
  std::optional<int16_t> endValue = WndData(dialog).dialog.endValue;
  if (WindowData* data = WndFindData(dialog)) {
    // The hook refers to locals of this call, so detach, which is declared after them and runs
    // before they go, has to clear it.
    data->dialog.loop = {.releaseInput = [&] {
      endValue = WndData(dialog).dialog.endValue;
      monopoly.reset();
    }};
  }
  const ScopeExit detach([dialog] {
    if (WindowData* data = WndFindData(dialog)) data->dialog.loop.reset();
  });

  WndSendAppMessage(dialog, VEM_CreateComplete);
  ExecServeMessagesUntil([&] { return endValue || !IsWindow(dialog) || WndAppWindowCount() == 0; });
  return endValue.value_or(0);
}

}  // namespace

int RunModalLoop(HWND dialog, DialogKind kind) {
  std::optional<int> result = WndData(dialog).dialog.endValue;  // by its VEM_Create action
  // An exit caught here can leave the result empty. The stop flag then makes the function throw
  // below, before the result is read.
  if (!result && ExcCatch([&] { result = ServeUntilEnded(dialog, kind); })) ExecSetStopFlag();
  WndDestroyItemWindow(dialog);
  if (ExecStopRequested()) ExcThrow(kExitHalt);
  return *result;
}

}  // namespace parlotte
