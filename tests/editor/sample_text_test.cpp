/*
 * Checks the sample text that fields show in a design window, which depends on data type, maximum
 * length, format and input mask. The form is created in design mode after the design hooks are
 * installed, then samples are switched on, compared and switched off.
 */
#include <gtest/gtest.h>

#include "editor/design/design.h"
#include "harness/runtime/windowed_app.h"
#include "outline/attributes.h"
#include "outline/outlines.h"
#include "platform/user/user.h"
#include "windows/create/creation.h"

namespace parlotte {
namespace {

TEST(SampleText, GoesByTheKindOfValueAndItsLength) {
  WindowedApp app(R"(
    Form Window: frmMain
      Contents
        Data Field: dfShort
          Maximum Data Length: 10
        Data Field: dfLong
          Maximum Data Length: 150
        Data Field: dfUnlimited
        Multiline Field: mlNotes
          Data
            Maximum Data Length: 2
        Data Field: dfOdd
        Data Field: dfAmount
          Data Type: Number
          Maximum Data Length: 5
          Format: #,##0.00
        Data Field: dfCode
          Input Mask: 999-AA
  )");
  // No value of the list, as a damaged file may hold: such a field has no sample.
  const HITEM odd = app.ItemNamed("dfOdd");
  // Set directly in the outline, without notice, before any window exists.
  AttrSetNumberIfChanged(AttrFindCarrier(odd, ItemType::kDataType), ItemType::kDataType,
                         DataCode::kList, 3, /*notify=*/false);
  WndInstallDesignHooks();
  WndCreateItemWindow(OutApplicationSlot(), app.ItemNamed("frmMain"), {}, WindowMode::kDesign);

  FedShowSampleText(true);
  // A text sample is as long as the field allows, but at most 100 letters, so 150 gives 100. Five
  // digits make the number 10000, which the format turns into 10,000.00. An input mask is shown as
  // it stands.
  for (auto [name, expected] : std::initializer_list<std::pair<std::string_view, std::string>>{
           {"dfShort", std::string(10, 'A')},
           {"dfLong", std::string(100, 'A')},
           {"dfUnlimited", std::string(100, 'A')},
           {"mlNotes", "AA"},
           {"dfOdd", ""},
           {"dfAmount", "10,000.00"},
           {"dfCode", "999-AA"}}) {
    EXPECT_EQ(GetWindowText(app[name]), expected) << name;
  }
  FedShowSampleText(false);
  EXPECT_EQ(GetWindowText(app["dfShort"]), "");
  FedShutdown();
}

}  // namespace
}  // namespace parlotte
