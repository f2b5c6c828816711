// The query server: the program's own server of query objects. Such an object holds the query of a
// database that fills a table, and the settings of the columns that show its rows; the designer
// sets both in the server's dialog. While the dialog is open, its window hands out the two as
// blocks of the registered formats below.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "platform/gdi/color.h"
#include "platform/gdi/font.h"
#include "platform/user/handles.h"
#include "platform/user/messages.h"
#include "support/objects/server_classes.h"

namespace parlotte {

inline constexpr std::string_view kQueryServerClass = "FennickQueryServer";
inline constexpr std::string_view kTableServerClass = "FennickTableServer";
inline constexpr std::string_view kQueryDefFormat = "Velto:QueryDef";
inline constexpr std::string_view kColumnSettingsFormat = "Velto:ColumnSettings";

// Sent to the server's window; wParam a registered format. The answer's low word is a new global
// block that holds the object's data in that format, which the caller frees; 0 for another format.
inline constexpr Message QSM_GETBLOCK = 1564;

// One column that shows the query's rows.
struct QsColumn {
  std::string sqlName;
  std::string title;
  uint32_t widthInThousandths = 1000;
  uint8_t sqlType = 0;    // As the database describes the column; 0 when it has not.
  std::string picture{};  // How the column shows a number or a date; empty for the usual way.
};

struct QsColors {
  COLORREF text = kRgbBlack;
  COLORREF window = kRgbWhite;

  bool operator==(const QsColors&) const = default;
};

// What a query object holds.
struct QsDocument {
  bool isQuery = false;  // Else a table, whose rows can be written back.
  std::string database;
  std::string user;
  std::string password;  // A secret: it goes to the database and into the stored blocks only.
  std::string from;      // The table, or for a query the tables it joins.
  std::string selectList;
  std::string where;
  std::string order;
  std::vector<uint8_t> keyColumns;  // Numbers from 1.
  bool hasRowIds = false;           // The database gives each row of a table a ROWID.
  std::vector<QsColumn> columns;
  // The table's look; nothing leaves the table its own. Colours that are alike are stored as none.
  std::optional<LOGFONT> font;
  std::optional<QsColors> colors;

  ByteVector DefinitionBlock() const;
  ByteVector ColumnBlock() const;
  // The object's data: both blocks.
  ByteVector NativeData() const;
  // Empty data gives an empty document. Nothing for damaged data.
  static std::optional<QsDocument> FromNativeData(ConstBytes native, bool isQuery);
};

// An object's data, made of the two blocks.
ByteVector QsNativeData(ConstBytes definition, ConstBytes columns);

bool QsIsServerClass(std::string_view className);
// The two classes, which need no program of their own.
std::vector<ServerClass> QsServerClasses();

// What the manager of an open object hears from its server.
struct QsEvents {
  std::function<void(ByteVector native)> changed;
  std::function<void(HWND server)> closed;
};

// Opens the server's dialog on an object's data; null if the data is damaged.
HWND QsOpenDocument(std::string_view className, ConstBytes native, HWND owner, QsEvents events);
// Brings the dialog to the front.
void QsActivate(HWND server);

// Describes the columns of the document's query from its database, keeping the titles and widths
// of columns that it has already. Throws DatabaseError.
std::vector<QsColumn> QsDescribeColumns(QsDocument& document);

// The cursor of the designer's tool that places a query table.
HCURSOR QsToolCursor();

}  // namespace parlotte
