/*
 * Runs the links dialog over a fixed span of object handles, whose order is also that of the list
 * box lines, so a selected line is an index into the span. The dialog keeps no copy of a link's
 * file or class: it asks the object manager for them whenever it fills the list. Updates and
 * changes of source go straight to the object manager too.
 */
#include "support/objects/links_dialog.h"

#include "base/format.h"
#include "platform/controls/button.h"
#include "platform/controls/list_box.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/user/dialog.h"
#include "platform/user/templates.h"
#include "platform/user/user.h"

namespace parlotte {
namespace {

using namespace links_dialog_ids;

enum : uint16_t { kLabel = 100 };

constexpr std::string_view kCaption = "Links";
constexpr std::string_view kChangeSourceTitle = "Change Source";
constexpr uint32_t kList = WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_USETABSTOPS;
constexpr int kTabStops[] = {150};  // Dialog units: the class, past the file.

constexpr DialogControl kControls[] = {
    {"Static", "&Links:", kLabel, {6, 6, 200, 8}},
    {"ListBox", "", kLinks, {6, 16, 200, 72}, kList},
    {"Button", "Close", IDCANCEL, {214, 16, 64, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"Button", "&Update Now", kUpdateNow, {214, 34, 64, 14}, WS_TABSTOP},
    {"Button", "&Change Source...", kChangeSource, {214, 52, 64, 14}, WS_TABSTOP},
};

constexpr DialogTemplate kTemplate{.box = {20, 20, 284, 94}, .controls = kControls};

// A handle that is no longer a link gives an empty line instead of none, which keeps the later
// lines at their indexes.
std::string LineOf(ObjHandle link) {
  const std::optional<ObjLink> found = ObjGetLink(link);
  return found ? Format("%s\t%s", found->file, found->className) : std::string();
}

void FillList(HWND dialog, std::span<const ObjHandle> links, int selected) {
  SendDlgItemMessage(dialog, kLinks, LB_RESETCONTENT);
  for (const ObjHandle link : links)
    SendDlgItemMessage(dialog, kLinks, LB_ADDSTRING, 0, LineOf(link));
  SendDlgItemMessage(dialog, kLinks, LB_SETCURSEL, static_cast<WParam>(selected));
}

// Negative when no line is selected, since LB_ERR is -1 in the signed low word.
int SelectedLine(HWND dialog) {
  return static_cast<int16_t>(SendDlgItemMessage(dialog, kLinks, LB_GETCURSEL).low());
}

// The user picks the file that the link is to follow, starting from the one that it follows now.
void ChangeSource(HWND dialog, ObjHandle link) {
  const std::optional<ObjLink> found = ObjGetLink(link);
  if (!found) return;
  OPENFILENAME request{
      .owner = dialog, .title = std::string(kChangeSourceTitle), .file = found->file};
  // A file that the object manager refuses leaves the link as it was, and the refilled list then
  // shows the old line again.
  if (GetOpenFileName(request)) ObjChangeLinkSource(link, request.file);
}

LResult LinksProc(HWND dialog, Message message, WParam wParam, std::span<const ObjHandle> links) {
  if (message == WM_INITDIALOG) {
    SetWindowText(dialog, kCaption);
    SendDlgItemMessage(dialog, kLinks, LB_SETTABSTOPS, 0, std::span(kTabStops));
    FillList(dialog, links, 0);
    return 1;
  }
  if (message != WM_COMMAND) return 0;
  const int line = SelectedLine(dialog);
  const bool isLine = line >= 0 && static_cast<size_t>(line) < links.size();
  switch (wParam) {
    // The Close button carries IDCANCEL; IDOK is taken the same way, as there is nothing to
    // confirm.
    case IDOK:
    case IDCANCEL: EndDialog(dialog, IDCANCEL); break;
    case kUpdateNow:
      if (isLine) ObjUpdateObject(links[static_cast<size_t>(line)]);
      break;
    case kChangeSource:
      if (isLine) ChangeSource(dialog, links[static_cast<size_t>(line)]);
      // The new source may have another class as well as another name, so the lines are built
      // again and the same one is selected.
      if (isLine) FillList(dialog, links, line);
      break;
    default: break;
  }
  return 1;
}

}  // namespace

void ObjShowLinks(HWND owner, std::span<const ObjHandle> links) {
  // The span is copied but not its handles, so the caller's array has to last until the dialog
  // ends.
  DialogBox(kTemplate, owner, [links](HWND dialog, Message message, WParam wParam, LParam) {
    return LinksProc(dialog, message, wParam, links);
  });
}

}  // namespace parlotte
