#include "windows/vbx/vbx_services.h"

#include "platform/kernel/paths.h"
#include "platform/user/painting.h"
#include "platform/user/user.h"
#include "windows/vbx/property_text.h"
#include "windows/vbx/vbx_events.h"
#include "windows/vbx/vbx_host.h"

namespace parlotte {
namespace {

bool HasNoError(const VbxControl& control) { return control.error() <= 0; }

// The element that a name and an index mean: a property that is no array has only one, whatever
// the index. The control's error tells why there is none.
std::optional<std::pair<int, int>> Element(VbxControl& control, std::string_view name, int index) {
  const std::optional<int> property = control.FindProperty(name);
  if (!property) {
    control.SetError(PVBX_ERR_NO_PROPERTY);
    return std::nullopt;
  }
  const int element = control.properties()[*property].arraySize > 0 ? index : 0;
  if (!control.HasElement(*property, element)) {
    control.SetError(PVBX_ERR_VALUE);
    return std::nullopt;
  }
  return std::pair{*property, element};
}

bool Report(VbxControl& control, bool done, int failure) {
  control.SetError(done ? PVBX_ERR_NONE : failure);
  return HasNoError(control);
}

}  // namespace

bool WndVbxSetProperty(HWND host, std::string_view name, std::string_view text, int index) {
  VbxControl* control = WndVbxControlOf(host);
  if (!control) return false;
  const auto element = Element(*control, name, index);
  return element && WndVbxSetFromText(*control, element->first, element->second, text);
}

std::optional<std::string> WndVbxGetProperty(HWND host, std::string_view name, int index) {
  VbxControl* control = WndVbxControlOf(host);
  if (!control) return std::nullopt;
  const auto element = Element(*control, name, index);
  if (!element) return std::nullopt;
  control->SetError(PVBX_ERR_NONE);
  return WndVbxValueText(*control, element->first, element->second);
}

bool WndVbxAddItem(HWND host, std::string_view text, int32_t index) {
  VbxControl* control = WndVbxControlOf(host);
  return control && Report(*control, control->AddItem(text, index), PVBX_ERR_VALUE);
}

bool WndVbxRemoveItem(HWND host, int32_t index) {
  VbxControl* control = WndVbxControlOf(host);
  return control && Report(*control, control->RemoveItem(index), PVBX_ERR_VALUE);
}

bool WndVbxRefresh(HWND host) {
  VbxControl* control = WndVbxControlOf(host);
  if (!control) return false;
  InvalidateRect(control->window(), std::nullopt, true);
  UpdateWindow(control->window());
  return Report(*control, true, PVBX_ERR_NONE);
}

bool WndVbxCopyPicture(HWND host, std::string_view name, int index, HWND sourceHost,
                       std::string_view sourceName, int sourceIndex) {
  VbxControl* target = WndVbxControlOf(host);
  VbxControl* source = WndVbxControlOf(sourceHost);
  if (!target || !source) return false;
  const auto from = Element(*source, sourceName, sourceIndex);
  if (!from) return false;
  source->SetError(PVBX_ERR_NONE);
  const VbxValue& picture = source->Get(from->first, from->second);
  if (!picture.picture) return true;
  const auto to = Element(*target, name, index);
  if (!to) return false;
  const bool isPicture = target->properties()[to->first].type == PVBX_PICTURE &&
                         source->properties()[from->first].type == PVBX_PICTURE;
  return Report(*target, isPicture && target->Set(to->first, to->second, picture), PVBX_ERR_VALUE);
}

bool WndVbxOpenChannel(HWND host, std::string_view fileName, uint16_t channel) {
  VbxControl* control = WndVbxControlOf(host);
  if (!control) return false;
  const std::optional<std::string> path = HostPath(fileName);
  const int error = path ? control->OpenChannel(channel, *path) : PVBX_ERR_DISK;
  control->SetError(error);
  return HasNoError(*control);
}

bool WndVbxCloseChannel(HWND host, uint16_t channel) {
  VbxControl* control = WndVbxControlOf(host);
  if (!control) return false;
  control->SetError(control->CloseChannel(channel));
  return HasNoError(*control);
}

std::optional<int> WndVbxGetError(HWND host) {
  const VbxControl* control = WndVbxControlOf(host);
  return control ? std::optional(control->error()) : std::nullopt;
}

std::optional<int32_t> WndVbxGetNumParam(HWND host, Message event, uint32_t block, int index) {
  if (!WndIsVbxControl(host)) return std::nullopt;
  return WndVbxNumberParam(host, event, block, index);
}

std::optional<std::string> WndVbxGetStringParam(HWND host, Message event, uint32_t block,
                                                int index) {
  if (!WndIsVbxControl(host)) return std::nullopt;
  return WndVbxTextParam(host, event, block, index);
}

}  // namespace parlotte
