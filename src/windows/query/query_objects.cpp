/*
 * Keeps a query table's embedded object and the stored data of its item in step. QryRestoreObject
 * builds an object from the item's definition and column settings; QryCopyObjectData goes the
 * other way, asking the object's server window for both and writing them to the item. The object's
 * handle lives in the table's window data, and WndSetOleObject replaces it there.
 * QryActivateObject weighs that object against a pending one to choose between opening, inserting
 * and refusing.
 */
#include "windows/query/query_objects.h"

#include <utility>

#include "base/text.h"
#include "outline/attributes.h"
#include "outline/item_data.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "outline/query_definition.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/clipboard.h"
#include "platform/user/user.h"
#include "resources/choice_list.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "support/objects/query_server.h"
#include "windows/create/appliers.h"
#include "windows/hooks.h"
#include "windows/identity.h"
#include "windows/layer_state.h"
#include "windows/pictures/ole_objects.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

using enum QueryButton;

// The database's own key of a row, which the table adds by itself.
constexpr std::string_view kSelectRowId = "SELECT ROWID,";
// The length of "SELECT ", so the offset at which ROWID starts in the select list.
constexpr size_t kRowIdAt = 7;
constexpr std::string_view kRowId = "ROWID,";

// The object's data, in the clipboard format named after its class, starts with the server's
// window handle as a 16-bit number. Missing or shorter data gives a null window.
HWND ServerWindow(ObjHandle object) {
  const std::optional<ByteVector> data =
      ObjGetData(object, RegisterClipboardFormat(ObjGetClassName(object)));
  if (!data || data->size() < sizeof(uint16_t)) return {};
  return HWND{ConstBytes(*data).U16(0)};
}

std::optional<ByteVector> ServerBlock(HWND server, std::string_view format) {
  // The block belongs to the caller once the server has answered, so it is copied and then freed,
  // even when it can't be locked.
  const HGLOBAL block{SendMessage(server, QSM_GETBLOCK, RegisterClipboardFormat(format)).low()};
  if (!block) return std::nullopt;
  std::optional<ByteVector> bytes;
  if (const LockedBlock locked(block); locked) bytes = locked.bytes().ToVector();
  GlobalFree(block);
  return bytes;
}

bool SelectsRowId(ConstBytes definition) {
  return StartsWithIgnoringCase(QueryDefinition(definition).text(QueryText::kSelectList),
                                kSelectRowId);
}

// Spaces keep the text's length, so whatever follows stays at its offset: "SELECT ROWID,NAME"
// becomes SELECT, seven spaces and NAME. Call it only after SelectsRowId has found the prefix.
void BlankRowId(ByteVector& definition) {
  for (size_t n = 0; n < kRowId.size(); ++n)
    definition.at(QueryDefinition::kTexts + kRowIdAt + n) = ' ';
}

// A query shows its rows one at a time, and a table in rows, unless the designer has chosen the
// view, which the editor then marks in the item.
void ApplyView(HITEM item, bool isQuery) {
  const std::optional<ConstBytes> view = ItemFindData(item, DataCode::kQueryViewDef);
  // A view entry that is missing, too short or zero counts as no choice.
  if (view && view->size() >= sizeof(uint16_t) && view->U16(0) != 0) return;
  AttrSetNumber(item, ItemType::kView, DataCode::kList,
                isQuery ? choice::kFieldView : choice::kTableView);
}

// The server's definition, with the kind that the item has chosen.
bool WriteDefinition(HITEM item, ConstBytes definition) {
  const QueryDefinition server(definition);
  const std::optional<QueryDefinition> current = QryReadDefinition(item);
  // The item's kind wins over the server's, which decides only while the item has no definition.
  // The other flag is worked out afresh from whether there is a where text.
  const bool isQuery = current ? current->isQuery() : server.isQuery();
  const ByteVector written = server.WithFlags(isQuery, !server.text(QueryText::kWhere).empty());
  if (!ItemWriteData(item, DataCode::kQueryDef, written)) return false;
  ApplyView(item, isQuery);
  return true;
}

}  // namespace

void WndSetOleObject(HWND window, ObjHandle object) {
  WindowData* data = WndFindData(window);
  if (!data) return;
  // The new handle is stored before the earlier object is deleted, so the window data never names
  // a deleted object. Setting the same object again ties it once more and deletes nothing.
  const ObjHandle earlier{std::exchange(data->queryObject, Raw(object))};
  if (object != ObjHandle::kNone) WndTieObjectToWindow(object, window);
  if (earlier != object && earlier != ObjHandle::kNone) ObjDeleteObject(earlier);
}

ObjHandle WndGetOleObject(HWND window) { return ObjHandle{WndData(window).queryObject}; }

// A definition without a select list is the blank one of a table whose object has not come yet.
void QryRestoreObject(HWND table) {
  if (WndIsLive(table) || WndGetOleObject(table) != ObjHandle::kNone ||
      WndOleClient() == ObjClient::kNone)
    return;
  const HITEM item = WndGetItem(table);
  // A damaged definition leaves the table without an object instead of stopping the caller.
  try {
    const std::optional<QueryDefinition> definition = QryReadDefinition(item);
    if (!definition || definition->text(QueryText::kSelectList).empty()) return;
    const std::optional<ConstBytes> columns = ItemFindData(item, DataCode::kQueryColumnInfo);
    const ByteVector native =
        QsNativeData(*ItemFindData(item, DataCode::kQueryDef), columns.value_or(ConstBytes{}));
    const std::string_view className =
        definition->isQuery() ? kQueryServerClass : kTableServerClass;
    WndSetOleObject(table, ObjCreateEmbeddedObject(WndOleClient(), className, native));
  } catch (const DamagedData&) {
  }
}

bool QryCopyObjectData(HITEM item, ObjHandle object) {
  const HWND server = ServerWindow(object);
  std::optional<ByteVector> columns =
      server ? ServerBlock(server, kColumnSettingsFormat) : std::nullopt;
  std::optional<ByteVector> definition =
      server ? ServerBlock(server, kQueryDefFormat) : std::nullopt;
  try {
    // The row id must go from both blocks: the first column setting belongs to it, and if it
    // stayed, each later setting would apply to the wrong column.
    if (definition && SelectsRowId(*definition)) {
      BlankRowId(*definition);
      if (columns && !QryReadColumns(*columns).empty()) columns = QryWithoutColumn(*columns, 0);
    }
    // Missing column settings are written as an empty entry, which replaces older ones.
    if (!ItemWriteData(item, DataCode::kQueryColumnInfo, columns.value_or(ByteVector{})))
      return false;
    // The definition is written before the columns are tested, so a server that gives only a
    // definition still updates the item, though the result is false.
    return definition && WriteDefinition(item, *definition) && columns;
  } catch (const DamagedData&) {
    return false;
  }
}

// Without a copy the item stays as it is, and only the panel and the table are renewed.
void QryUpdateFromObject(HWND table, bool copy) {
  WndRefreshQueryPanel(table);
  const HITEM item = WndGetItem(table);
  if (copy) {
    QryCopyObjectData(item, WndGetOleObject(table));
    AppMarkModified(item);
  }
  WndReapplyTemplate(table);
}

void QryActivateObject(HWND panel, QueryButton button) {
  const HWND table = GetParent(panel);
  const DesignHooks& design = WndHooks().design;
  // An edit that can't be committed stops the button before anything is opened or inserted.
  if (!design.commitPendingEdit()) return;
  const ObjHandle placed = WndGetOleObject(table);
  const ObjHandle pending = WndFindWindowObject(table, kObjectPending);
  const bool opens = button == kQuery || button == kTable;
  if (opens && placed != ObjHandle::kNone) return design.openObject(table);
  // A pending object that is already active is brought up by its primary verb, whichever button
  // was pressed.
  if (pending != ObjHandle::kNone && ObjIsActive(pending)) {
    ObjDoVerb(pending, 0);
    return;
  }
  // A table takes one object, so an insert button with one placed or pending ends in this message.
  if (placed != ObjHandle::kNone || pending != ObjHandle::kNone) {
    MessageBoxId(StringId::kQueryObjectInserted, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (opens) {
    MessageBoxId(StringId::kOptionDisabled, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  design.insertObject(table, button == kInsertQuery ? kQueryServerClass : kTableServerClass);
  WndRefreshQueryPanel(table);
}

}  // namespace parlotte
