// Reads any text, going on after bad lines. What is then written must read without a complaint.
#include <cstdlib>

#include "appfile/text_outline.h"
#include "base/bytes.h"
#include "harness/services/message_boxes.h"
#include "outline/outlines.h"

using namespace parlotte;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const MessageBoxes boxes;
  if (OutTextRead(ConstBytes(data, size).Chars()) != OutlineSlot::kNone) {
    const std::string written = OutTextWrite(TextOutlineForm::kIndented);
    OutTextRead(OutTextWrite(TextOutlineForm::kHead));
    OutTextRead(written, {.onError = [](const TextLineError& error) {
                  if (!error.isFatal) std::abort();
                  return false;
                }});
  }
  OutShutDown();
  return 0;
}
