// The execution context: which statement runs, for which windows, over which variables.
#pragma once

#include <array>
#include <optional>

#include "base/far_ptr.h"
#include "outline/handles.h"
#include "platform/user/handles.h"

namespace parlotte {

struct ExecContext {
  // Application code sees a context as a String of this many bytes.
  static constexpr size_t kSize = 40;

  HITEM statement{};
  HITEM windowItem{};  // the window or object whose code runs
  HWND hWndItem{};
  HWND hWndForm{};
  HWND hWndMDI{};
  FarPtr formBase;    // the variables of hWndForm
  FarPtr objectBase;  // of the current object
  FarPtr classBase;   // of the class part that defines the running code
  FarPtr outerBase;   // of hWndMDI when that is the window in question, else of hWndForm
  uint32_t lParam = 0;
  uint16_t wParam = 0;

  std::array<FarPtr, 4> bases() const { return {formBase, objectBase, classBase, outerBase}; }

  ByteVector Encode() const;
  // Nothing unless this run encoded these bytes and the variables that they name still exist.
  static std::optional<ExecContext> Decode(ConstBytes bytes);
};

const ExecContext& ExecCurrentContext();

// The context of a message to a window, or to the application for no window.
ExecContext ExecContextOfWindow(HWND window);

// Saves the current context and brings it back when it goes. The system variables follow.
class ExecContextScope {
 public:
  ExecContextScope();
  // Also makes another context the current one.
  explicit ExecContextScope(const ExecContext& context);
  ~ExecContextScope();
  ExecContextScope(const ExecContextScope&) = delete;
  ExecContextScope& operator=(const ExecContextScope&) = delete;
};

// Copies the windows and parameters of the current context into the system variables.
void ExecPublishSysVars();

}  // namespace parlotte
