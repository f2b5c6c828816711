// Any bytes, as they come and with their check appended, are refused or read; what is read writes
// and reads back alike.
#include <cstdlib>

#include "base/bytes.h"
#include "base/crc32.h"
#include "support/reports/report_template.h"

using namespace parlotte;
using namespace parlotte::reports;

namespace {

bool Alike(const ReportTemplate& a, const ReportTemplate& b) {
  return WriteReportTemplate(a) == WriteReportTemplate(b) && a.title == b.title &&
         a.variables.size() == b.variables.size() && a.items.size() == b.items.size() &&
         a.InputCount() == b.InputCount();
}

void ReadAndWriteBack(ConstBytes bytes) {
  const std::optional<ReportTemplate> read = ReadReportTemplate(bytes);
  if (!read) return;
  const ByteVector written = WriteReportTemplate(*read);
  if (!SameBytes(written, bytes)) std::abort();
  const std::optional<ReportTemplate> again = ReadReportTemplate(written);
  if (!again || !Alike(*read, *again)) std::abort();
  for (size_t i = 0; i < read->variables.size(); ++i) {
    const int id = read->FindVariable(read->variables[i].name);
    if (!read->Variable(id)) std::abort();
  }
  for (int i = 0; i < read->InputCount(); ++i) {
    if (!read->Variable(read->InputAt(size_t(i)))) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ConstBytes input(data, size);
  ReadAndWriteBack(input);
  // Most bytes fail the check; with it appended, the fuzzer reaches the body.
  ByteVector checked = input.ToVector();
  AppendU32(checked, ~Crc32Update(input));
  ReadAndWriteBack(checked);
  return 0;
}
