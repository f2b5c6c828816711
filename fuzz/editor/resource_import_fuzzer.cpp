// Imports any text into an application. Whatever that leaves must still export, and save.
#include <cstdlib>

#include "appfile/app_file.h"
#include "base/bytes.h"
#include "editor/resource_text/resource_file.h"
#include "harness/base/test_files.h"
#include "harness/editor/resource_sample.h"
#include "harness/language/vex_app.h"
#include "outline/outlines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace parlotte;
  static const ScratchHome home;
  static const VexApp* const app = new VexApp(kResourceSample);
  // The sample is compiled and saved once for the whole process; a sample that does not load or
  // save would make every result worthless, so the fuzzer stops at once.
  static const bool isSaved = app->loaded() && AppFileWrite("sample.run", true);
  if (!isSaved) std::abort();

  // Each input starts from the saved sample, not from what the last import left.
  const OutlineSlot slot = AppFileRead("sample.run");
  ResourceImportApply(ConstBytes(data, size).Chars());
  if (ResTextWrite().empty() || !AppFileWrite("imported.run", true)) std::abort();
  OutFreeOutline(slot);
  return 0;
}
