/*
 * Turns a report template into the bytes of its file and back. The writer puts down a mark, a
 * version, the page, the flags, the counts, the title, the variables and the items, then a
 * checksum of it all; the reader tests the checksum first and then takes the fields in that same
 * order. A field added on one side must therefore be added at the same place on the other. The
 * writer cuts long texts but tests no ranges, while the reader refuses whatever is out of range,
 * so a template can be written that will not load.
 */
#include "support/reports/report_template.h"

#include <algorithm>

#include "base/crc32.h"
#include "platform/kernel/files.h"

namespace parlotte::reports {
namespace {

constexpr std::string_view kMagic = "VRPT";
constexpr uint16_t kVersion = 1;
constexpr int kSmallestPage = 1000;  // An inch.
constexpr int kLargestLength = 0x7FFF;
constexpr int kLeastPrintedLength = 500;  // What the margins must leave of the page.
constexpr uint8_t kInputFlag = 0x01;
constexpr size_t kCrcSize = 4;

bool IsVariableType(unsigned type) {
  return type == kVarDateTime || type == kVarNumber || type == kVarString || type == kVarObject;
}

bool IsBand(unsigned band) {
  return band == kObjectPageHeader || band == kObjectPageFooter || band == kObjectDetail;
}

// The length goes in one byte, so `longest` may not exceed 255. A longer text is cut without
// notice, where ReadShortText treats a length over the limit as damage.
void AppendShortText(ByteVector& out, std::string_view text, size_t longest) {
  text = text.substr(0, longest);
  out.push_back(static_cast<uint8_t>(text.size()));
  AppendBytes(out, AsBytes(text));
}

std::string ReadShortText(ByteReader& in, size_t longest) {
  const size_t length = in.U8();
  if (length > longest) ThrowDamagedData();
  return std::string(in.Take(length).Chars());
}

void AppendPage(ByteVector& out, const ReportPage& page) {
  for (int length : {page.width, page.height, page.leftMargin, page.rightMargin, page.topMargin,
                     page.bottomMargin}) {
    AppendU16(out, static_cast<uint16_t>(length));
  }
}

// The pointers stand in the order in which AppendPage writes the lengths; changing one list alone
// would swap margins without any error.
ReportPage ReadPage(ByteReader& in) {
  ReportPage page;
  for (int* length : {&page.width, &page.height, &page.leftMargin, &page.rightMargin,
                      &page.topMargin, &page.bottomMargin}) {
    *length = in.U16();
    if (*length > kLargestLength) ThrowDamagedData();
  }
  // With a width of 8500, margins of 4000 and 4000 just pass, as 8000 + 500 is 8500; one more on
  // either side is refused.
  const bool fits = page.width >= kSmallestPage && page.height >= kSmallestPage &&
                    page.leftMargin + page.rightMargin + kLeastPrintedLength <= page.width &&
                    page.topMargin + page.bottomMargin + kLeastPrintedLength <= page.height;
  if (!fits) ThrowDamagedData();
  return page;
}

ReportVariable ReadVariable(ByteReader& in) {
  ReportVariable variable;
  const uint8_t type = in.U8();
  const uint8_t flags = in.U8();
  // A flag bit other than kInputFlag counts as damage, so a new flag needs a change here before
  // such files load.
  if (!IsVariableType(type) || (flags & ~kInputFlag)) ThrowDamagedData();
  variable.type = ReportVarType{type};
  variable.isInput = flags & kInputFlag;
  variable.name = ReadShortText(in, ReportItemRecord::kLongestName);
  if (variable.name.empty()) ThrowDamagedData();
  return variable;
}

ReportItem ReadItem(ByteReader& in, size_t variableCount) {
  ReportItem item;
  const uint8_t band = in.U8();
  item.variable = in.U16();
  item.position = in.U16();
  item.width = in.U16();
  const uint8_t alignment = in.U8();
  // Variable 0 passes, for an item that shows none, and so does `variableCount` itself, since ids
  // count from 1. A position of 30000 takes a width of up to 2767, which ends at 32767.
  const bool valid = IsBand(band) && static_cast<size_t>(item.variable) <= variableCount &&
                     item.position + item.width <= kLargestLength && alignment <= kAlignRight;
  if (!valid) ThrowDamagedData();
  item.band = ReportObject{band};
  item.alignment = ReportAlignment{alignment};
  item.title = ReadShortText(in, ReportTableBlock::kLongestTitle);
  return item;
}

ReportTemplate ReadBody(ByteReader& in) {
  if (in.Take(kMagic.size()).Chars() != kMagic || in.U16() != kVersion) ThrowDamagedData();
  ReportTemplate report;
  report.page = ReadPage(in);
  report.flags = in.U16();
  const size_t variableCount = in.U16();
  const size_t itemCount = in.U16();
  // The counts are tested before the loops, so a wrong count cannot make them gather more than the
  // limits allow.
  if (variableCount > kRptMostVariables || itemCount > kRptMostItems) ThrowDamagedData();
  report.title = ReadShortText(in, kRptLongestTitle);
  for (size_t i = 0; i < variableCount; ++i) report.variables.push_back(ReadVariable(in));
  for (size_t i = 0; i < itemCount; ++i) report.items.push_back(ReadItem(in, variableCount));
  // Bytes left after the last item mean that the counts and the contents disagree.
  if (!in.atEnd()) ThrowDamagedData();
  return report;
}

}  // namespace

// Names must match exactly. Of two variables with one name, the first is found.
int ReportTemplate::FindVariable(std::string_view name) const {
  for (size_t i = 0; i < variables.size(); ++i) {
    if (variables[i].name == name) return static_cast<int>(i + 1);
  }
  return 0;
}

int ReportTemplate::FindInput(std::string_view name) const {
  const int id = FindVariable(name);
  return id && variables[id - 1].isInput ? id : 0;
}

// `index` counts only the inputs, from 0, and falls only when an input is passed. If variables 2
// and 3 are the inputs, InputAt(1) passes 2, reaches 0 at 3 and returns 3.
int ReportTemplate::InputAt(size_t index) const {
  for (size_t i = 0; i < variables.size(); ++i) {
    if (variables[i].isInput && index-- == 0) return static_cast<int>(i + 1);
  }
  return 0;
}

int ReportTemplate::InputCount() const {
  return static_cast<int>(std::count_if(variables.begin(), variables.end(),
                                        [](const ReportVariable& v) { return v.isInput; }));
}

const ReportVariable* ReportTemplate::Variable(int id) const {
  if (id < 1 || static_cast<size_t>(id) > variables.size()) return nullptr;
  return &variables[id - 1];
}

ByteVector WriteReportTemplate(const ReportTemplate& report) {
  ByteVector out;
  AppendBytes(out, AsBytes(kMagic));
  AppendU16(out, kVersion);
  AppendPage(out, report.page);
  AppendU16(out, report.flags);
  AppendU16(out, static_cast<uint16_t>(report.variables.size()));
  AppendU16(out, static_cast<uint16_t>(report.items.size()));
  AppendShortText(out, report.title, kRptLongestTitle);
  for (const ReportVariable& variable : report.variables) {
    out.push_back(variable.type);
    out.push_back(variable.isInput ? kInputFlag : 0);
    AppendShortText(out, variable.name, ReportItemRecord::kLongestName);
  }
  for (const ReportItem& item : report.items) {
    out.push_back(item.band);
    AppendU16(out, static_cast<uint16_t>(item.variable));
    AppendU16(out, static_cast<uint16_t>(item.position));
    AppendU16(out, static_cast<uint16_t>(item.width));
    out.push_back(item.alignment);
    AppendShortText(out, item.title, ReportTableBlock::kLongestTitle);
  }
  // The checksum covers everything before it, so it has to be appended last.
  AppendU32(out, ~Crc32Update(out));
  return out;
}

std::optional<ReportTemplate> ReadReportTemplate(ConstBytes bytes) {
  // Without this test the subtraction below would wrap round for fewer than four bytes.
  if (bytes.size() < kCrcSize) return std::nullopt;
  const ConstBytes body = bytes.First(bytes.size() - kCrcSize);
  if (~Crc32Update(body) != bytes.U32(body.size())) return std::nullopt;
  try {
    ByteReader in(body);
    return ReadBody(in);
  } catch (const DamagedData&) {
    return std::nullopt;
  }
}

bool SaveReportTemplate(std::string_view path, const ReportTemplate& report) {
  return ReplaceFile(path, WriteReportTemplate(report));
}

// A file that cannot be read and one that is damaged give the same empty result.
std::optional<ReportTemplate> LoadReportTemplate(std::string_view path) {
  const std::optional<ByteVector> bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  return ReadReportTemplate(*bytes);
}

}  // namespace parlotte::reports
