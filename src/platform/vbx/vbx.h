// Controls from libraries of VBX-style controls (vbx_control.h): loading a library, and the
// control window, which keeps the values, items and channels of one control and lets its class
// paint it and hear its input.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/font.h"
#include "platform/gdi/image.h"
#include "platform/kernel/modules.h"
#include "platform/user/handles.h"
#include "platform/vbx/vbx_control.h"

namespace parlotte {
class VbxControl;
}

// How a class names its control to the host.
struct PvbxControl {
  parlotte::VbxControl* control;
};

namespace parlotte {

// The library's description, or null when it has none of this version.
const PvbxLibrary* VbxDescribeLibrary(HMODULE module);
const PvbxClass* VbxFindClass(const PvbxLibrary& library, std::string_view name);

enum class VbxPictureKind : uint8_t { kNone, kBitmap, kMetafile, kIcon };

struct VbxPicture {
  VbxPictureKind kind = VbxPictureKind::kNone;
  Image image;
  std::string fileName;  // What it was loaded from, if anything.
};
using VbxPictureRef = std::shared_ptr<const VbxPicture>;

struct VbxValue {
  int32_t number = 0;
  double real = 0;
  std::string text;
  VbxPictureRef picture;
};

// A line of a control's own popup for a property: what it shows, and the value as text.
struct VbxChoice {
  std::string text;
  std::string value;
};

struct VbxEventCall {
  int event = 0;  // In the class's table.
  std::span<const PvbxParam> params;
};

// One control, made as the only child of a host window that covers it.
class VbxControl {
 public:
  VbxControl(const PvbxClass& control, HWND window);
  ~VbxControl();
  VbxControl(const VbxControl&) = delete;
  VbxControl& operator=(const VbxControl&) = delete;

  const PvbxClass& type() const { return class_; }
  HWND window() const { return window_; }
  std::span<const PvbxProperty> properties() const;
  std::span<const PvbxEvent> events() const;
  // Compared without regard to case.
  std::optional<int> FindProperty(std::string_view name) const;
  std::optional<int> FindEvent(std::string_view name) const;
  // Whether the property exists and has that element.
  bool HasElement(int property, int index) const;

  const VbxValue& Get(int property, int index = 0) const;
  // The class hears of each change. A value that the property cannot hold is refused.
  bool Set(int property, int index, VbxValue value);

  // The control's own popup for a property; empty when it has none.
  std::vector<VbxChoice> PopupChoices(int property) const;

  const std::vector<std::string>& items() const { return items_; }
  bool AddItem(std::string_view text, int32_t index);
  bool RemoveItem(int32_t index);

  // A channel is a file that the control writes to. Each answers an error code.
  int OpenChannel(uint16_t channel, std::string_view hostPath);
  int CloseChannel(uint16_t channel);
  int WriteChannel(int channel, std::span<const char> bytes);

  int error() const { return error_; }
  void SetError(int error) { error_ = error; }

  bool isDesignMode() const { return isDesignMode_; }
  void SetDesignMode(bool isDesignMode) { isDesignMode_ = isDesignMode; }

  // The host hears of events; the number that it returns goes back to the control.
  using EventSink = std::function<int32_t(const VbxEventCall& call)>;
  void SetEventSink(EventSink sink) { sink_ = std::move(sink); }
  int32_t Fire(int event, std::span<const PvbxParam> params);

  // Every property back to its class's default.
  void ResetValues();
  // Lets the class see its new values and items. Called once the saved values are applied.
  void Start();

  void* state() const { return state_; }
  PvbxControl* handle() { return &handle_; }

 private:
  void Tell(int property, int index);

  const PvbxClass& class_;
  HWND window_;
  std::vector<std::vector<VbxValue>> values_;
  std::vector<std::string> items_;
  std::map<uint16_t, int> channels_;  // Channel number to file descriptor.
  int error_ = 0;
  bool isDesignMode_ = false;
  bool isStarted_ = false;
  EventSink sink_;
  void* state_ = nullptr;
  PvbxControl handle_{this};
};

// Makes the control window of a class as a child of the host, filling its client area.
HWND VbxCreateControl(const PvbxClass& control, HWND host, uint16_t id, bool isDesignMode);
// Null for a window that is not a control window.
VbxControl* VbxControlOf(HWND window);

// The font that the control's font properties describe.
LOGFONT VbxControlFont(const VbxControl& control);
// The point size of a font on the screen.
int VbxFontPoints(const LOGFONT& font);

// A colour value as the screen shows it: a system colour reference becomes that colour.
COLORREF VbxResolveColor(uint32_t value);
inline constexpr uint32_t kVbxSystemColorFlag = 0x80000000;

}  // namespace parlotte
