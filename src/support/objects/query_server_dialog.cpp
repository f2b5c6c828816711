// The query server's window: a dialog in which the designer sets the query and its columns. It
// stays open beside the program until OK or Cancel, and answers QSM_GETBLOCK meanwhile.

#include <cmath>
#include <cstdlib>
#include <memory>

#include "base/format.h"
#include "base/text.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/dialogs/color_dialog.h"
#include "platform/dialogs/font_dialog.h"
#include "platform/gdi/dc.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/clipboard.h"
#include "platform/user/dialog.h"
#include "platform/user/message_box.h"
#include "platform/user/placement.h"
#include "platform/user/templates.h"
#include "platform/user/user.h"
#include "support/database/errors.h"
#include "support/objects/query_server.h"

namespace parlotte {
namespace {

enum : uint16_t {
  kDatabase = 101,
  kUser,
  kPassword,
  kFrom,
  kSelectList,
  kWhere,
  kOrder,
  kKeyColumns,
  kColumns,
  kGetColumns,
  kFromLabel,
  kFont,
  kTextColor,
  kWindowColor,
  kLook,
};

constexpr uint32_t kField = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr uint32_t kColumnLines =
    WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;

constexpr DialogControl kControls[] = {
    {"Static", "&Database:", kNoControlId, {6, 8, 52, 8}},
    {"Edit", "", kDatabase, {60, 6, 194, 12}, kField},
    {"Static", "&User:", kNoControlId, {6, 24, 52, 8}},
    {"Edit", "", kUser, {60, 22, 194, 12}, kField},
    {"Static", "&Password:", kNoControlId, {6, 40, 52, 8}},
    {"Edit", "", kPassword, {60, 38, 194, 12}, kField | ES_PASSWORD},
    {"Static", "&Table:", kFromLabel, {6, 56, 52, 8}},
    {"Edit", "", kFrom, {60, 54, 194, 12}, kField},
    {"Static", "&Select:", kNoControlId, {6, 72, 52, 8}},
    {"Edit", "", kSelectList, {60, 70, 194, 12}, kField},
    {"Static", "&Where:", kNoControlId, {6, 88, 52, 8}},
    {"Edit", "", kWhere, {60, 86, 194, 12}, kField},
    {"Static", "&Order by:", kNoControlId, {6, 104, 52, 8}},
    {"Edit", "", kOrder, {60, 102, 194, 12}, kField},
    {"Static", "&Key columns:", kNoControlId, {6, 120, 52, 8}},
    {"Edit", "", kKeyColumns, {60, 118, 194, 12}, kField},
    {"Static", "&Columns:", kNoControlId, {6, 136, 52, 8}},
    {"Edit", "", kColumns, {60, 134, 194, 48}, kColumnLines},
    {"Static", "name, title, inches, picture", kNoControlId, {6, 146, 52, 26}},
    {"Button", "F&ont...", kFont, {60, 188, 60, 14}, WS_TABSTOP},
    {"Button", "Te&xt Color...", kTextColor, {124, 188, 64, 14}, WS_TABSTOP},
    {"Button", "&Window Color...", kWindowColor, {192, 188, 62, 14}, WS_TABSTOP},
    {"Static", "", kLook, {60, 206, 194, 8}},
    {"Button", "&Get Columns", kGetColumns, {60, 222, 60, 14}, WS_TABSTOP},
    {"Button", "OK", IDOK, {150, 222, 48, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"Button", "Cancel", IDCANCEL, {206, 222, 48, 14}, WS_TABSTOP},
};

constexpr std::string_view kCaption = "Fennick";
constexpr std::string_view kQueryTitle = "Fennick Query";
constexpr std::string_view kTableTitle = "Fennick Table";
constexpr std::string_view kQueryFromLabel = "&From:";
constexpr std::string_view kNeedsQuery = "The query needs a select list and a table.";
constexpr std::string_view kNoSuchKey = "There is no column %d to be a key column.";
constexpr std::string_view kTooManyKeys = "A table has at most five key columns.";
constexpr std::string_view kOwnFont = "The table's own font";
constexpr std::string_view kOwnColors = "its own colors";
constexpr double kThousandthsPerInch = 1000;
constexpr size_t kMostKeyColumns = 5;
constexpr int kPointsPerInch = 72;
// A line of the columns: name, title, inches and picture. A picture may hold commas of its own.
constexpr size_t kColumnFields = 4;

struct Server {
  QsDocument document;
  QsEvents events;
  CustomColors customColors{};
};

std::string ColorText(COLORREF color) {
  return Format("%d,%d,%d", GetRValue(color), GetGValue(color), GetBValue(color));
}

// What the table will look like, in words.
std::string LookText(const QsDocument& document) {
  std::string text(kOwnFont);
  if (document.font) {
    const int dpi = GetDeviceCaps(HDC{}, LOGPIXELSY);
    const int pixels = std::abs(document.font->lfHeight);
    text = dpi > 0 && pixels > 0 ? Format("%s %d pt", document.font->lfFaceName,
                                          (pixels * kPointsPerInch + dpi / 2) / dpi)
                                 : document.font->lfFaceName;
  }
  if (!document.colors) return text + ", " + std::string(kOwnColors);
  return text + Format(", text %s on %s", ColorText(document.colors->text),
                       ColorText(document.colors->window));
}

std::string ColumnLines(const std::vector<QsColumn>& columns) {
  std::string lines;
  for (const QsColumn& column : columns) {
    const int hundredths = static_cast<int>((column.widthInThousandths + 5) / 10);
    lines +=
        Format("%s, %s, %d.%02d", column.sqlName, column.title, hundredths / 100, hundredths % 100);
    lines += (column.picture.empty() ? "" : ", " + column.picture) + "\r\n";
  }
  return lines;
}

// The fields of a column's line; the last takes the rest of the line.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  while (fields.size() + 1 < kColumnFields) {
    const size_t comma = line.find(',');
    if (comma == std::string_view::npos) break;
    fields.push_back(line.substr(0, comma));
    line.remove_prefix(comma + 1);
  }
  fields.push_back(line);
  return fields;
}

// The database's type of a column stays with its name.
std::vector<QsColumn> ReadColumnLines(std::string_view text, const std::vector<QsColumn>& known) {
  std::vector<QsColumn> columns;
  for (std::string_view line : SplitLines(text)) {
    const std::vector<std::string_view> parts = SplitFields(Trim(line));
    if (parts.empty() || Trim(parts[0]).empty()) continue;
    QsColumn column{.sqlName = std::string(Trim(parts[0]))};
    column.title = parts.size() > 1 ? std::string(Trim(parts[1])) : column.sqlName;
    if (parts.size() > 2) {
      const double inches = std::strtod(std::string(Trim(parts[2])).c_str(), nullptr);
      if (inches > 0)
        column.widthInThousandths =
            static_cast<uint32_t>(std::lround(inches * kThousandthsPerInch));
    }
    if (parts.size() > 3) column.picture = std::string(Trim(parts[3]));
    for (const QsColumn& each : known) {
      if (EqualsIgnoringCase(each.sqlName, column.sqlName)) column.sqlType = each.sqlType;
    }
    columns.push_back(std::move(column));
  }
  return columns;
}

std::string KeyText(const std::vector<uint8_t>& keys) {
  std::string text;
  for (uint8_t key : keys) text += (text.empty() ? "" : ", ") + std::to_string(key);
  return text;
}

std::vector<int> ReadNumbers(std::string_view text) {
  std::vector<int> numbers;
  const std::string separated = ReplaceAll(text, " ", ",");
  for (std::string_view part : Split(separated, ',')) {
    if (!Trim(part).empty()) numbers.push_back(std::atoi(std::string(Trim(part)).c_str()));
  }
  return numbers;
}

void ShowDocument(HWND dialog, const QsDocument& document) {
  SetWindowText(dialog, document.isQuery ? kQueryTitle : kTableTitle);
  if (document.isQuery) SetDlgItemText(dialog, kFromLabel, kQueryFromLabel);
  SetDlgItemText(dialog, kDatabase, document.database);
  SetDlgItemText(dialog, kUser, document.user);
  SetDlgItemText(dialog, kPassword, document.password);
  SetDlgItemText(dialog, kFrom, document.from);
  SetDlgItemText(dialog, kSelectList, document.selectList);
  SetDlgItemText(dialog, kWhere, document.where);
  SetDlgItemText(dialog, kOrder, document.order);
  SetDlgItemText(dialog, kKeyColumns, KeyText(document.keyColumns));
  SetDlgItemText(dialog, kColumns, ColumnLines(document.columns));
  SetDlgItemText(dialog, kLook, LookText(document));
}

// The texts of the fields, less the columns and key columns, which are checked apart.
void ReadTexts(HWND dialog, QsDocument& document) {
  document.database = Trim(GetDlgItemText(dialog, kDatabase));
  document.user = Trim(GetDlgItemText(dialog, kUser));
  document.password = GetDlgItemText(dialog, kPassword);
  document.from = Trim(GetDlgItemText(dialog, kFrom));
  document.selectList = Trim(GetDlgItemText(dialog, kSelectList));
  document.where = Trim(GetDlgItemText(dialog, kWhere));
  document.order = Trim(GetDlgItemText(dialog, kOrder));
}

bool Complain(HWND dialog, std::string_view text) {
  MessageBox(dialog, text, kCaption, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

bool ReadDocument(HWND dialog, QsDocument& document) {
  ReadTexts(dialog, document);
  document.columns = ReadColumnLines(GetDlgItemText(dialog, kColumns), document.columns);
  if (document.selectList.empty() || document.from.empty()) return Complain(dialog, kNeedsQuery);
  const std::vector<int> keys = ReadNumbers(GetDlgItemText(dialog, kKeyColumns));
  if (keys.size() > kMostKeyColumns) return Complain(dialog, kTooManyKeys);
  document.keyColumns.clear();
  for (int key : keys) {
    if (key < 1 || static_cast<size_t>(key) > document.columns.size())
      return Complain(dialog, Format(kNoSuchKey, key));
    document.keyColumns.push_back(static_cast<uint8_t>(key));
  }
  return true;
}

void GetColumns(HWND dialog, Server& server) {
  ReadTexts(dialog, server.document);
  server.document.columns =
      ReadColumnLines(GetDlgItemText(dialog, kColumns), server.document.columns);
  if (server.document.selectList.empty() || server.document.from.empty()) {
    Complain(dialog, kNeedsQuery);
    return;
  }
  try {
    server.document.columns = QsDescribeColumns(server.document);
  } catch (const DatabaseError& error) {
    Complain(dialog, error.what());
    return;
  }
  SetDlgItemText(dialog, kColumns, ColumnLines(server.document.columns));
}

// The font dialog's colour is that of the text.
void ChooseTableFont(HWND dialog, Server& server) {
  QsDocument& document = server.document;
  const COLORREF text = document.colors.value_or(QsColors{}).text;
  const std::optional<FontChoice> choice =
      ChooseFont(dialog, text, document.font ? &*document.font : nullptr);
  if (!choice) return;
  document.font = choice->font;
  if (document.colors || choice->color != text) {
    QsColors colors = document.colors.value_or(QsColors{});
    colors.text = choice->color;
    document.colors = colors;
  }
  SetDlgItemText(dialog, kLook, LookText(document));
}

void ChooseTableColor(HWND dialog, Server& server, COLORREF QsColors::*which) {
  QsColors colors = server.document.colors.value_or(QsColors{});
  const std::optional<COLORREF> choice = ChooseColor(dialog, colors.*which, server.customColors);
  if (!choice) return;
  colors.*which = *choice;
  server.document.colors = colors;
  SetDlgItemText(dialog, kLook, LookText(server.document));
}

LResult GiveBlock(const QsDocument& document, WParam format) {
  ByteVector block;
  if (format == RegisterClipboardFormat(kQueryDefFormat))
    block = document.DefinitionBlock();
  else if (format == RegisterClipboardFormat(kColumnSettingsFormat))
    block = document.ColumnBlock();
  else
    return 0;
  const HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE, block.size());
  if (const LockedBlock locked(handle); locked) locked.bytes().Put(0, block);
  return static_cast<uint16_t>(handle);
}

// Holds its own reference, since the dialog and the procedure that refers to it may go while it
// runs.
LResult ServerProc(HWND dialog, Message message, WParam wParam, std::shared_ptr<Server> server) {
  switch (message) {
    case WM_INITDIALOG: ShowDocument(dialog, server->document); return 1;
    case QSM_GETBLOCK: return GiveBlock(server->document, wParam);
    case WM_COMMAND:
      if (wParam == kGetColumns) GetColumns(dialog, *server);
      if (wParam == kFont) ChooseTableFont(dialog, *server);
      if (wParam == kTextColor) ChooseTableColor(dialog, *server, &QsColors::text);
      if (wParam == kWindowColor) ChooseTableColor(dialog, *server, &QsColors::window);
      if (wParam == IDOK && ReadDocument(dialog, server->document)) {
        server->events.changed(server->document.NativeData());
        DestroyWindow(dialog);
      }
      if (wParam == IDCANCEL) DestroyWindow(dialog);
      return 1;
    case WM_DESTROY:
      if (server->events.closed) std::exchange(server->events.closed, nullptr)(dialog);
      return 0;
    default: return 0;
  }
}

}  // namespace

HWND QsOpenDocument(std::string_view className, ConstBytes native, HWND owner, QsEvents events) {
  const bool isQuery = EqualsIgnoringCase(className, kQueryServerClass);
  std::optional<QsDocument> document = QsDocument::FromNativeData(native, isQuery);
  if (!document) return {};
  auto server = std::make_shared<Server>(Server{std::move(*document), std::move(events)});
  static constexpr DialogTemplate kTemplate{
      .box = {40, 30, 260, 242}, .style = kModalDialogStyle | WS_VISIBLE, .controls = kControls};
  return CreateDialog(kTemplate, owner,
                      [server](HWND dialog, Message message, WParam wParam, LParam) {
                        return ServerProc(dialog, message, wParam, server);
                      });
}

void QsActivate(HWND server) {
  if (!IsWindow(server)) return;
  BringWindowToTop(server);
  SetActiveWindow(server);
}

}  // namespace parlotte
