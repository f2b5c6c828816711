/*
 * Runs an MDI program whose frame turns menu commands into documents, dialogs and message boxes.
 * Gallery registers the window classes, creates the frame and runs the message loop; FrameProc
 * then hands each WM_COMMAND to RunCommand. The state of the frame lives in a Frame attached to
 * its window, and the MDI client in it must exist before a document can be opened. Closing asks
 * first if documents are open, and destroying the frame posts the quit message that ends the loop.
 */
#include "harness/platform/gallery.h"

#include "base/format.h"
#include "platform/controls/controls.h"
#include "platform/dialogs/color_dialog.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/font_dialog.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/files.h"
#include "platform/user/application.h"
#include "platform/user/dialog.h"
#include "platform/user/mdi.h"
#include "platform/user/menu.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"

namespace parlotte {
namespace {

// Commands count from 100, dialog controls from 200 and document windows from 1000. The MDI client
// numbers its documents upwards from kFirstDocument, so that id must stay above the others. kPost
// and kFax must stay neighbours, as CheckRadioButton takes them as a range.
enum : uint16_t {
  kNew = 100,
  kOpen,
  kSaveAs,
  kColor,
  kFont,
  kControls,
  kExit,
  kWrap,
  kSmall,
  kLarge,
  kCascade,
  kTile,
  kAbout,
  kName = 200,
  kPassword,
  kNotes,
  kUrgent,
  kPost,
  kFax,
  kCity,
  kCountry,
  kSize,
  kCopies,
  kFirstDocument = 1000,
};

// The text after the tab is only a label; the key itself works through kKeys. Print has no command
// id and is grayed, so it cannot be chosen.
constexpr MenuEntry kFileMenu[] = {
    {"&New\tCtrl+N", kNew},   {"&Controls...", kControls}, {"&Open...", kOpen},
    {"Save &As...", kSaveAs}, {"&Print", 0, MF_GRAYED},    kMenuSeparator,
    {"E&xit", kExit},
};
// Small starts out checked, and RunCommand moves the mark from then on.
constexpr MenuEntry kZoomMenu[] = {{"&Small", kSmall, MF_CHECKED}, {"&Large", kLarge}};
constexpr MenuEntry kViewMenu[] = {{"&Wrap", kWrap, MF_CHECKED},
                                   Submenu("&Zoom", kZoomMenu),
                                   {"&Color...", kColor},
                                   {"&Font...", kFont}};
constexpr MenuEntry kWindowMenu[] = {{"&Cascade", kCascade}, {"&Tile", kTile}};
constexpr MenuEntry kHelpMenu[] = {{"&About...", kAbout}};
constexpr MenuEntry kMenuBar[] = {Submenu("&File", kFileMenu), Submenu("&View", kViewMenu),
                                  Submenu("&Window", kWindowMenu),
                                  Submenu("&Help", kHelpMenu, MF_HELP)};
// Counted from zero in kMenuBar: File is 0, View 1 and Window 2. It must change along with the
// order of that bar, or the list of documents lands in another menu.
constexpr int kWindowMenuPosition = 2;
constexpr Accelerator kKeys[] = {{'N', kNew, FCONTROL}};

constexpr uint32_t kField = WS_BORDER | WS_TABSTOP | WS_GROUP;
// The order is the tab order, and the mnemonic of a label goes to the control that follows it, so
// a label must stay right before its field. The "Send by" box starts a group that ends where
// Urgent starts the next one; this keeps the arrow keys and the automatic unchecking between Post
// and Fax.
constexpr DialogControl kOrderControls[] = {
    {"Static", "&Name:", kNoControlId, {6, 8, 40, 8}},
    {"Edit", "", kName, {48, 6, 90, 12}, kField | ES_AUTOHSCROLL},
    {"Static", "Pass&word:", kNoControlId, {6, 24, 40, 8}},
    {"Edit", "secret", kPassword, {48, 22, 90, 12}, kField | ES_PASSWORD},
    {"Static", "No&tes:", kNoControlId, {6, 40, 40, 8}},
    {"Edit",
     "Leave the parcel with the neighbour if nobody is in.",
     kNotes,
     {48, 38, 90, 36},
     kField | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL},
    {"Button", "Send by", kNoControlId, {6, 78, 60, 38}, BS_GROUPBOX | WS_GROUP},
    {"Button", "&Post", kPost, {12, 89, 40, 10}, BS_AUTORADIOBUTTON | WS_TABSTOP},
    {"Button", "&Fax", kFax, {12, 101, 40, 10}, BS_AUTORADIOBUTTON},
    {"Button", "&Urgent", kUrgent, {74, 84, 60, 10}, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP},
    {"ScrollBar", "", kCopies, {74, 102, 64, 10}, SBS_HORZ | WS_TABSTOP},
    {"Static", "&City:", kNoControlId, {146, 8, 40, 8}},
    {"ListBox", "", kCity, {146, 18, 70, 42}, kField | LBS_NOTIFY | LBS_SORT | WS_VSCROLL},
    {"Static", "C&ountry:", kNoControlId, {146, 64, 40, 8}},
    {"ComboBox", "", kCountry, {146, 74, 70, 60}, CBS_DROPDOWNLIST | WS_TABSTOP | WS_VSCROLL},
    {"Static", "&Size:", kNoControlId, {146, 92, 40, 8}},
    {"ComboBox", "", kSize, {146, 102, 70, 60}, CBS_DROPDOWN | WS_TABSTOP | WS_VSCROLL},
    {"Button", "OK", IDOK, {224, 6, 44, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
    {"Button", "Cancel", IDCANCEL, {224, 24, 44, 14}, BS_PUSHBUTTON | WS_TABSTOP},
    {"Button", "&Delete", IDABORT, {224, 42, 44, 14}, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED},
};
constexpr DialogTemplate kOrder{
    .caption = "Order", .box = {40, 30, 274, 122}, .controls = kOrderControls};

void FillOrder(HWND dialog) {
  // The list box sorts these, so Oslo, added first, ends up at index 4, after Bern, Doha, Kyiv and
  // Lima. An index from the list therefore says nothing about the order here.
  for (const char* city : {"Oslo", "Bern", "Lima", "Rome", "Kyiv", "Doha", "Riga", "Suva"}) {
    SendDlgItemMessage(dialog, kCity, LB_ADDSTRING, 0, city);
  }
  for (const char* country : {"Fiji", "Italy", "Peru"}) {
    SendDlgItemMessage(dialog, kCountry, CB_ADDSTRING, 0, country);
  }
  for (const char* size : {"A4", "A5"}) SendDlgItemMessage(dialog, kSize, CB_ADDSTRING, 0, size);
  CheckRadioButton(dialog, kPost, kFax, kPost);
  SetScrollRange(GetDlgItem(dialog, kCopies), SB_CTL, 1, 9);
}

// Writes one line of five fields, such as "Ann|Oslo|Peru|fax|slow", in place of what the file
// held. The city takes two messages, one for the selected index and one for the text at that
// index.
void SaveOrder(HWND dialog) {
  std::string city;
  SendDlgItemMessage(dialog, kCity, LB_GETTEXT,
                     SendDlgItemMessage(dialog, kCity, LB_GETCURSEL).low(), &city);
  const std::string order =
      Format("%s|%s|%s|%s|%s", GetDlgItemText(dialog, kName), city,
             GetDlgItemText(dialog, kCountry), IsDlgButtonChecked(dialog, kFax) ? "fax" : "post",
             IsDlgButtonChecked(dialog, kUrgent) ? "urgent" : "slow");
  ReplaceFile("C:\\GALLERY.TXT", ByteVector(order.begin(), order.end()));
}

LResult OrderProc(HWND dialog, Message message, WParam wParam, LParam) {
  if (message == WM_INITDIALOG) FillOrder(dialog);
  // Saving comes before EndDialog, since it reads the order out of the dialog's controls.
  if (message == WM_COMMAND && wParam == IDOK) SaveOrder(dialog);
  // IDOK is 1 and IDCANCEL 2, so both buttons close the dialog with their own id as its result.
  // IDABORT, the id of Delete, is 3 and lies outside.
  if (message == WM_COMMAND && wParam <= IDCANCEL) EndDialog(dialog, wParam);
  // True for WM_INITDIALOG leaves it to the dialog manager to set the first focus.
  return message == WM_INITDIALOG;
}

LResult DocumentProc(HWND window, Message message, WParam wParam, LParam lParam) {
  // A minimized document leaves its painting to the default procedure too.
  if (message != WM_PAINT || IsIconic(window))
    return DefMDIChildProc(window, message, wParam, lParam);
  TextOut(PaintDC(window), {8, 8}, "The text of " + GetWindowText(window));
  return 0;
}

// Kept for as long as the frame window has it attached. The client is null until WM_CREATE, the
// count only grows so that no "Document 3" comes twice, and the custom colors carry over from one
// color dialog to the next.
struct Frame {
  HWND client{};
  int documents = 0;
  CustomColors customColors{};
};

// A document shows the outcome of each common dialog in its title.
void OpenDocument(const Frame& frame, const std::string& title) {
  // May live on the stack, because SendMessage returns only after the client has dealt with it.
  MDICREATESTRUCT create{"Document", title};
  SendMessage(frame.client, WM_MDICREATE, 0, &create);
}

// A canceled dialog opens no document. The file dialogs only supply a name; the chosen file is
// neither read nor written here.
void RunCommonDialog(HWND window, Frame& frame, uint16_t command) {
  OPENFILENAME request{
      .owner = window, .filters = {{"Texts (*.txt)", "*.txt"}}, .defaultExtension = "txt"};
  if (command == kOpen && GetOpenFileName(request)) OpenDocument(frame, request.file);
  if (command == kSaveAs && GetSaveFileName(request)) OpenDocument(frame, request.file);
  if (command == kColor) {
    const auto color = ChooseColor(window, kRgbWhite, frame.customColors);
    // A COLORREF has red in its lowest byte, so pure red gives the title "0000FF", not "FF0000".
    if (color) OpenDocument(frame, Format("%06lX", *color));
  }
  if (command == kFont) {
    const auto choice = ChooseFont(window, kRgbBlack);
    if (choice) OpenDocument(frame, choice->font.lfFaceName);
  }
}

void RunCommand(HWND window, Frame& frame, uint16_t command) {
  switch (command) {
    case kNew: OpenDocument(frame, Format("Document %d", ++frame.documents)); break;
    case kOpen:
    case kSaveAs:
    case kColor:
    case kFont: RunCommonDialog(window, frame, command); break;
    case kControls: DialogBox(kOrder, window, OrderProc); break;
    // Posted, so that the command is finished before the frame closes, and closing by menu asks
    // the same question as the close box.
    case kExit: PostMessage(window, WM_CLOSE); break;
    case kSmall:
    case kLarge:
      // Both items are set each time, which leaves exactly one of them checked.
      CheckMenuItem(GetMenu(window), kSmall, command == kSmall ? MF_CHECKED : MF_UNCHECKED);
      CheckMenuItem(GetMenu(window), kLarge, command == kLarge ? MF_CHECKED : MF_UNCHECKED);
      break;
    case kCascade: SendMessage(frame.client, WM_MDICASCADE); break;
    case kTile: SendMessage(frame.client, WM_MDITILE); break;
    case kAbout:
      MessageBox(window, "A gallery of windows.\nNothing is for sale.", "About",
                 MB_ICONINFORMATION);
      break;
  }
}

bool MayClose(HWND window, const Frame& frame) {
  // The documents are the client's children; without one there is nothing to ask about.
  return !GetWindow(frame.client, GW_CHILD) ||
         MessageBox(window, "Close the documents?", "Gallery", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

HWND CreateClient(HWND window) {
  // The client adds its list of open documents to the menu given here.
  CLIENTCREATESTRUCT setup{GetSubMenu(GetMenu(window), kWindowMenuPosition), kFirstDocument};
  return CreateWindow({.className = kMdiClientClass,
                       .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL,
                       .parent = window,
                       .param = &setup});
}

LResult FrameProc(HWND window, Message message, WParam wParam, LParam lParam) {
  Frame& frame = *EnsureWindowAttachment<Frame>(window);
  switch (message) {
    case WM_CREATE: frame.client = CreateClient(window); break;
    case WM_COMMAND: RunCommand(window, frame, wParam); break;
    case WM_DESTROY: PostQuitMessage(0); break;
    case WM_QUERYENDSESSION:
    case WM_CLOSE:
      // Returning false here keeps the default procedure from destroying the window, or refuses
      // the end of the session.
      if (!MayClose(window, frame)) return false;
      break;
  }
  // Commands come here even after RunCommand has seen them, because DefFrameProc activates a
  // document when its entry in the Window menu is chosen.
  return DefFrameProc(window, frame.client, message, wParam, lParam);
}

class Gallery : public CWinApp {
 public:
  explicit Gallery(std::string title) : title_(std::move(title)) {}

 private:
  // Both classes are registered before the frame exists, as its commands create windows of class
  // "Document". A null frame counts as failure.
  bool InitInstance() override {
    RegisterClass({.name = "Gallery", .procedure = FrameProc, .cursor = LoadCursor(IDC_ARROW)});
    RegisterClass({.name = "Document",
                   .procedure = DocumentProc,
                   .background = GetSysColorBrush(COLOR_WINDOW),
                   .cursor = LoadCursor(IDC_ARROW)});
    frame_ = CreateWindow({.className = "Gallery",
                           .text = title_,
                           .style = WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                           .x = 20,
                           .y = 20,
                           .cx = 640,
                           .cy = 440,
                           .menu = LoadMenu(kMenuBar)});
    return frame_;
  }

  void Run() override {
    for (MSG message; (message = GetMessage()).message != WM_QUIT;) {
      // The frame's first child is the MDI client, which gets its own keys, such as Ctrl+F6, ahead
      // of the accelerators. A key that either one takes must not be dispatched again.
      if (TranslateMDISysAccel(GetWindow(frame_, GW_CHILD), message)) continue;
      if (TranslateAccelerator(frame_, kKeys, message)) continue;
      TranslateMessage(message);
      DispatchMessage(message);
    }
  }

  std::string title_;
  HWND frame_{};
};

}  // namespace

int RunGallery(std::span<const std::string> arguments) {
  return Gallery(arguments.empty() ? "Gallery" : arguments.front()).Main();
}

}  // namespace parlotte
