#include "windows/vbx/vbx_host.h"

#include <array>

#include "base/format.h"
#include "base/text.h"
#include "outline/item_text.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "platform/user/message_box.h"
#include "platform/user/placement.h"
#include "platform/user/user.h"
#include "platform/user/window_class.h"
#include "resources/string_id.h"
#include "windows/vbx/property_text.h"
#include "windows/vbx/vbx_events.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr std::string_view kVbxExtension = ".VBX";
constexpr std::string_view kErrorCaption = "VBX Error";
constexpr std::string_view kCaptionProperty = "Caption";
constexpr Message kFirstControlMessage = WM_USER;
constexpr Message kLastControlMessage = WM_USER + 3;

// NAME.so and libNAME.so first: a 16-bit file of the name itself cannot load.
std::array<std::string, 3> Spellings(std::string_view name) {
  const std::string_view directory = DirectoryPart(name);
  std::string_view stem = FileNamePart(name);
  stem.remove_suffix(ExtensionPart(name).size());
  return {Format("%s%s.so", directory, stem), Format("%slib%s.so", directory, stem),
          std::string(name)};
}

HWND ControlWindow(HWND host) {
  const WindowData* data = WndFindData(host);
  return data && IsWindow(data->custom.vbxControl) ? data->custom.vbxControl : HWND{};
}

std::string Caption(HWND host) {
  const VbxControl* control = WndVbxControlOf(host);
  if (!control) return {};
  const std::optional<int> caption = control->FindProperty(kCaptionProperty);
  return caption ? control->Get(*caption).text : std::string();
}

LResult Forward(HWND host, Message message, WParam wParam, LParam lParam) {
  const HWND control = ControlWindow(host);
  if (!control || !WndData(host).isLive()) return DefWindowProc(host, message, wParam, lParam);
  SendMessage(control, message, wParam, lParam);
  return 0;
}

LResult OnSize(HWND host) {
  if (const HWND control = ControlWindow(host)) {
    const RECT client = GetClientRect(host);
    MoveWindow(control, 0, 0, client.width(), client.height(), true);
  }
  return 0;
}

LResult OnGetText(LParam lParam, std::string caption) {
  std::string* text = lParam.Get<std::string>();
  if (!text) return 0;
  *text = std::move(caption);
  return static_cast<LResult>(text->size());
}

LResult OnDestroy(HWND host) {
  if (WindowData* data = WndFindData(host)) data->custom.vbxControl = {};
  return 0;
}

LResult VbxHostProc(HWND host, Message message, WParam wParam, LParam lParam) {
  switch (message) {
    case WM_SIZE: return OnSize(host);
    case WM_GETTEXT:
      if (!ControlWindow(host)) break;
      return OnGetText(lParam, Caption(host));
    case WM_GETTEXTLENGTH:
      if (!ControlWindow(host)) break;
      return static_cast<LResult>(Caption(host).size());
    case WM_DESTROY: return OnDestroy(host);
    case WM_ACTIVATE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP: return Forward(host, message, wParam, lParam);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
      if (message >= kFirstControlMessage && message <= kLastControlMessage) {
        return Forward(host, message, wParam, lParam);
      }
      break;
  }
  return DefWindowProc(host, message, wParam, lParam);
}

void ReportFailure(HWND host, const VbxCreateRequest& request) {
  const std::string text =
      Format(LoadString(StringId::kVbxClassNotCreated), request.className, request.fileName);
  MessageBox(GetParent(host), text, kErrorCaption, MB_OK);
}

}  // namespace

bool WndRegisterVbxHostClass() {
  if (GetClassInfo(kVbxHostClass)) return true;
  return RegisterClass(
      {.name = std::string(kVbxHostClass), .procedure = VbxHostProc, .style = CS_DBLCLKS});
}

bool WndIsVbxFileName(std::string_view fileName) {
  return ToUpper(fileName).ends_with(kVbxExtension);
}

ModuleLoad WndLoadVbxFile(std::string_view fileName) {
  LoadError error = LoadError::kFileNotFound;
  for (const std::string& spelling : Spellings(fileName)) {
    const ModuleLoad load = LoadModule(spelling);
    if (load.error == LoadError::kFileNotFound) continue;
    if (load.error == LoadError::kNone && VbxDescribeLibrary(load.module)) return load;
    if (load.error == LoadError::kNone) FreeLibrary(load.module);
    error = LoadError::kNotALibrary;
  }
  return {.error = error};
}

const PvbxClass* WndFindVbxClass(HMODULE module, std::string_view className) {
  const PvbxLibrary* library = VbxDescribeLibrary(module);
  return library ? VbxFindClass(*library, className) : nullptr;
}

HWND WndCreateVbxControl(HMODULE module, const VbxCreateRequest& request) {
  const PvbxClass* type = WndFindVbxClass(module, request.className);
  const bool isDesign = !WndData(request.host).isLive();
  const HWND window = type ? VbxCreateControl(*type, request.host, request.id, isDesign) : HWND{};
  VbxControl* control = VbxControlOf(window);
  WindowData* data = WndFindData(request.host);
  if (!control || !data) {
    if (window) DestroyWindow(window);
    ReportFailure(request.host, request);
    return {};
  }
  data->custom.vbxControl = window;
  if (const std::optional<int> caption = control->FindProperty(kCaptionProperty)) {
    control->Set(*caption, 0, {.text = std::string(request.caption)});
  }
  if (!request.propertyText.empty()) WndApplyVbxPropertyText(request.propertyText, *control);
  const HWND host = request.host;
  control->SetEventSink([host](const VbxEventCall& call) -> int32_t {
    const VbxControl* live = WndVbxControlOf(host);
    return live ? WndDeliverVbxEvent(host, *live, call) : 0;
  });
  control->Start();
  return window;
}

bool WndIsVbxControl(HWND window) { return WndVbxControlOf(window) != nullptr; }

VbxControl* WndVbxControlOf(HWND host) { return VbxControlOf(ControlWindow(host)); }

bool WndIsVbxItem(HITEM item) { return WndIsVbxFileName(ItemValueText(item, ItemType::kDllName)); }

}  // namespace parlotte
