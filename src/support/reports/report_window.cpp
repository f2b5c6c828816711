// The report window: it answers the messages about a report's variables, runs and prints it, and
// as the engine window makes templates.
#include "platform/user/attachment.h"
#include "support/reports/report_session.h"

namespace parlotte::reports {
namespace {

// Stands in when a caller gives no positive width, and is the width of every input that
// LayOutDefault places.
constexpr int kDefaultItemWidth = 1500;
// Left free after an item. With the default width, items in a row start at 0, 1750 and 3500.
constexpr int kItemGap = 250;

// Points into the session's own report, not at a copy, so AddInput and the layout functions change
// the report itself. Null while the session has no report.
ReportTemplate* Template(ReportSession& session) {
  return session.report ? &*session.report : nullptr;
}

// 0 answers for a missing report or name. It cannot be mistaken for a variable, since ids count
// from 1.
LResult FindInput(ReportSession& session, LParam lParam) {
  const std::optional<std::string_view> name = lParam.Text();
  return session.report && name ? session.report->FindInput(*name) : 0;
}

LResult FindVariable(ReportSession& session, LParam lParam) {
  const std::optional<std::string_view> name = lParam.Text();
  return session.report && name ? session.report->FindVariable(*name) : 0;
}

// SetVariable and GetVariable index with id - 1 after this lookup, so they rely on it to refuse 0
// and ids past the last variable. It also covers a session without a report.
const ReportVariable* Variable(ReportSession& session, WParam id) {
  return session.report ? session.report->Variable(id) : nullptr;
}

LResult VariableType(ReportSession& session, WParam id) {
  const ReportVariable* variable = Variable(session, id);
  return variable ? variable->type : kVarNone;
}

// The value's type must equal the variable's; nothing is converted, and a mismatch answers 0 with
// the old value kept.
LResult SetVariable(ReportSession& session, WParam id, LParam lParam) {
  const ReportVariable* variable = Variable(session, id);
  const ReportValue* value = lParam.Get<const ReportValue>();
  if (!variable || !value || value->type != variable->type) return 0;
  // The values may be fewer than the variables until one is first set or read. With three
  // variables and id 3, this makes three slots and the next line writes slot 2.
  session.values->resize(session.report->variables.size());
  (*session.values)[id - 1] = *value;
  return 1;
}

LResult GetVariable(ReportSession& session, WParam id, LParam lParam) {
  ReportValue* value = lParam.Get<ReportValue>();
  if (!Variable(session, id) || !value) return 0;
  session.values->resize(session.report->variables.size());
  *value = (*session.values)[id - 1];
  // A slot that the resize has just made holds a default value, so the type comes from the
  // variable and not from the slot.
  value->type = session.report->variables[id - 1].type;
  return 1;
}

// Unlike GetVariable, this does not extend the values, so an id beyond those stored so far answers
// 0. The length is that of the value's text, whatever the variable's type.
LResult VariableLength(ReportSession& session, WParam id) {
  if (!Variable(session, id) || static_cast<size_t>(id) > session.values->size()) return 0;
  return static_cast<uint32_t>((*session.values)[id - 1].text.size());
}

LResult GetInfo(ReportSession& session, LParam lParam) {
  ReportInfo* info = lParam.Get<ReportInfo>();
  if (!info || !session.report) return 0;
  info->variableCount = static_cast<int>(session.report->variables.size());
  info->inputCount = session.report->InputCount();
  info->pageCount = session.PageCount();
  // There are no rows to count before the report has been laid out, so the count is 0 until then.
  info->rowCount = session.laidOut ? static_cast<int>(session.laidOut->rows.size()) : 0;
  return 1;
}

// A message without a procedure clears the callback and still answers 1. A 0 means that the kind
// is unknown.
LResult SetCallback(ReportSession& session, WParam kind, LParam lParam) {
  switch (kind) {
    case kCallbackFetch:
      session.fetch = lParam.Get<const ReportFetchProc>() ? *lParam.Get<const ReportFetchProc>()
                                                          : ReportFetchProc{};
      return 1;
    case kCallbackInput:
      session.input = lParam.Get<const ReportInputProc>() ? *lParam.Get<const ReportInputProc>()
                                                          : ReportInputProc{};
      return 1;
  }
  return 0;
}

// Only a missing text is refused, and then the old one stays. An empty text that is present
// replaces it.
LResult SetText(std::string& text, LParam lParam) {
  const std::optional<std::string_view> value = lParam.Text();
  if (!value) return 0;
  text = *value;
  return 1;
}

// The title is kept in the session even while no viewer exists; a viewer that is open shows the
// new one at once.
LResult SetTitle(ReportSession& session, LParam lParam) {
  if (!SetText(session.title, lParam)) return 0;
  if (session.viewer) SetWindowText(session.viewer, session.title);
  return 1;
}

LResult SetDialogText(ReportSession& session, WParam line, LParam lParam) {
  if (line < 1 || line > 2) return 0;
  return SetText(session.dialogTexts[line - 1], lParam);
}

LResult Open(HWND window, ReportSession& session, LParam lParam) {
  ReportOpenRecord* record = lParam.Get<ReportOpenRecord>();
  if (!record || !RunReportSession(window, session)) return 0;
  record->pageCount = session.PageCount();
  // Reading laidOut without a test relies on RunReportSession leaving a laid-out report behind
  // when it returns true.
  record->rowCount = static_cast<int>(session.laidOut->rows.size());
  return 1;
}

// The 1 says that a record was there and that PrintReport has returned, not that the report was
// printed. PrintToFile answers in the same way.
LResult Print(HWND window, ReportSession& session, LParam lParam) {
  ReportPrintRecord* record = lParam.Get<ReportPrintRecord>();
  if (!record) return 0;
  PrintReport(window, session, *record);
  return 1;
}

LResult PrintToFile(HWND window, ReportSession& session, LParam lParam) {
  ReportFileRecord* record = lParam.Get<ReportFileRecord>();
  if (!record) return 0;
  PrintReportToFile(window, session, *record);
  return 1;
}

// Making templates.

LResult SetPage(ReportSession& session, LParam lParam) {
  const ReportPage* page = lParam.Get<const ReportPage>();
  if (!page) return 0;
  session.newPage = *page;
  return 1;
}

// Replaces any report in the session. The old values must go with it, as they belong to variables
// by index alone and would turn up under the new ones. The page in newPage stays for later
// templates.
LResult NewTemplate(ReportSession& session) {
  session.report = ReportTemplate{};
  session.report->page = session.newPage;
  session.values->clear();
  session.layoutBand = kObjectDetail;
  return 1;
}

// The first place to the right of every item in the band, whatever their order. Items at 0 with
// width 1500 and at 1750 with width 1000 give 1750 and 3000, so the answer is 3000. An empty band
// gives 0.
int NextPosition(const ReportTemplate& report, ReportObject band) {
  int next = 0;
  for (const ReportItem& item : report.items) {
    if (item.band == band) next = std::max(next, item.position + item.width + kItemGap);
  }
  return next;
}

bool IsInputType(ReportVarType type) {
  return type == kVarDateTime || type == kVarNumber || type == kVarString || type == kVarObject;
}

// Adds a variable and the item that shows it, and answers the variable's id, or 0 with nothing
// changed. The name must be new among all variables, not just the inputs, since FindVariable looks
// it up by name.
LResult AddInput(ReportSession& session, LParam lParam) {
  ReportTemplate* report = Template(session);
  const ReportItemRecord* record = lParam.Get<const ReportItemRecord>();
  if (!report || !record || !IsInputType(record->type) || record->name.empty() ||
      record->name.size() > ReportItemRecord::kLongestName || report->FindVariable(record->name) ||
      report->variables.size() >= kRptMostVariables) {
    return 0;
  }
  report->variables.push_back({record->name, record->type, true});
  // Position 0 asks for the next free place in the detail band, so an item cannot be put at 0 on
  // purpose once that band has others. The layout band plays no part here.
  const int position = record->position ? record->position : NextPosition(*report, kObjectDetail);
  const int width = record->width > 0 ? record->width : kDefaultItemWidth;
  // Taken after the push, so the new size is the id: a third variable gets id 3 and lies at index
  // 2.
  const int id = static_cast<int>(report->variables.size());
  report->items.push_back({kObjectDetail, id, position, width, record->alignment, record->name});
  session.values->resize(report->variables.size());
  return id;
}

const ReportItem* ItemOf(const ReportTemplate& report, int variable) {
  for (const ReportItem& item : report.items) {
    if (item.variable == variable) return &item;
  }
  return nullptr;
}

// If no item shows the variable, the record's position, width and alignment stay as the caller had
// them.
LResult GetInput(ReportSession& session, WParam id, LParam lParam) {
  const ReportVariable* variable = Variable(session, id);
  ReportItemRecord* record = lParam.Get<ReportItemRecord>();
  if (!variable || !record) return 0;
  record->name = variable->name;
  record->type = variable->type;
  if (const ReportItem* item = ItemOf(*session.report, id)) {
    record->position = item->position;
    record->width = item->width;
    record->alignment = item->alignment;
  }
  return variable->type;
}

LResult EnumObjects(ReportSession& session, LParam lParam) {
  const ReportEnumProc* procedure = lParam.Get<const ReportEnumProc>();
  if (!session.report || !procedure || !*procedure) return 0;
  for (ReportObject band : {kObjectPageHeader, kObjectDetail, kObjectPageFooter}) {
    // The procedure ends the walk by returning false; the message still answers 1.
    if (!(*procedure)(band)) break;
  }
  return 1;
}

// Takes effect at the next LayOutDefault or LayOutTable; items already placed do not move.
LResult SetLayoutBand(ReportSession& session, WParam band) {
  if (band != kObjectPageHeader && band != kObjectDetail && band != kObjectPageFooter) return 0;
  session.layoutBand = ReportObject{band};
  return 1;
}

// The inputs side by side in the layout band, each titled by its name.
LResult LayOutDefault(ReportSession& session) {
  ReportTemplate* report = Template(session);
  if (!report) return 0;
  int position = 0;
  for (ReportItem& item : report->items) {
    // Items without a variable, and those whose variable is not an input, keep their place. The
    // lookup is used without a null test, so an item's variable id must exist in the report.
    if (!item.variable || !report->Variable(item.variable)->isInput) continue;
    item.band = session.layoutBand;
    item.position = position;
    item.width = kDefaultItemWidth;
    item.title = report->Variable(item.variable)->name;
    position += item.width + kItemGap;
  }
  return 1;
}

// Deals the block's columns out, in order, to the items that have a variable, inputs or not. Items
// left over when the columns run out stay as they were, and surplus columns are ignored.
LResult LayOutTable(ReportSession& session, LParam lParam) {
  ReportTemplate* report = Template(session);
  const ReportTableBlock* block = lParam.Get<const ReportTableBlock>();
  if (!report || !block) return 0;
  report->title = block->title.substr(0, kRptLongestTitle);
  report->flags = block->flags;
  size_t column = 0;
  for (ReportItem& item : report->items) {
    if (!item.variable || column >= block->columns.size()) continue;
    const ReportTableBlock::Column& source = block->columns[column++];
    item.band = session.layoutBand;
    item.position = std::clamp(source.position, 0, 0x7FFF);
    // The position is limited first, so that the right edge cannot pass 0x7FFF: position 32000
    // with width 1500 leaves a width of 767.
    item.width = std::clamp(source.width, 0, 0x7FFF - item.position);
    // An alignment beyond the last known one falls back to the left.
    item.alignment = source.alignment <= kAlignRight ? source.alignment : kAlignLeft;
    item.title = source.title.substr(0, ReportTableBlock::kLongestTitle);
  }
  return 1;
}

LResult Save(ReportSession& session, LParam lParam) {
  const std::optional<std::string_view> path = lParam.Text();
  if (!session.report || !path || path->empty()) return 0;
  return SaveReportTemplate(*path, *session.report) ? 1 : 0;
}

LResult GetTableFlags(ReportSession& session) {
  return session.report ? session.report->flags : ReportTemplate::kDefaultFlags;
}

// Answers the messages that make a template. It is the last stop, so a message that neither switch
// knows gets 0.
LResult RouteTemplateMessage(ReportSession& session, Message message, WParam wParam,
                             LParam lParam) {
  switch (message) {
    case kRptSetPage: return SetPage(session, lParam);
    case kRptNewTemplate: return NewTemplate(session);
    case kRptAddInput: return AddInput(session, lParam);
    case kRptGetInput: return GetInput(session, wParam, lParam);
    case kRptEnumObjects: return EnumObjects(session, lParam);
    case kRptSetLayoutBand: return SetLayoutBand(session, wParam);
    case kRptGetTableFlags: return GetTableFlags(session);
    case kRptLayOutDefault: return LayOutDefault(session);
    case kRptLayOutTable: return LayOutTable(session, lParam);
    case kRptSave: return Save(session, lParam);
  }
  return 0;
}

}  // namespace

// The entry point for a report window's messages. Those about a running report are answered here,
// and the rest fall through to RouteTemplateMessage, so one session serves both uses.
LResult RouteReportMessage(HWND window, ReportSession& session, Message message, WParam wParam,
                           LParam lParam) {
  switch (message) {
    case kRptGetInfo: return GetInfo(session, lParam);
    case kRptCommand:
      return RunReportCommand(window, session, ReportCommand{wParam}, lParam.number());
    case kRptOpen: return Open(window, session, lParam);
    case kRptSetCallback: return SetCallback(session, wParam, lParam);
    case kRptPrint: return Print(window, session, lParam);
    case kRptPrintToFile: return PrintToFile(window, session, lParam);
    case kRptFindInput: return FindInput(session, lParam);
    case kRptInputAt: return session.report ? session.report->InputAt(wParam) : 0;
    case kRptSetStatusText: return SetText(session.dialogTexts[2], lParam);
    case kRptSetTitle: return SetTitle(session, lParam);
    case kRptSetDialogText: return SetDialogText(session, wParam, lParam);
    case kRptFindVariable: return FindVariable(session, lParam);
    case kRptGetVariableType: return VariableType(session, wParam);
    case kRptSetVariable: return SetVariable(session, wParam, lParam);
    case kRptGetVariableLength: return VariableLength(session, wParam);
    case kRptGetVariable: return GetVariable(session, wParam, lParam);
  }
  return RouteTemplateMessage(session, message, wParam, lParam);
}

ReportSession* FindReportSession(HWND window) { return WindowAttachment<ReportSession>(window); }

}  // namespace parlotte::reports
