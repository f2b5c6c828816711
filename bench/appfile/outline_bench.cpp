// Reading, saving and walking an outline must take time in proportion to its size.
#include <string>

#include "appfile/app_file.h"
#include "appfile/text_outline.h"
#include "base/format.h"
#include "bench/harness.h"
#include "harness/appfile/text_outline_fixture.h"
#include "harness/base/test_files.h"
#include "outline/item_data.h"
#include "outline/navigation.h"
#include "outline/outlines.h"

namespace parlotte {
namespace {

constexpr int kButtons = 19;
// A button takes six lines but counts as five, its title not being counted. With 19 buttons a form
// comes to 3 + 95 + 2 = 100 items, so 100000 items make 1000 forms.
constexpr int kItemsPerForm = 3 + 5 * kButtons + 2;

std::string OutlineOf(int items) {
  std::string lines;
  // The division drops a remainder, so the number of items should be a multiple of 100.
  for (int form = 0; form < items / kItemsPerForm; ++form) {
    lines += Format(
        "Form Window: frm%d\n  ! A form\n  ! of buttons\n  Message Actions\n  Contents\n", form);
    for (int button = 0; button < kButtons; ++button) {
      lines += Format(
          "    Pushbutton: pb%d\n      Title: Button %d\n      Message Actions\n"
          "        On VEM_Click\n          If n < %d\n            Set n = n + %d\n",
          button, button, form, button);
    }
  }
  return OutlineText(lines);
}

Measurement RoundTripOf(int items) {
  return [items](benchmark::State& state) {
    const ScratchHome home;
    const std::string text = OutlineOf(items);
    for (auto _ : state) {
      OutTextRead(text, {.onError = [](const TextLineError&) { return false; }});
      AppFileSave("growth.app");
      OutMakeCurrent(AppOutlineLoadFile("growth.app"));
      int walked = 0;
      // The walk covers the outline loaded back from the file, not the one first read from text.
      for (HITEM item = OutRoot(); item; item = ItemNextPreorder(item), ++walked) {
        benchmark::DoNotOptimize(ItemGetText(item));
      }
      // More items than asked for are accepted; only a loss fails.
      if (walked < items) state.SkipWithError("the outline did not come back");
      OutShutDown();
    }
  };
}

// Proportional work gives a ratio near 10, and quadratic work one near 100.
const Comparison kOutlineGrowth("outline-growth", RoundTripOf(100000), RoundTripOf(10000));

}  // namespace
}  // namespace parlotte
