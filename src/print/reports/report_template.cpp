// Making a report template from a list of inputs, laid out side by side or as a table's columns.
#include "base/scope.h"
#include "language/interpreter/context.h"
#include "outline/navigation.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"
#include "print/reports/report_slots.h"
#include "print/reports/reports.h"
#include "print/reports/table_inputs.h"
#include "support/reports/report_protocol.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// Another band that holds detail lines, as a grouped report has.
constexpr uint16_t kObjectGroupDetail = 64;
// Between the columns of a table layout, and before the first.
constexpr int kColumnGap = 250;
// Thousandths of an inch to a pixel of a column's width.
constexpr int kWidthScale = 10;
constexpr uint16_t kTableLayoutFlags =
    kTableColumnTitles | kTablePageNumbers | kTableRuleUnderTitles;

// Value classes outside these three come out as kVarNone, which AddInput turns into a type error.
ReportVarType EngineType(ValueClass valueClass) {
  switch (valueClass) {
    case ValueClass::kNumber: return kVarNumber;
    case ValueClass::kString: return kVarString;
    case ValueClass::kDateTime: return kVarDateTime;
    default: return kVarNone;
  }
}

ReportAlignment AlignmentOf(ReportVarType type) {
  return type == kVarNumber ? kAlignRight : kAlignLeft;
}

// Names are looked up from the table's first child item when there is a table, else from the
// statement now being executed.
HITEM NameContext(HWND table) {
  if (!table) return ExecCurrentContext().statement;
  return ItemFirstChild(WndGetItem(table));
}

// What the steps of Build share. The engine window is kept here, outside Build, so that
// RptCreateTemplate can destroy it wherever Build returns. `block.start` is the running left
// position of the next column.
struct TemplateWork {
  HWND engine{};
  std::vector<ReportColumn> columns;
  ReportTableBlock block;
  int added = 0;
};

// Adds one input; false after setting the error of a type that a report cannot show.
bool AddInput(TemplateWork& work, const ReportInput& input, const std::string& name, size_t n,
              RptErrorVariable& error) {
  const ReportVarType type = EngineType(input.valueClass());
  if (type == kVarNone) {
    error.Set(RptError::kType, static_cast<int>(n + 1), RptInputClassName(input.valueClass()),
              RptVariableTypeName(kVarNone));
    return false;
  }
  ReportItemRecord item{.name = name.substr(0, ReportItemRecord::kLongestName), .type = type};
  // Inputs pair with columns by index. Without a table there are no columns, so the item keeps its
  // default position and width.
  if (n < work.columns.size()) {
    const ReportColumn& column = work.columns[n];
    // With widths 80 and 50, the first column starts at 250 and is 800 wide; the second starts at
    // 250 + 800 + 250 = 1300 and is 500 wide.
    item.position = work.block.start;
    item.width = kWidthScale * column.width;
    item.alignment = AlignmentOf(type);
    work.block.columns.push_back({item.position, item.width, item.alignment,
                                  column.title.substr(0, ReportTableBlock::kLongestTitle)});
    work.block.start += item.width + kColumnGap;
  }
  // An input counts as added only if the engine gives it a positive number and can then return it
  // by that number. A refusal is not reported here: Build notices it when it compares the totals.
  const int variable = SendMessage(work.engine, kRptAddInput, 0, &item).number();
  ReportItemRecord added;
  if (variable > 0 && SendMessage(work.engine, kRptGetInput, static_cast<WParam>(variable), &added))
    ++work.added;
  return true;
}

// The callback answers false as soon as it has a detail band. If the template has none, no message
// is sent and the engine's own choice of band stands.
void LayOutBand(HWND engine) {
  std::optional<ReportObject> band;
  const ReportEnumProc find = [&](ReportObject object) {
    if (object == kObjectDetail || object == kObjectGroupDetail) band = object;
    return !band;
  };
  SendMessage(engine, kRptEnumObjects, 0, &find);
  if (band) SendMessage(engine, kRptSetLayoutBand, *band);
}

void StartTableBlock(TemplateWork& work, HWND table) {
  work.columns = RptVisibleColumns(table);
  work.block.title = GetWindowText(table);
  work.block.start = kColumnGap;
  work.block.flags =
      static_cast<uint16_t>(SendMessage(work.engine, kRptGetTableFlags).low() | kTableLayoutFlags);
}

int Build(TemplateWork& work, const TemplateRequest& request, RptErrorVariable& error) {
  ReportInputs inputs = RptParseInputNames(request.inputNames, NameContext(request.table));
  // A failure with number 0 cannot be pinned on one input, so it is reported as a wrong count;
  // otherwise the error carries the input's number and name.
  if (!inputs.ok && inputs.failedNumber == 0) return error.Set(RptError::kCount);
  if (!inputs.ok) {
    return error.Set(RptError::kBind, static_cast<int>(inputs.failedNumber), inputs.failedName);
  }
  // A list that cannot be split becomes an empty one, which the count check then rejects if there
  // are inputs.
  const std::vector<std::string> names =
      RptSplitInputNames(request.inputItems).value_or(std::vector<std::string>{});
  // This equality is what keeps `names[n]` in range in the loop below.
  if (names.size() != inputs.inputs.size()) return error.Set(RptError::kCount);

  work.engine = CreateWindow(
      {.className = kReportEngineClass, .text = kReportEngineName, .style = WS_OVERLAPPED});
  if (!work.engine) return error.Set(RptError::kRptWindow);
  const ReportPage page;
  SendMessage(work.engine, kRptSetPage, 0, &page);
  SendMessage(work.engine, kRptNewTemplate);
  const bool isTable = request.table != HWND{};
  if (isTable) StartTableBlock(work, request.table);

  for (size_t n = 0; n < inputs.inputs.size(); ++n) {
    // AddInput has already set the error, so it must not be overwritten here.
    if (!AddInput(work, inputs.inputs[n], names[n], n, error)) return 0;
  }
  if (work.added != static_cast<int>(inputs.inputs.size())) return error.Set(RptError::kCount);
  if (request.layOutBand) LayOutBand(work.engine);
  if (isTable) {
    SendMessage(work.engine, kRptLayOutTable, 0, &work.block);
  } else {
    SendMessage(work.engine, kRptLayOutDefault);
  }
  return SendMessage(work.engine, kRptSave, 0, request.path) ? 1 : 0;
}

}  // namespace

bool RptCreateTemplate(const TemplateRequest& request, RptErrorVariable& error) {
  RptLoadEngine();
  // The instance is never filled in. Holding it makes the template count against the limit on open
  // reports while it is being made, and its empty host means that releasing it restores no window
  // procedure.
  ReportInstance* slot = RptTakeSlot();
  if (!slot) return error.Set(RptError::kMaxRpts);
  error.Set(RptError::kNone);
  TemplateWork work;
  // Runs after Build has finished, saving included, on success and failure alike. The engine
  // handle is still null if Build failed before creating the window, hence the IsWindow test.
  const ScopeExit release([&] {
    if (IsWindow(work.engine)) DestroyWindow(work.engine);
    RptReleaseSlot(slot);
  });
  return Build(work, request, error) != 0;
}

}  // namespace parlotte
