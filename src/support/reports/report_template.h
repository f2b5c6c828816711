// A report template: its page, title, variables and the items of its bands, and the file that holds
// them (docs/report-format.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "support/reports/report_protocol.h"

namespace parlotte::reports {

inline constexpr size_t kRptMostVariables = 500;
inline constexpr size_t kRptMostItems = 1500;
inline constexpr size_t kRptLongestTitle = 128;

// Values of input variables come from the input callback; the others are set by the program.
struct ReportVariable {
  std::string name;
  ReportVarType type = kVarNone;
  bool isInput = false;
};

// A piece of a band: a variable's value (variable 0: none) under a column title.
struct ReportItem {
  ReportObject band = kObjectDetail;
  int variable = 0;
  int position = 0;
  int width = 0;
  ReportAlignment alignment = kAlignLeft;
  std::string title;
};

struct ReportTemplate {
  static constexpr uint16_t kDefaultFlags =
      kTableTitleOnEveryPage | kTableColumnTitles | kTablePageNumbers;

  ReportPage page;
  std::string title;
  uint16_t flags = kDefaultFlags;  // ReportTableFlag bits.
  std::vector<ReportVariable> variables;
  std::vector<ReportItem> items;

  // Ids count from 1; 0 is none.
  int FindVariable(std::string_view name) const;
  int FindInput(std::string_view name) const;
  int InputAt(size_t index) const;
  int InputCount() const;
  const ReportVariable* Variable(int id) const;
};

ByteVector WriteReportTemplate(const ReportTemplate& report);
// Nothing for bytes that are not a whole, undamaged template.
std::optional<ReportTemplate> ReadReportTemplate(ConstBytes bytes);

bool SaveReportTemplate(std::string_view path, const ReportTemplate& report);
std::optional<ReportTemplate> LoadReportTemplate(std::string_view path);

}  // namespace parlotte::reports
