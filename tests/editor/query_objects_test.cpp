// Query objects in the editor: the panel over a query table inserts one from the query server, and
// what the server holds is copied into the table's item, from which the table is built.
#include "windows/query/query_objects.h"

#include <gtest/gtest.h>

#include "editor/design/design.h"
#include "editor/properties/object_commands.h"
#include "harness/outline/query_bytes.h"
#include "harness/runtime/windowed_app.h"
#include "harness/services/message_boxes.h"
#include "outline/attributes.h"
#include "outline/item_data.h"
#include "outline/outlines.h"
#include "outline/query_definition.h"
#include "platform/controls/edit.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "resources/choice_list.h"
#include "support/objects/query_server.h"
#include "table/table.h"
#include "windows/colors.h"
#include "windows/create/creation.h"
#include "windows/fonts.h"
#include "windows/pictures/ole_objects.h"

namespace parlotte {
namespace {

// Panel coordinates. With two buttons the panel is 56 wide and with one it is 30, so x = 15 hits a
// button either way, while x = 40 needs the second.
constexpr POINT kFirstButton{15, 15};
// Controls of the server's dialog.
constexpr uint16_t kServerColumns = 109;
// The font and the two color controls are buttons that open a dialog each; the look control is
// text that sums up what was chosen.
constexpr uint16_t kServerFont = 112;
constexpr uint16_t kServerTextColor = 113;
constexpr uint16_t kServerWindowColor = 114;
constexpr uint16_t kServerLook = 115;
constexpr POINT kSecondButton{40, 15};

class QueryObjects : public testing::Test {
 protected:
  // The data goes between the table's name and its size, as lines of the outline. A derived
  // fixture can thus give the table a saved query before any window is created.
  explicit QueryObjects(std::string_view data = "")
      : app(R"(
    Form Window: frm
      Width: 6"
      Height: 3"
      Contents
        Fennick Child Window: tblQ
)" + std::string(data) +
            R"(
          Width: 5"
          Height: 2"
)") {
    // The client has to be there before the form, because a table with a saved query gets its
    // object when its window is created.
    WndSetOleClient(ObjRegisterClient("test", AedOleObjectNotify));
    WndInstallDesignHooks();
    WndCreateItemWindow(OutApplicationSlot(), app.ItemNamed("frm"), {}, WindowMode::kDesign);
    // Works off the messages left by creating the form, so that each test starts with the panel at
    // rest.
    app.desktop.Pump();
  }
  ~QueryObjects() override {
    FedShutdown();
    ObjUnregisterClient(WndOleClient());
    WndSetOleClient({});
  }

  HWND Table() { return app["tblQ"]; }
  HITEM Item() { return app.ItemNamed("tblQ"); }
  HWND Panel() { return GetDlgItem(Table(), kQueryPanelId); }
  SIZE PanelSize() { return GetWindowRect(Panel()).size(); }
  // Sends a press, a move and a release straight to the panel. The messages are sent and not
  // posted, so whatever the press sets off has been done on return. A click has the same point
  // twice.
  void Press(POINT down, POINT up) {
    SendMessage(Panel(), WM_LBUTTONDOWN, 0, down);
    SendMessage(Panel(), WM_MOUSEMOVE, 0, up);
    SendMessage(Panel(), WM_LBUTTONUP, 0, up);
  }
  // The item must have the data, as value() does not accept an empty result; ask ItemHasData where
  // it may be missing. The bytes are copied and can be compared after later writes.
  ByteVector Stored(DataCode code) { return ItemFindData(Item(), code).value().ToVector(); }
  int ColumnCount() { return SendMessage(Table(), TBM_QueryColumnCount).number(); }
  // The dialog of an object that the server has open.
  static HWND ServerOf(ObjHandle object) {
    // The server offers data in a format named after the object's class, and its first 16-bit word
    // is the handle of the dialog. An object that is not open gives no data, hence a null window.
    const std::optional<ByteVector> data =
        ObjGetData(object, RegisterClipboardFormat(ObjGetClassName(object)));
    return data ? HWND{ConstBytes(*data).U16(0)} : HWND{};
  }

  WindowedApp app;
  MessageBoxes boxes;
};

// Follows one object through its life: pending while the server's dialog is open, the table's own
// after OK, then opened again and cancelled without loss.
TEST_F(QueryObjects, AreInsertedThroughThePanelAndTakenWhenTheServerAccepts) {
  ASSERT_TRUE(Panel());
  EXPECT_EQ(PanelSize(), (SIZE{56, 30}));
  // A press that leaves the button before it is let go does nothing.
  Press(kSecondButton, {100, 15});
  EXPECT_FALSE(ItemHasData(Item(), DataCode::kQueryDef));

  Press(kSecondButton, kSecondButton);
  // The press stores a blank definition at once, before the server has given anything. Its 161
  // bytes are zero, so byte 118 says table; the first button would leave 0x01 there.
  EXPECT_EQ(Stored(DataCode::kQueryDef), ByteVector(161));
  // Found by its flag, since the table does not yet count the object as its own.
  const ObjHandle object = WndFindWindowObject(Table(), kObjectPending);
  const HWND server = ServerOf(object);
  ASSERT_TRUE(server);
  EXPECT_EQ(GetWindowText(server), "Fennick Table");
  // Until the server has given it, the object is not the table's, and a press brings it back.
  Press(kFirstButton, kFirstButton);
  // The dialog is the same one as before: a press on either button leads back to the pending
  // object and does not start a second.
  EXPECT_TRUE(IsWindow(server));
  EXPECT_EQ(WndGetOleObject(Table()), ObjHandle::kNone);

  SetDlgItemText(server, 104, "part");
  SetDlgItemText(server, 105, "id, name");
  SetDlgItemText(server, 108, "1");
  // One column to a line: name, title and width in inches. "id, No., 0.6" is stored as sqlName
  // "id", title "No." and 600 thousandths.
  SetDlgItemText(server, 109, "id, No., 0.6\r\nname, Name, 1.5\r\n");
  SendMessage(server, WM_COMMAND, IDOK);
  EXPECT_FALSE(IsWindow(server));
  EXPECT_EQ(WndGetOleObject(Table()), object);
  // The table name becomes the FROM text and the column list the SELECT text. The 1 makes the
  // first column the key, which gives the condition "id = :%s".
  EXPECT_EQ(Stored(DataCode::kQueryDef),
            QueryDefinitionBytes(
                {.keys = {1}, .texts = {"SELECT id, name", "FROM part", "", "id = :%s", ""}}));
  EXPECT_EQ(Stored(DataCode::kQueryColumnInfo),
            QueryColumnBytes({{.title = "No.", .sqlName = "id", .thousandths = 600},
                              {.title = "Name", .sqlName = "name", .thousandths = 1500}}));
  // Two stored columns and one more that the table adds for the row's key.
  EXPECT_EQ(ColumnCount(), 3);
  EXPECT_EQ(PanelSize(), (SIZE{30, 30}));
  // Called directly, because the panel has no button left for inserting.
  QryActivateObject(Panel(), QueryButton::kInsertTable);
  EXPECT_EQ(boxes.Take(), std::vector<std::string>{"A Fennick object has already been inserted."});

  // The one button now opens the object again, where the designer left it.
  Press(kFirstButton, kFirstButton);
  ASSERT_TRUE(ServerOf(object));
  EXPECT_EQ(GetDlgItemText(ServerOf(object), 104), "part");
  SendMessage(ServerOf(object), WM_COMMAND, IDCANCEL);
  // Cancelling drops only a pending object; one that the table already holds stays.
  EXPECT_EQ(WndGetOleObject(Table()), object);
  EXPECT_TRUE(boxes.Take().empty());
}

// Cancelling before the first OK deletes the object and brings the two buttons back. The blank
// definition stays in the item, and with it the kind that was chosen.
TEST_F(QueryObjects, AreDroppedWhenTheServerClosesWithoutGivingOne) {
  Press(kFirstButton, kFirstButton);
  const ObjHandle object = WndFindWindowObject(Table(), kObjectPending);
  ASSERT_TRUE(ServerOf(object));
  SendMessage(ServerOf(object), WM_COMMAND, IDCANCEL);
  EXPECT_FALSE(ObjIsObject(object));
  EXPECT_EQ(WndGetOleObject(Table()), ObjHandle::kNone);
  EXPECT_EQ(PanelSize(), (SIZE{56, 30}));
  EXPECT_EQ(Stored(DataCode::kQueryDef)[118], 0x01);  // A query was chosen.
}

TEST_F(QueryObjects, CannotBeOpenedBeforeThereIsOne) {
  QryActivateObject(Panel(), QueryButton::kQuery);
  EXPECT_EQ(boxes.Take(), std::vector<std::string>{"This option is currently disabled."});
}

// Joins the two records, in the same form in which an item stores them, into the native data from
// which a server loads an object.
ByteVector NativeOf(const StoredQuery& query, const std::vector<StoredColumn>& columns) {
  return QsNativeData(QueryDefinitionBytes(query), QueryColumnBytes(columns));
}

// The columns have different types where it matters, so a test can see that a type stays with its
// column.
const StoredColumn kRowId{.title = "ROWID", .sqlName = "ROWID", .sqlType = 1};
const StoredColumn kId{.title = "Id", .sqlName = "id", .sqlType = 1};
const StoredColumn kName{.title = "Name", .sqlName = "name", .sqlType = 5};

// The object is opened in its server, whose dialog answers for it.
ObjHandle OpenObject(std::string_view className, ConstBytes native) {
  const ObjHandle object = ObjCreateEmbeddedObject(WndOleClient(), className, native);
  // Verb 0 starts the server. Data can be copied only from an object that is open, so this has to
  // come first. The caller deletes the object.
  EXPECT_EQ(ObjDoVerb(object, 0), ObjError::kNone);
  return object;
}

// The table adds the row id to its query itself, so the server's own must go from both the SELECT
// text and the column records. If it went from only one, columns and results would no longer
// match.
TEST_F(QueryObjects, CopyTheServersQueryLessTheRowIdThatTheTableAddsItself) {
  const StoredQuery query{.database = "depot",
                          .user = "clerk",
                          .password = "secret",
                          .texts = {"select rowid, id, name", "FROM part", "WHERE id > 1", "", ""}};
  const ObjHandle object = OpenObject(kTableServerClass, NativeOf(query, {kRowId, kId, kName}));
  EXPECT_TRUE(QryCopyObjectData(Item(), object));

  StoredQuery copied = query;
  copied.flags = 0x02;  // The WHERE text.
  // The keyword is put in capitals and "rowid," is overwritten with six spaces. With the space on
  // either side that makes eight, and the text keeps its 22 characters.
  copied.texts = {"SELECT        id, name", "FROM part", "WHERE id > 1", "", ""};
  EXPECT_EQ(Stored(DataCode::kQueryDef), QueryDefinitionBytes(copied));
  EXPECT_EQ(Stored(DataCode::kQueryColumnInfo), QueryColumnBytes({kId, kName}));
  EXPECT_EQ(AttrGetList(Item(), ItemType::kView), choice::kTableView);
  ObjDeleteObject(object);
}

// The kind of object is the table's choice, and a query shows its rows one at a time.
TEST_F(QueryObjects, KeepTheKindThatTheTableHasChosen) {
  // Written before the copy, as if the query button had been pressed. The query handed to the
  // server does not set this flag, so finding it afterwards shows that it came from the item.
  StoredQuery blankQuery{.flags = 0x01, .texts = {""}};
  ASSERT_TRUE(ItemWriteData(Item(), DataCode::kQueryDef, QueryDefinitionBytes(blankQuery)));
  const StoredQuery query{.texts = {"SELECT id", "FROM part", "", "", ""}};
  const ObjHandle object = OpenObject(kTableServerClass, NativeOf(query, {kId}));
  EXPECT_TRUE(QryCopyObjectData(Item(), object));
  EXPECT_EQ(Stored(DataCode::kQueryDef)[118], 0x01);
  // A field view although the object is of the table server's class: the flag in the item decides,
  // not the server.
  EXPECT_EQ(AttrGetList(Item(), ItemType::kView), choice::kFieldView);
  ObjDeleteObject(object);
}

// Once the designer has chosen the view, a query copied again keeps it.
TEST_F(QueryObjects, KeepTheViewThatTheDesignerChose) {
  StoredQuery blankQuery{.flags = 0x01, .texts = {""}};
  ASSERT_TRUE(ItemWriteData(Item(), DataCode::kQueryDef, QueryDefinitionBytes(blankQuery)));
  AttrSetNumber(Item(), ItemType::kView, DataCode::kList, choice::kTableView);
  // Setting the attribute only writes the value; this step makes the change take effect, as the
  // view definition checked next shows.
  AedApplyItemChange(AttrFindCarrier(Item(), ItemType::kView), ItemType::kView);
  EXPECT_EQ(Stored(DataCode::kQueryViewDef), (ByteVector{1, 0}));

  const StoredQuery query{.texts = {"SELECT id", "FROM part", "", "", ""}};
  const ObjHandle object = OpenObject(kQueryServerClass, NativeOf(query, {kId}));
  EXPECT_TRUE(QryCopyObjectData(Item(), object));
  // With the same 0x01 flag the test before this one ended in a field view. Here the designer's
  // stored choice goes first.
  EXPECT_EQ(AttrGetList(Item(), ItemType::kView), choice::kTableView);
  ObjDeleteObject(object);
}

// An object that was never opened has no server to answer, so the copy fails. The old columns are
// emptied even so, and no definition is written.
TEST_F(QueryObjects, CopyNoColumnsFromAServerThatGivesNone) {
  const StoredQuery query{.texts = {"SELECT id", "FROM part", "", "", ""}};
  ASSERT_TRUE(ItemWriteData(Item(), DataCode::kQueryColumnInfo, QueryColumnBytes({kId})));
  const ObjHandle closed =
      ObjCreateEmbeddedObject(WndOleClient(), kTableServerClass, NativeOf(query, {kId}));
  EXPECT_FALSE(QryCopyObjectData(Item(), closed));
  // The data is still there but has no bytes; had it been removed, Stored could not return it.
  EXPECT_TRUE(Stored(DataCode::kQueryColumnInfo).empty());
  EXPECT_FALSE(ItemHasData(Item(), DataCode::kQueryDef));
  ObjDeleteObject(closed);
}

// Opened again, a saved query table has the object that its query came from.
class SavedQueryObjects : public QueryObjects {
 protected:
  // The blocks are passed as a view of a temporary string. It lives until the base constructor has
  // returned, and by then the text has been copied into the outline.
  SavedQueryObjects()
      : QueryObjects(DataBlockText("FENNICKQUERYDEF",
                                   QueryDefinitionBytes(
                                       {.database = "depot",
                                        .password = "secret",
                                        .flags = 0x01,
                                        .texts = {"SELECT id, name", "FROM part", "", "", ""}})) +
                     DataBlockText("FENNICKCOLUMNINFO", QueryColumnBytes({kId, kName}))) {}
};

TEST_F(SavedQueryObjects, HaveTheObjectOfTheirQuery) {
  // No button has been pressed: the object was made from the stored query when the window was
  // created. Flag 0x01 gives it the query server's class.
  const ObjHandle object = WndGetOleObject(Table());
  ASSERT_NE(object, ObjHandle::kNone);
  EXPECT_EQ(ObjGetClassName(object), kQueryServerClass);
  EXPECT_EQ(PanelSize(), (SIZE{30, 30}));
  Press(kFirstButton, kFirstButton);
  const HWND server = ServerOf(object);
  ASSERT_TRUE(server);
  EXPECT_EQ(GetWindowText(server), "Fennick Query");
  EXPECT_EQ(GetDlgItemText(server, 101), "depot");
  EXPECT_TRUE(GetWindowStyle(GetDlgItem(server, 103)) & ES_PASSWORD);  // Never shown.
  EXPECT_EQ(GetDlgItemText(server, 109), "id, Id, 1.00\r\nname, Name, 1.00\r\n");
  SendMessage(server, WM_COMMAND, IDCANCEL);
}

// The server's font and colour dialogs and the columns' pictures give the table its look.
TEST_F(SavedQueryObjects, TakeTheLookThatTheServerGivesThem) {
  const ObjHandle object = WndGetOleObject(Table());
  Press(kFirstButton, kFirstButton);
  const HWND server = ServerOf(object);
  ASSERT_TRUE(server);
  EXPECT_EQ(GetDlgItemText(server, kServerLook), "The table's own font, its own colors");

  // The font dialog holds up SendMessage until it is closed, so its input is queued beforehand:
  // the face, a Tab past the style, then the size and Enter.
  app.desktop.Later([&] {
    app.desktop.Type("liberation mono\t");
    app.desktop.Press("Tab");
    app.desktop.Type("15\n");
  });
  SendMessage(server, WM_COMMAND, kServerFont);
  // Red, green and blue go into three fields, and Enter accepts them.
  app.desktop.Later([&] { app.desktop.Type("0\t0\t128\n"); });
  SendMessage(server, WM_COMMAND, kServerTextColor);
  app.desktop.Later([&] { app.desktop.Type("255\t255\t0\n"); });
  SendMessage(server, WM_COMMAND, kServerWindowColor);
  EXPECT_EQ(GetDlgItemText(server, kServerLook),
            "Liberation Mono 15 pt, text 0,0,128 on 255,255,0");
  // The picture is all that follows the third comma, so it may have commas of its own: "#,##0.00"
  // comes through whole. A line without one leaves the picture empty.
  SetDlgItemText(server, kServerColumns, "id, Id, 0.5, #,##0.00\r\nname, Name, 1\r\n");
  SendMessage(server, WM_COMMAND, IDOK);

  const ByteVector definition = Stored(DataCode::kQueryDef);
  const QueryDefinition stored(definition);
  EXPECT_EQ(stored.font().Sub(18, 16).Text(), "Liberation Mono");
  // 15 points at 96 dots to the inch are 15 * 96 / 72 = 20 pixels. The minus sign marks a
  // character height, as in any Windows font description.
  EXPECT_EQ(stored.font().I16(0), -20);
  EXPECT_EQ(stored.textColor(), RGB(0, 0, 128));
  EXPECT_EQ(stored.windowColor(), RGB(255, 255, 0));
  const std::vector<QueryColumn> columns = QryReadColumnsOf(Item());
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_EQ(columns[0].picture(), "#,##0.00");
  // The dialog's lines do not show a type, so it has to be kept from the column's earlier record.
  EXPECT_EQ(columns[0].sqlType(), kId.sqlType);
  EXPECT_EQ(columns[1].picture(), "");
  // A query shows its one row on the grey of forms, whatever the table's own colours.
  EXPECT_EQ(WndGetColorEntry(Table()), (ColorPair{RGB(0, 0, 128), RGB(255, 255, 0)}));
  EXPECT_EQ(WndGetItemColors(Table()).text, RGB(0, 0, 128));
  EXPECT_EQ(WndGetFontDesc(Table()).face, "Liberation Mono");
  app.desktop.Shot("query-object-look");

  // Opened again, the server shows what it gave.
  Press(kFirstButton, kFirstButton);
  ASSERT_TRUE(ServerOf(object));
  // Widths come back with two decimals, so the 0.5 and 1 typed above read 0.50 and 1.00. A column
  // without a picture ends after its width.
  EXPECT_EQ(GetDlgItemText(ServerOf(object), kServerColumns),
            "id, Id, 0.50, #,##0.00\r\nname, Name, 1.00\r\n");
  EXPECT_EQ(GetDlgItemText(ServerOf(object), kServerLook),
            "Liberation Mono 15 pt, text 0,0,128 on 255,255,0");
  SendMessage(ServerOf(object), WM_COMMAND, IDCANCEL);
}

}  // namespace
}  // namespace parlotte
