/*
 * Answers a question about an item window by filling in the sender's InquiryRecord, and returns
 * whether there was an answer to give.
 */
#include "windows/inquiry.h"

#include "windows/identity.h"

namespace parlotte {
namespace {

bool TellName(HWND window, InquiryRecord& record) {
  // One byte is kept for the zero, so a capacity of 10 holds nine characters; a capacity of 0
  // would turn the subtraction below into a huge count.
  if (!record.text || record.capacity == 0) return false;
  record.length = WndGetItemNameText(window).copy(record.text, record.capacity - 1);
  record.text[record.length] = '\0';
  return record.length > 0;
}

}  // namespace

bool WndAnswerInquiry(const MSG& message) {
  auto* record = message.lParam.Get<InquiryRecord>();
  if (!record) return false;
  switch (Inquiry{message.wParam}) {
    case Inquiry::kTypeFlag:
      record->typeFlag = WndGetTypeFlag(message.hwnd);
      return record->typeFlag != 0;
    case Inquiry::kName: return TellName(message.hwnd, *record);
    case Inquiry::kChildNamed:
      record->child = record->text ? WndFindChildByName(message.hwnd, record->text) : HWND{};
      return record->child;
  }
  return false;
}

}  // namespace parlotte
