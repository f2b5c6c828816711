/*
 * Converts application values into the form the report engine reads. The type already set in the
 * ReportValue picks the conversion, so a caller must set it before RptToReportValue runs. Objects
 * take a detour through RptObjectBytes, which can fail.
 */
#include "print/reports/report_values.h"

#include "support/objects/object_manager.h"
#include "windows/pictures/ole_objects.h"

namespace parlotte {
namespace {

// A compressed string or a picture ends in a byte of data, where other strings have their zero.
std::string_view DataOf(const StringRef& string) {
  const std::string_view bytes = string.bytes().Chars();
  return bytes.ends_with('\0') ? string.contents() : bytes;
}

}  // namespace

std::optional<std::string> RptObjectBytes(std::string_view data) {
  // The object exists only for this call: creating it tests the data, and its bytes are copied out
  // before it is deleted.
  const ObjHandle object = ObjCreateObject(WndOleClient(), AsBytes(data));
  if (object == ObjHandle::kNone) return std::nullopt;
  const ByteVector bytes = ObjGetObjectBytes(object);
  ObjDeleteObject(object);
  return std::string(bytes.begin(), bytes.end());
}

bool RptToReportValue(const Value& value, ReportValue& out) {
  switch (out.type) {
    // Dates and times travel as numbers, in the same field.
    case kVarDateTime:
    case kVarNumber: out.number = value.number(); return true;
    case kVarString: out.text = value.string().text(); return true;
    case kVarObject: {
      std::optional<std::string> bytes = RptObjectBytes(DataOf(value.string()));
      if (!bytes) return false;
      out.text = std::move(*bytes);
      return true;
    }
    case kVarNone: break;
  }
  return false;
}

void RptClearReportValue(ReportValue& value) {
  // The type is left as it was, so the value is still marked for the same conversion.
  value.number = NumberValue();
  value.text.clear();
}

}  // namespace parlotte
