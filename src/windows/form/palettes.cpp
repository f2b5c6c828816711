/*
 * Keeps on each owning window one palette, taken from a picture it shows or from the shared
 * default, and repaints the pictures when the system palette moves under them. A picture change
 * enters by WndDeferPalette, which posts kMsgApplyPalette to the owner if the source of its
 * palette is affected; WndHandlePalette empties the queue of repeats and has WndApplyPalette
 * rebuild everything from the pictures now shown. Activation and system palette messages work on
 * the palette already kept. The FormPalette attached to the owner carries the state between these
 * paths, and a merge left undone while the window was inactive is made up on activation.
 */
#include "windows/form/palettes.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/user/attachment.h"
#include "platform/user/painting.h"
#include "platform/user/queue.h"
#include "platform/user/user.h"
#include "windows/identity.h"
#include "windows/layer_state.h"
#include "windows/pictures/picture_window.h"

namespace parlotte {
namespace {

constexpr int kMostCopiedEntries = 256;
constexpr Message kMsgInvalidatePicture = 1081;

// Kept by each window that owns a palette.
struct FormPalette {
  Owned<HPALETTE> palette{};
  HWND child{};       // Whose palette it is; the form itself for the shared default palette.
  // Not owned: it is the same handle as `palette`, so both are cleared together. Null with a
  // palette present means that the merge still has to be done.
  HPALETTE merged{};  // The palette once merged for that child: the form's own, or null.
  int changes = 0;    // Changes of the system palette that the pictures were not repainted for.
};

// A window refused here leaves the palette to one further out. A form in an accessory frame that
// is an MDI child is refused, and so is the frame, so the MDI window owns the palette for both.
bool CanOwnPalette(HWND window) {
  switch (WndGetItemType(window)) {
    case ItemType::kFormWindow:
    case ItemType::kDialogBox:
    case ItemType::kTableWindow: return !WndIsAccessoryClient(window);
    case ItemType::kAccessoryFrame: return !WndIsMdiChild(window);
    case ItemType::kMdiWindow: return true;
    default: return false;
  }
}

// Makes the state on first use. The functions that only read call WindowAttachment instead and
// take a missing state as no palette.
FormPalette* StateOf(HWND window) {
  if (!CanOwnPalette(window) || WndIsTableClass(window)) return nullptr;
  return EnsureWindowAttachment<FormPalette>(window);
}

HWND CurrentChild(HWND form) {
  const FormPalette* state = WindowAttachment<FormPalette>(form);
  return state ? state->child : HWND{};
}

// Every answer of WndAskPalette has to end here once. A palette that is not temporary stays with
// the picture, and an empty answer is left alone.
void Release(const ShownPalette& shown) {
  if (shown.isTemporary) DeleteObject(shown.palette);
}

// Owners delete the palette they keep, so they get a copy and never the picture's own handle or
// the shared default.
HPALETTE CopyPalette(HPALETTE palette) {
  return CreatePalette(GetPaletteEntries(palette, 0, kMostCopiedEntries));
}

// Where a window's pictures are: a form holds its own; a frame window's are in its tool bar and
// in the form inside it, or the forms of its MDI children.
std::vector<HWND> Containers(HWND window, bool everyMdiChild) {
  if (WndIsFormClass(window)) return {window};
  if (!WndIsFrameWindow(window)) return {};
  std::vector<HWND> containers;
  const auto add = [&](HWND container) {
    if (container) containers.push_back(container);
  };
  add(WndGetToolBar(window));
  if (WndGetItemType(window) != ItemType::kMdiWindow) {
    if (WndIsFormClass(WndGetClientChild(window))) add(WndGetClientChild(window));
    return containers;
  }
  std::vector<HWND> children = ChildWindows(WndGetClientChild(window));
  // There may be no active child; the null is skipped in the loop below.
  if (!everyMdiChild) children = {WndGetActiveMdiChild(window)};
  for (HWND child : children) {
    if (!child) continue;
    if (WndIsFrameWindow(child)) add(WndGetToolBar(child));
    add(WndInnerWindow(child));
  }
  return containers;
}

// `found` stops at 2, which stands for "several"; `last` is then the second one met, not the
// lowest. The caller has to release `firstPalette`.
struct Counted {
  int found = 0;
  HWND first{};
  HWND last{};
  ShownPalette firstPalette{};
};

// Up to two windows that show a palette, from the top of each container's z-order.
Counted CountPalettes(HWND window) {
  Counted counted;
  if (!IsPaletteDisplay()) return counted;
  for (HWND container : Containers(window, false)) {
    for (HWND child : ChildWindows(container)) {
      // Tested before the next window is asked, so no third answer is fetched that would need
      // releasing.
      if (counted.found == 2) return counted;
      const ShownPalette shown = WndAskPalette(child);
      if (!shown.palette) continue;
      counted.last = child;
      if (++counted.found > 1) {
        Release(shown);
        continue;
      }
      counted.first = child;
      counted.firstPalette = shown;
    }
  }
  return counted;
}

// Of several, the picture lowest in the z-order of the last container that has one lowest.
FoundPalette ChooseAmongSeveral(HWND window) {
  HWND candidate{};
  ShownPalette chosen;
  for (HWND container : Containers(window, false)) {
    const std::vector<HWND> children = ChildWindows(container);
    // Walks up from the bottom of the z-order, and stops at the first child that shows a palette.
    for (HWND child : std::vector(children.rbegin(), children.rend())) {
      const ShownPalette shown = WndAskPalette(child);
      if (!shown.palette) continue;
      // If the lowest one is no picture, this container offers no candidate, and one found in an
      // earlier container stands.
      if (WndGetItemType(child) != ItemType::kPicture) {
        Release(shown);
        break;
      }
      // Drops the candidate of an earlier container; on the first pass `chosen` is empty and
      // nothing is deleted.
      Release(chosen);
      candidate = child;
      chosen = shown;
      break;
    }
  }
  // Naming the window itself as the owner marks the shared default; the tests of `child` against
  // the form rely on it.
  if (!candidate) return {CopyPalette(WndSharedDefaultPalette()), window};
  const FoundPalette found{CopyPalette(chosen.palette), candidate};
  Release(chosen);
  return found;
}

HWND FindPaletteOwner(HWND form) {
  const FoundPalette found = WndFindPalette(form);
  DeleteObject(found.palette);
  return found.owner;
}

// The window's context, with its owner's palette selected while it lives.
class PaletteDC {
 public:
  explicit PaletteDC(HWND window)
      : dc_(GetDC(window)), previous_(WndSelectItemPalette(window, dc_)) {}
  PaletteDC(const PaletteDC&) = delete;
  PaletteDC& operator=(const PaletteDC&) = delete;
  ~PaletteDC() {
    SelectPalette(dc_, previous_, false);
    ReleaseDC(dc_);
  }
  operator HDC() const { return dc_; }  // NOLINT(google-explicit-constructor)

 private:
  // Declared before `previous_` because members are initialised in this order, and selecting the
  // palette needs the context.
  HDC dc_;
  HPALETTE previous_;
};

// Gives the number of entries whose mapping to the system palette changed; 0 means that the pixels
// on screen still hold.
int Realize(HWND form) {
  const PaletteDC dc(form);
  return RealizePalette(dc);
}

struct Merged {
  HPALETTE palette{};
  int changed = 0;
};

// What the system palette holds once the owner's palette is realised in the foreground and the
// shared one in the background around it.
Merged MergePalettes(HWND form, HPALETTE palette) {
  Merged merged;
  {
    const HDC dc = GetDC(form);
    // The owner's palette is realised first, so its colours claim system entries before the shared
    // ones fill what is left.
    const HPALETTE previous = SelectPalette(dc, palette, false);
    merged.changed = RealizePalette(dc);
    SelectPalette(dc, WndSharedDefaultPalette(), true);
    merged.changed += RealizePalette(dc);
    SelectPalette(dc, previous, false);
    ReleaseDC(dc);
  }
  std::vector<PALETTEENTRY> indices;
  // With PC_EXPLICIT an entry is no colour but a system palette index, low byte in red and high
  // byte in green: index 5 is {5, 0}. Asking for the nearest colour of each then reads out what
  // the system palette really holds.
  for (int i = 0; i < kSystemPaletteSize; ++i)
    indices.push_back(
        {static_cast<uint8_t>(i & 0xFF), static_cast<uint8_t>(i >> 8), 0, PC_EXPLICIT});
  const Owned<HPALETTE> systemIndices(CreatePalette(indices));
  const HDC screen = GetDC({});
  const HPALETTE previous = SelectPalette(screen, systemIndices, false);
  RealizePalette(screen);
  std::vector<PALETTEENTRY> entries;
  for (int i = 0; i < kSystemPaletteSize; ++i)
    entries.push_back(PaletteEntry(GetNearestColor(screen, PALETTEINDEX(i))));
  // Has to come before the end of the function, where `systemIndices` is deleted.
  SelectPalette(screen, previous, false);
  ReleaseDC(screen);
  merged.palette = CreatePalette(entries);
  return merged;
}

// Each picture is told of a new palette when there is one, and repainted.
void RepaintPictures(HWND form, bool paletteIsNew) {
  for (HWND container : Containers(form, true)) {
    for (HWND child : ChildWindows(container)) {
      if (!WndShowsPicture(child)) continue;
      // Asked before the picture is invalidated. If the form had nothing to paint, the picture is
      // painted at once; otherwise it waits for the paint already due.
      const bool wasPending = !GetUpdateRect(form).empty();
      if (paletteIsNew) SendMessage(child, kMsgPaletteChanged);
      SendMessage(child, kMsgInvalidatePicture);
      if (!wasPending) UpdateWindow(form);
    }
  }
}

bool QueryNewPalette(HWND form) {
  FormPalette* state = StateOf(form);
  if (!state || !state->palette) return false;
  bool isNew = false;
  int changed = 0;
  // Does the merge that WndApplyPalette left out because the form was not active. The shared
  // default needs none.
  if (!state->merged && state->child != form) {
    const Merged merged = MergePalettes(form, state->palette);
    state->palette = Owned(merged.palette);
    state->merged = merged.palette;
    changed = merged.changed;
    isNew = true;
  }
  // The merge has already realised these colours, so realising its result may report 0. With 40
  // changes from the merge and 0 here, 40 is kept and the pictures are repainted.
  changed = std::max(changed, Realize(form));
  if ((changed == 0 && state->changes == 0) || !IsWindowVisible(form)) return false;
  RepaintPictures(form, isNew);
  state->changes = 0;
  return true;
}

void PaletteChanged(HWND form, HWND changer) {
  FormPalette* state = StateOf(form);
  // A change that the form or a window in it made itself is ignored, or realising in answer to it
  // could go round without end.
  if (!state || !state->palette || changer == form || IsChild(form, changer) ||
      !IsWindowVisible(form)) {
    return;
  }
  const PaletteDC dc(form);
  if (RealizePalette(dc) == 0) return;
  if (state->child != form && WndGetItemType(state->child) == ItemType::kPicture) {
    // What is waiting is painted first, since UpdateColors only remaps pixels that are already
    // drawn.
    UpdateWindow(form);
    UpdateColors(dc);
    // Remapped pixels are an approximation. The count makes the next activation repaint the
    // pictures properly, even if realising changes nothing then.
    ++state->changes;
    return;
  }
  RepaintPictures(form, false);
  state->changes = 0;
}

// A form or an accessory frame that becomes the active MDI child.
void MdiActivated(HWND window) {
  if (!WndIsFormClass(window) && WndGetItemType(window) != ItemType::kAccessoryFrame) return;
  const Counted counted = CountPalettes(window);
  Release(counted.firstPalette);
  if (counted.found > 0) WndDeferPalette(counted.last, PaletteChange::kShownAgain);
}

// Takes the form's waiting palette messages out of the queue, and gives their changes. Those of
// windows inside the form go back in.
std::vector<PaletteChange> TakeWaiting(HWND form) {
  std::vector<PaletteChange> changes;
  std::vector<MSG> others;
  // A window filter in PeekMessage also lets through messages of the window's children, hence the
  // test of the handle.
  while (const std::optional<MSG> waiting =
             PeekMessage(PM_REMOVE, {form, kMsgApplyPalette, kMsgApplyPalette})) {
    if (waiting->hwnd == form) {
      changes.push_back(PaletteChange{waiting->wParam});
    } else {
      others.push_back(*waiting);
    }
  }
  // Posted back only after the loop, which would otherwise find the same messages again and never
  // end.
  for (const MSG& other : others)
    PostMessage(other.hwnd, other.message, other.wParam, other.lParam);
  return changes;
}

void Post(HWND form, PaletteChange change) { PostMessage(form, kMsgApplyPalette, Raw(change)); }

// Activation with the palette's child unchanged: nothing is to be done for it, but a palette that
// went or was replaced meanwhile still is.
void KeepPendingChanges(HWND form) {
  // Empties the queue, then puts back at most one message of each kept kind: added, freed, freed
  // and shown again come down to a single freed.
  const std::vector<PaletteChange> waiting = TakeWaiting(form);
  for (PaletteChange kept : {PaletteChange::kContentsFreed, PaletteChange::kContentsReplaced}) {
    if (std::ranges::find(waiting, kept) != waiting.end()) Post(form, kept);
  }
}

std::vector<PALETTEENTRY> DefaultPaletteEntries() {
  std::vector<PALETTEENTRY> entries;
  // The colours of full intensity but black: red, green and blue in every mixture.
  for (int mixture = 1; mixture < 8; ++mixture) {
    // Bits 0, 1 and 2 of the mixture switch red, green and blue: 5 gives red and blue, 7 gives
    // white. These seven stand before the cube because entries are mapped in order, the first ones
    // with the best chance of an exact match.
    entries.push_back(
        PaletteEntry(RGB(mixture & 1 ? 255 : 0, mixture & 2 ? 255 : 0, mixture & 4 ? 255 : 0)));
  }
  const std::vector<PALETTEENTRY> cube = ColorCube();
  entries.insert(entries.end(), cube.begin(), cube.end());
  return entries;
}

}  // namespace

HPALETTE WndMakeDefaultPalette() { return CreatePalette(DefaultPaletteEntries()); }

HPALETTE WndSharedDefaultPalette() {
  Owned<HPALETTE>& shared = Layer().defaultPalette;
  // GetObject fails for a handle that is null or already deleted, and the palette is then made
  // anew. It remains the layer's, so callers must not delete it.
  if (!GetObject(shared.get())) shared = Owned(WndMakeDefaultPalette());
  return shared;
}

HWND WndPaletteOwner(HWND window) {
  for (HWND step = window; step; step = GetParent(step)) {
    if (CanOwnPalette(step)) return step;
  }
  return {};
}

HPALETTE WndGetItemPalette(HWND window) {
  const FormPalette* state = WindowAttachment<FormPalette>(WndPaletteOwner(window));
  return state ? state->palette.get() : HPALETTE{};
}

void WndSetItemPalette(HWND window, HPALETTE palette) {
  // Taken before the owner is looked up, so the palette is deleted even if no window can keep it.
  Owned<HPALETTE> taken(palette);
  if (FormPalette* state = StateOf(WndPaletteOwner(window))) state->palette = std::move(taken);
}

void WndFreeItemPalette(HWND window) {
  FormPalette* state = WindowAttachment<FormPalette>(WndPaletteOwner(window));
  if (!state) return;
  state->palette = {};
  state->merged = {};
}

// Null means that nothing was selected, and so that there is nothing to put back.
HPALETTE WndSelectItemPalette(HWND window, HDC dc) {
  const HPALETTE palette = WndGetItemPalette(window);
  return palette ? SelectPalette(dc, palette, false) : HPALETTE{};
}

ShownPalette WndAskPalette(HWND window) {
  if (!WndShowsPicture(window)) return {};
  uint16_t isTemporary = 0;
  // The answer is written through a pointer to a local, so the message has to be sent and cannot
  // be posted.
  const HPALETTE palette{SendMessage(window, kMsgGetPalette, 0, &isTemporary).low()};
  return {palette, palette && isTemporary != 0};
}

FoundPalette WndFindPalette(HWND window) {
  const Counted counted = CountPalettes(window);
  if (counted.found == 0) return {};
  if (counted.found == 1) {
    // Copied before the release, which may delete the palette copied from. The copy belongs to the
    // caller.
    const FoundPalette found{CopyPalette(counted.firstPalette.palette), counted.first};
    Release(counted.firstPalette);
    return found;
  }
  Release(counted.firstPalette);
  return ChooseAmongSeveral(window);
}

std::optional<LResult> WndHandlePalette(const MSG& message) {
  const HWND window = message.hwnd;
  switch (message.message) {
    case WM_MDIACTIVATE:
      if (message.wParam && IsPaletteDisplay()) MdiActivated(window);
      return std::nullopt;
    case WM_ACTIVATE:
      if (message.wParam != WA_INACTIVE && IsPaletteDisplay()) QueryNewPalette(window);
      return std::nullopt;
    case WM_QUERYNEWPALETTE: return QueryNewPalette(window);
    case WM_PALETTECHANGED: PaletteChanged(window, HWND{message.wParam}); return 0;
    case kMsgApplyPalette:
      // One rebuild covers all changes so far, so further waiting messages are dropped and their
      // reasons are not looked at.
      TakeWaiting(window);
      WndApplyPalette(window);
      return 0;
    default: return std::nullopt;
  }
}

// Without a palette display there is nothing to defer.
void WndDeferPalette(HWND window, PaletteChange change) {
  const HWND form = WndPaletteOwner(window);
  if (!form || !IsPaletteDisplay()) return;
  const HWND current = CurrentChild(form);
  switch (change) {
    case PaletteChange::kContentsAdded:
    case PaletteChange::kContentsReplaced: {
      const HWND found = FindPaletteOwner(form);
      // Work is due if the changed window is itself the source, or if the source is now another.
      // With picture A current and B added above it, A is still the lowest and nothing is posted;
      // with B added below, B is found and the work is posted.
      if ((window == found && window != form) || found != current) Post(form, change);
      return;
    }
    case PaletteChange::kContentsFreed:
      // Contents freed in a window that is not the source leave the palette as it is.
      if (window == current) Post(form, change);
      return;
    case PaletteChange::kShownAgain:
      if (FindPaletteOwner(form) != current) return Post(form, change);
      return KeepPendingChanges(form);
  }
}

void WndApplyPalette(HWND form) {
  FormPalette* state = StateOf(form);
  if (!state) return;
  WndFreeItemPalette(form);
  const FoundPalette found = WndFindPalette(form);
  state->child = found.owner;
  if (!found.palette) return;
  Owned<HPALETTE> palette(found.palette);
  // Merging realises the palette in the foreground, which is left to the active window;
  // QueryNewPalette merges later.
  if (form != GetActiveWindow()) {
    state->merged = {};
  } else if (found.owner == form) {
    state->merged = palette;
  } else {
    // The assignment deletes the unmerged copy, once the merge has finished with it.
    palette = Owned(MergePalettes(form, palette).palette);
    // Noted before the move below, which leaves `palette` empty.
    state->merged = palette;
  }
  state->palette = std::move(palette);
  if (!IsWindowVisible(form)) return;
  Realize(form);
  RepaintPictures(form, true);
  state->changes = 0;
}

void WndApplyWaitingPalette(HWND window) {
  const HWND form = WndPaletteOwner(window);
  if (!form || !IsPaletteDisplay()) return;
  const std::vector<PaletteChange> waiting = TakeWaiting(form);
  // Sent and not posted, so the new palette is in place before the caller paints. The queue is
  // already empty, so a paint that this sets off finds no work waiting. Which change is passed on
  // makes no difference to the handler.
  if (!waiting.empty()) SendMessage(form, kMsgApplyPalette, Raw(waiting.front()));
}

void WndRealizeAfterRestack(HWND picture) {
  if (WndGetItemType(picture) != ItemType::kPicture) return;
  Release(WndAskPalette(picture));
  if (const HWND form = WndPaletteOwner(picture)) Realize(form);
}

}  // namespace parlotte
