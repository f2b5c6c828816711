/*
 * Runs custom controls from loaded libraries, each in a child window of its host.
 * VbxDescribeLibrary and VbxFindClass find a class in a module, and VbxCreateControl makes its
 * window and then the VbxControl, which Controls() owns by window handle. Messages go through
 * ControlProc to the class's callbacks, and the class calls back through the function table kHost,
 * passing its handle or a canvas. Property values, items and open channels live in the VbxControl.
 * The class hears of changes to properties and items only once Start has run, so a loader can fill
 * them in first. WM_NCDESTROY removes the map entry, and with it the control.
 */
#include "platform/vbx/vbx.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "base/text.h"
#include "platform/gdi/bevel.h"
#include "platform/gdi/color.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/font.h"
#include "platform/gdi/guards.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "platform/keys.h"
#include "platform/user/input.h"
#include "platform/user/painting.h"
#include "platform/user/placement.h"
#include "platform/user/user.h"
#include "platform/user/window_class.h"

// What a paint callback gets to draw with. It lives on the stack of Paint, so a class must not
// keep the pointer after the callback returns.
struct PvbxCanvas {
  parlotte::HDC dc;
  parlotte::VbxControl* control;
};

namespace parlotte {
namespace {

constexpr std::string_view kControlClass = "Parlotte:VbxControl";
constexpr std::string_view kEntry = "PvbxGetLibrary";
constexpr int kPointsPerInch = 72;
constexpr int kPixelsPerInch = 96;
// Used when the class has no FontSize, or one that is zero or negative.
constexpr int kDefaultPoints = 8;
constexpr uint32_t kSystemColorMask = 0xFF;
// The size of the buffer that a class's propertyPopup may fill in one call.
constexpr size_t kMostPopupChoices = 64;

// Owns every control made by VbxCreateControl. Erasing an entry runs the control's destructor,
// which calls into the class, so pointers from VbxControlOf end there too.
std::map<HWND, std::unique_ptr<VbxControl>>& Controls() {
  static std::map<HWND, std::unique_ptr<VbxControl>> controls;
  return controls;
}

VbxControl& Of(PvbxControl* handle) { return *handle->control; }

// A library's table may have entries without names.
template <typename Entry>
std::optional<int> IndexOfName(std::span<const Entry> entries, std::string_view name) {
  for (size_t index = 0; index < entries.size(); ++index) {
    // The null test comes first because a string_view cannot be made from a null pointer. If names
    // repeat, the first entry wins.
    if (entries[index].name && EqualsIgnoringCase(entries[index].name, name)) {
      return static_cast<int>(index);
    }
  }
  return std::nullopt;
}

// A null rectangle from the class becomes an empty one at (0, 0).
RECT ToRect(const PvbxRect* rect) {
  return rect ? RECT{rect->left, rect->top, rect->right, rect->bottom} : RECT{};
}

// Whether a property of this type keeps its value in `number`, not in `text`, `real` or `picture`.
bool IsNumeric(int type) {
  return type != PVBX_STRING && type != PVBX_PICTURE && type != PVBX_REAL;
}

// A value that the property's type can hold.
bool Suits(const PvbxProperty& property, const VbxValue& value) {
  switch (property.type) {
    case PVBX_SHORT: return value.number >= INT16_MIN && value.number <= INT16_MAX;
    // Both 1 and -1 count as true, and the value is stored as given, so readers should test for
    // nonzero.
    case PVBX_BOOL: return value.number == 0 || value.number == 1 || value.number == -1;
    // The names end with a null pointer, and a value is an index into them: with three names 0 to
    // 2 pass and 3 is refused. Without a list the count is 0 and every value is refused.
    case PVBX_ENUM: {
      int count = 0;
      while (property.valueNames && property.valueNames[count]) ++count;
      return value.number >= 0 && value.number < count;
    }
    default: return true;
  }
}

// Turns the default's text into the field that the type uses. A missing default gives empty text
// or zero, and a picture always starts out empty.
VbxValue DefaultOf(const PvbxProperty& property) {
  VbxValue value;
  const std::string_view text = property.defaultValue ? property.defaultValue : "";
  if (property.type == PVBX_STRING) value.text = text;
  if (property.type == PVBX_REAL) value.real = std::strtod(std::string(text).c_str(), nullptr);
  if (IsNumeric(property.type)) {
    // Base 0 accepts decimal, 0x and leading-zero octal. The unsigned parse lets a full 32-bit
    // pattern through: "0xFFFFFFFF" becomes -1, where a signed 32-bit parse would stop at the
    // largest positive value.
    value.number = static_cast<int32_t>(std::strtoul(std::string(text).c_str(), nullptr, 0));
  }
  return value;
}

// The control's font, from whichever of the usual font properties its class has.
}  // namespace

LOGFONT VbxControlFont(const VbxControl& control) {
  LOGFONT font{.lfHeight = -(kDefaultPoints * kPixelsPerInch) / kPointsPerInch,
               .lfFaceName = "Helv"};
  // Null when the class lacks the property, so that each caller picks its own fallback. A real is
  // rounded to the nearest whole number: 8.25 gives 8.
  auto number = [&](std::string_view name) -> std::optional<int32_t> {
    const std::optional<int> property = control.FindProperty(name);
    if (!property) return std::nullopt;
    const VbxValue& value = control.Get(*property);
    return control.properties()[*property].type == PVBX_REAL ? std::lround(value.real)
                                                             : value.number;
  };
  if (const std::optional<int> name = control.FindProperty("FontName")) {
    if (!control.Get(*name).text.empty()) font.lfFaceName = control.Get(*name).text;
  }
  if (const std::optional<int32_t> size = number("FontSize"); size && *size > 0) {
    // Points to pixels, rounded to nearest by adding half the divisor: size 10 gives -(960 + 36) /
    // 72 = -13. The negative sign asks GDI for character height without internal leading.
    font.lfHeight = -(*size * kPixelsPerInch + kPointsPerInch / 2) / kPointsPerInch;
  }
  font.lfWeight = number("FontBold").value_or(0) ? FW_BOLD : FW_DONTCARE;
  font.lfItalic = number("FontItalic").value_or(0) != 0;
  font.lfUnderline = number("FontUnderline").value_or(0) != 0;
  font.lfStrikeOut = number("FontStrikeThru").value_or(0) != 0;
  return font;
}

namespace {

// What the host offers a class.
long HostGetNumber(PvbxControl* c, int property, int index) {
  // The indexes come from library code and Get does not check them, so the host functions test
  // HasElement first and answer with zero or empty text.
  return Of(c).HasElement(property, index) ? Of(c).Get(property, index).number : 0;
}
double HostGetReal(PvbxControl* c, int property, int index) {
  return Of(c).HasElement(property, index) ? Of(c).Get(property, index).real : 0;
}
const char* HostGetText(PvbxControl* c, int property, int index) {
  // Points into the control's own string, so it is good only until that value changes; a class
  // that needs it longer must copy it.
  return Of(c).HasElement(property, index) ? Of(c).Get(property, index).text.c_str() : "";
}
void HostSetNumber(PvbxControl* c, int property, int index, long value) {
  if (!Of(c).HasElement(property, index)) return;
  // The class passes a whole number whatever the type, so it must go into the field that the type
  // reads. A value that Suits refuses is dropped, and the class is not told.
  const bool isReal = Of(c).properties()[property].type == PVBX_REAL;
  Of(c).Set(property, index,
            isReal ? VbxValue{.real = static_cast<double>(value)}
                   : VbxValue{.number = static_cast<int32_t>(value)});
}
void HostSetText(PvbxControl* c, int property, int index, const char* text) {
  if (Of(c).HasElement(property, index)) Of(c).Set(property, index, {.text = text ? text : ""});
}
int HostGetPictureSize(PvbxControl* c, int property, int* width, int* height) {
  if (!Of(c).HasElement(property, 0)) return 0;
  const VbxPictureRef& picture = Of(c).Get(property).picture;
  // With no picture the result is 0 and the width and height are left as they were. Either pointer
  // may be null.
  if (!picture || picture->kind == VbxPictureKind::kNone) return 0;
  if (width) *width = picture->image.size.cx;
  if (height) *height = picture->image.size.cy;
  return 1;
}
int HostItemCount(PvbxControl* c) { return static_cast<int>(Of(c).items().size()); }
const char* HostItemText(PvbxControl* c, int index) {
  const auto& items = Of(c).items();
  return index >= 0 && static_cast<size_t>(index) < items.size() ? items[index].c_str() : "";
}
int HostWriteChannel(PvbxControl* c, int channel, const char* bytes, int length) {
  // A negative length must be caught before the cast, which would turn it into a huge size.
  if (!bytes || length < 0) return PVBX_ERR_VALUE;
  return Of(c).WriteChannel(channel, {bytes, static_cast<size_t>(length)});
}
long HostFireEvent(PvbxControl* c, int event, const PvbxParam* params) {
  if (event < 0 || static_cast<size_t>(event) >= Of(c).events().size()) return 0;
  // The length comes from the event's declaration, so the class must pass at least paramCount
  // entries. A null array is passed on as no parameters.
  const auto count = static_cast<size_t>(std::max(Of(c).events()[event].paramCount, 0));
  return Of(c).Fire(event, {params, params ? count : 0});
}
void HostSetError(PvbxControl* c, int error) { Of(c).SetError(error); }
void HostInvalidate(PvbxControl* c) { InvalidateRect(Of(c).window(), std::nullopt, true); }
void HostGetClientRect(PvbxControl* c, PvbxRect* rect) {
  const RECT client = GetClientRect(Of(c).window());
  *rect = {client.left, client.top, client.right, client.bottom};
}
int HostIsDesignMode(PvbxControl* c) { return Of(c).isDesignMode(); }

void HostFillRect(PvbxCanvas* canvas, const PvbxRect* rect, unsigned long color) {
  FillSolidRect(canvas->dc, ToRect(rect), VbxResolveColor(color));
}
void HostDrawEdge(PvbxCanvas* canvas, const PvbxRect* rect, int sunken) {
  DrawEdge(canvas->dc, ToRect(rect), sunken ? Edge::kSunken : Edge::kRaised);
}
void HostDrawText(PvbxCanvas* canvas, const char* text, const PvbxRect* rect, int centred,
                  unsigned long color) {
  if (!text) return;
  // Made afresh for each call, so a changed font property shows at the next paint.
  const HFONT font = CreateFontIndirect(VbxControlFont(*canvas->control));
  {
    // The inner block ends the selection before DeleteObject, since a font must not be deleted
    // while a device context has it selected.
    const Selected selected(canvas->dc, font);
    SetBkMode(canvas->dc, TRANSPARENT);
    SetTextColor(canvas->dc, VbxResolveColor(color));
    const unsigned format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (centred ? DT_CENTER : 0);
    DrawText(canvas->dc, text, ToRect(rect), format);
  }
  DeleteObject(font);
}
void HostDrawPicture(PvbxCanvas* canvas, int property, const PvbxRect* rect) {
  if (!canvas->control->HasElement(property, 0)) return;
  const VbxPictureRef& picture = canvas->control->Get(property).picture;
  if (picture && !picture->image.pixels.empty())
    DrawImage(canvas->dc, ToRect(rect), picture->image);
}

// Every class gets the address of this one table at creation. It has static storage, so a class
// may keep the pointer.
constexpr PvbxHost kHost{
    .version = PVBX_VERSION,
    .getNumber = HostGetNumber,
    .getReal = HostGetReal,
    .getText = HostGetText,
    .setNumber = HostSetNumber,
    .setText = HostSetText,
    .getPictureSize = HostGetPictureSize,
    .itemCount = HostItemCount,
    .itemText = HostItemText,
    .writeChannel = HostWriteChannel,
    .fireEvent = HostFireEvent,
    .setError = HostSetError,
    .invalidate = HostInvalidate,
    .getClientRect = HostGetClientRect,
    .isDesignMode = HostIsDesignMode,
    .fillRect = HostFillRect,
    .drawEdge = HostDrawEdge,
    .drawText = HostDrawText,
    .drawPicture = HostDrawPicture,
};

// Read at the time of the call, because the messages handled here do not all carry the Shift and
// Ctrl state.
int ShiftState() {
  return (IsKeyDown(VK_SHIFT) ? PVBX_SHIFT : 0) | (IsKeyDown(VK_CONTROL) ? PVBX_CTRL : 0);
}

// All the buttons held during a move, combined as bits; ButtonOf gives the single button that a
// press or release concerns.
int ButtonsOf(WParam keys) {
  return (keys & MK_LBUTTON ? PVBX_LEFT_BUTTON : 0) | (keys & MK_RBUTTON ? PVBX_RIGHT_BUTTON : 0);
}

int ButtonOf(Message message) {
  return message == WM_RBUTTONDOWN || message == WM_RBUTTONUP ? PVBX_RIGHT_BUTTON
                                                              : PVBX_LEFT_BUTTON;
}

void Paint(VbxControl& control) {
  // Built before the test for a callback, so that a class that paints nothing still goes through a
  // paint cycle. WM_PAINT stays pending until the window is validated.
  const PaintDC dc(control.window());
  if (!control.type().paint) return;
  PvbxCanvas canvas{dc, &control};
  control.type().paint(control.state(), &canvas);
}

LResult OnMouse(VbxControl& control, Message message, WParam keys, POINT at) {
  const PvbxClass& type = control.type();
  if (!type.mouse) return 0;
  const bool isDown = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN;
  if (isDown) {
    // Focus goes to the host window, not to the control's own.
    SetFocus(GetParent(control.window()));
    // Capture keeps moves and the release coming here even when the pointer has left the window,
    // so a drag always ends. It is let go before the class hears of the release.
    SetCapture(control.window());
  }
  if (message == WM_LBUTTONUP || message == WM_RBUTTONUP) ReleaseCapture();
  const int action = message == WM_MOUSEMOVE       ? PVBX_MOUSE_MOVE
                     : message == WM_LBUTTONDBLCLK ? PVBX_DBLCLICK
                     : isDown                      ? PVBX_MOUSE_DOWN
                                                   : PVBX_MOUSE_UP;
  const int buttons = message == WM_MOUSEMOVE ? ButtonsOf(keys) : ButtonOf(message);
  type.mouse(control.state(), action, buttons, ShiftState(), at.x, at.y);
  return 0;
}

LResult OnKey(VbxControl& control, Message message, WParam code) {
  if (!control.type().key) return 0;
  const int action = message == WM_CHAR                              ? PVBX_KEY_PRESS
                     : message == WM_KEYUP || message == WM_SYSKEYUP ? PVBX_KEY_UP
                                                                     : PVBX_KEY_DOWN;
  // For a key press the code is a character; for key down and key up it is a virtual key.
  control.type().key(control.state(), action, code, ShiftState());
  return 0;
}

LResult OnFocus(VbxControl& control, bool has) {
  if (control.type().focus) control.type().focus(control.state(), has);
  return 0;
}

LResult ControlProc(HWND window, Message message, WParam wParam, LParam lParam) {
  VbxControl* control = VbxControlOf(window);
  // Messages sent while CreateWindow runs arrive before the control is in the map, and any after
  // WM_NCDESTROY find it gone.
  if (!control) return DefWindowProc(window, message, wParam, lParam);
  switch (message) {
    case WM_PAINT: Paint(*control); return 0;
    // Claims the background as erased, which avoids flicker but leaves the class's paint callback
    // to cover the whole area.
    case WM_ERASEBKGND: return 1;
    // While the form is designed, the host under the control takes the mouse.
    case WM_NCHITTEST: return control->isDesignMode() ? HTTRANSPARENT : HTCLIENT;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MOUSEMOVE: return OnMouse(*control, message, wParam, lParam.point());
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_CHAR: return OnKey(*control, message, wParam);
    case WM_SETFOCUS: return OnFocus(*control, true);
    case WM_KILLFOCUS: return OnFocus(*control, false);
    // Destroys the control, so `control` dangles from here on and nothing may use it before the
    // return.
    case WM_NCDESTROY: Controls().erase(window); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

bool RegisterControlClass() {
  // Runs for each new control, but RegisterClass fails on a name already taken, so an existing
  // registration counts as success.
  if (GetClassInfo(kControlClass)) return true;
  return RegisterClass({.name = std::string(kControlClass),
                        .procedure = ControlProc,
                        .style = CS_DBLCLKS,
                        .cursor = LoadCursor(IDC_ARROW)});
}

}  // namespace

const PvbxLibrary* VbxDescribeLibrary(HMODULE module) {
  auto* entry = reinterpret_cast<PvbxGetLibraryFunction>(GetProcAddress(module, kEntry));
  const PvbxLibrary* library = entry ? entry() : nullptr;
  // The version must match exactly, since the tables are read by their compiled layout. A negative
  // count is refused here because VbxFindClass uses it as a span's length.
  if (!library || library->version != PVBX_VERSION || library->classCount < 0) return nullptr;
  return library;
}

// The result points into the library's own table, so the module must stay loaded while it is used.
const PvbxClass* VbxFindClass(const PvbxLibrary& library, std::string_view name) {
  for (const PvbxClass& each : std::span(library.classes, library.classCount)) {
    if (each.name && EqualsIgnoringCase(each.name, name)) return &each;
  }
  return nullptr;
}

// Values get their defaults before create runs, so the class can already read them through the
// host. Each property has at least one element, whatever its arraySize, so index 0 is valid for
// all of them.
VbxControl::VbxControl(const PvbxClass& control, HWND window) : class_(control), window_(window) {
  for (const PvbxProperty& property : properties()) {
    values_.emplace_back(std::max(property.arraySize, 1), DefaultOf(property));
  }
  if (class_.create) state_ = class_.create(&handle_, &kHost);
}

// Resets every element of an array, but reports the property once, with index 0.
void VbxControl::ResetValues() {
  for (size_t property = 0; property < values_.size(); ++property) {
    std::ranges::fill(values_[property], DefaultOf(properties()[property]));
    Tell(static_cast<int>(property), 0);
  }
}

// Channels close first because CloseChannel calls the class with its state, which destroy then
// ends. Each close erases its entry, so the loop finishes.
VbxControl::~VbxControl() {
  while (!channels_.empty()) CloseChannel(channels_.begin()->first);
  if (class_.destroy) class_.destroy(state_);
}

std::span<const PvbxProperty> VbxControl::properties() const {
  // A negative count is taken as zero; cast directly, it would become an enormous length.
  return {class_.properties, static_cast<size_t>(std::max(class_.propertyCount, 0))};
}

std::span<const PvbxEvent> VbxControl::events() const {
  return {class_.events, static_cast<size_t>(std::max(class_.eventCount, 0))};
}

std::optional<int> VbxControl::FindProperty(std::string_view name) const {
  return IndexOfName(properties(), name);
}

std::optional<int> VbxControl::FindEvent(std::string_view name) const {
  return IndexOfName(events(), name);
}

bool VbxControl::HasElement(int property, int index) const {
  return property >= 0 && static_cast<size_t>(property) < values_.size() && index >= 0 &&
         static_cast<size_t>(index) < values_[property].size();
}

// Checks nothing: call HasElement first unless both indexes are known to be good.
const VbxValue& VbxControl::Get(int property, int index) const { return values_[property][index]; }

bool VbxControl::Set(int property, int index, VbxValue value) {
  // HasElement must come first, as Suits needs a valid property to look up.
  if (!HasElement(property, index) || !Suits(properties()[property], value)) return false;
  values_[property][index] = std::move(value);
  // Told after the store, so a class that reads the property in its callback gets the new value.
  Tell(property, index);
  return true;
}

void VbxControl::Tell(int property, int index) {
  // Before Start the loader may still be setting values, and during create state_ is not yet
  // assigned.
  if (!isStarted_) return;
  if (class_.propertyChanged) class_.propertyChanged(state_, property, index);
  InvalidateRect(window_, std::nullopt, true);
}

std::vector<VbxChoice> VbxControl::PopupChoices(int property) const {
  if (!class_.propertyPopup || !HasElement(property, 0)) return {};
  std::array<PvbxChoice, kMostPopupChoices> lines{};
  // The class returns how many lines it filled. Clamping keeps a wrong count inside the array: 100
  // is read as 64, and -1 as none. Lines left untouched are null and are skipped below.
  const int count = std::clamp(class_.propertyPopup(state_, property, lines.data(), lines.size()),
                               0, static_cast<int>(lines.size()));
  std::vector<VbxChoice> choices;
  for (const PvbxChoice& line : std::span(lines).first(count)) {
    if (line.text && line.value) choices.push_back({line.text, line.value});
  }
  return choices;
}

bool VbxControl::AddItem(std::string_view text, int32_t index) {
  // An index equal to the size appends: with three items 3 is accepted and 4 refused. RemoveItem
  // stops one lower.
  if (index < 0 || static_cast<size_t>(index) > items_.size()) return false;
  items_.insert(items_.begin() + index, std::string(text));
  if (isStarted_ && class_.itemsChanged) class_.itemsChanged(state_);
  InvalidateRect(window_, std::nullopt, true);
  return true;
}

bool VbxControl::RemoveItem(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= items_.size()) return false;
  items_.erase(items_.begin() + index);
  if (isStarted_ && class_.itemsChanged) class_.itemsChanged(state_);
  InvalidateRect(window_, std::nullopt, true);
  return true;
}

int VbxControl::OpenChannel(uint16_t channel, std::string_view hostPath) {
  if (channels_.contains(channel)) return PVBX_ERR_OBJECT;
  constexpr mode_t kReadWrite = 0644;
  const int file =
      open(std::string(hostPath).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kReadWrite);
  if (file < 0) return PVBX_ERR_DISK;
  // Recorded before the class is told, so that it can write from within channelChanged.
  channels_[channel] = file;
  if (class_.channelChanged) class_.channelChanged(state_, channel, 1);
  return PVBX_ERR_NONE;
}

int VbxControl::CloseChannel(uint16_t channel) {
  const auto found = channels_.find(channel);
  if (found == channels_.end()) return PVBX_ERR_OBJECT;
  // Told while the channel is still open, so the class can write its last bytes.
  if (class_.channelChanged) class_.channelChanged(state_, channel, 0);
  close(found->second);
  channels_.erase(found);
  return PVBX_ERR_NONE;
}

int VbxControl::WriteChannel(int channel, std::span<const char> bytes) {
  const auto found = channels_.find(static_cast<uint16_t>(channel));
  // The range test is what makes the narrowed lookup valid: 65537 becomes 1 in the cast and could
  // find channel 1, but is refused here.
  if (channel < 0 || channel > UINT16_MAX || found == channels_.end()) return PVBX_ERR_OBJECT;
  const ssize_t written = write(found->second, bytes.data(), bytes.size());
  // A short write counts as a disk error, though part of the data may already be in the file.
  return written == static_cast<ssize_t>(bytes.size()) ? PVBX_ERR_NONE : PVBX_ERR_DISK;
}

int32_t VbxControl::Fire(int event, std::span<const PvbxParam> params) {
  // Without a sink the event is dropped and the class gets 0.
  return sink_ ? sink_({event, params}) : 0;
}

// Call once the initial values and items are in place. The class then hears of every property in
// table order, with index 0 only, even for arrays, and of its items last.
void VbxControl::Start() {
  isStarted_ = true;
  for (int property = 0; property < static_cast<int>(values_.size()); ++property) {
    if (class_.propertyChanged) class_.propertyChanged(state_, property, 0);
  }
  if (class_.itemsChanged) class_.itemsChanged(state_);
  InvalidateRect(window_, std::nullopt, true);
}

// Returns null if the window class or the window cannot be made. The control is not started: the
// caller sets its properties and then calls Start.
HWND VbxCreateControl(const PvbxClass& control, HWND host, uint16_t id, bool isDesignMode) {
  if (!RegisterControlClass()) return {};
  const RECT client = GetClientRect(host);
  const HWND window = CreateWindow({.className = kControlClass,
                                    .style = WS_CHILD | WS_VISIBLE,
                                    .cx = client.width(),
                                    .cy = client.height(),
                                    .parent = host,
                                    .id = id});
  if (!window) return {};
  // The constructor runs the class's create before the map entry exists, so VbxControlOf gives
  // null for this window until the control is stored.
  auto made = std::make_unique<VbxControl>(control, window);
  made->SetDesignMode(isDesignMode);
  Controls()[window] = std::move(made);
  return window;
}

VbxControl* VbxControlOf(HWND window) {
  const auto found = Controls().find(window);
  return found == Controls().end() ? nullptr : found->second.get();
}

int VbxFontPoints(const LOGFONT& font) {
  const int pixels = font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
  // The way back from VbxControlFont's height, rounded to nearest: 13 pixels give (936 + 48) / 96
  // = 10 points. The sign of the height is ignored.
  return (pixels * kPointsPerInch + kPixelsPerInch / 2) / kPixelsPerInch;
}

COLORREF VbxResolveColor(uint32_t value) {
  // With the flag set, the low byte is an index for GetSysColor, looked up on each call so that it
  // follows the current scheme. Otherwise the low 24 bits are the colour, red in the lowest byte.
  return value & kVbxSystemColorFlag ? GetSysColor(static_cast<int>(value & kSystemColorMask))
                                     : value & 0xFFFFFF;
}

}  // namespace parlotte
