// Printing a form through the built-ins: the default printer, the PDF that a job writes, the
// application's VEM_Print, and the jobs that cannot start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness/base/test_files.h"
#include "harness/runtime/windowed_app.h"
#include "platform/kernel/profile.h"
#include "print/print_params.h"

namespace parlotte {
namespace {

// Prints a form of three pages through the built-ins and checks the outcome from outside, by
// listing the files in the scratch directory and counting the pages in each PDF. The form's items
// count their VEM_Print messages and store parts of the rectangle that comes with them, which the
// tests then read as program variables. The default printer is read from and written to the
// profile, while the print parameters are set apart from the application and are put back after
// each test.
std::vector<std::string> PrintedFiles() {
  std::vector<std::string> files;
  std::error_code ignored;
  // With an error code the iterator does not throw: a directory that does not exist yet gives an
  // empty list, which the test without a usable printer may rely on.
  for (const auto& entry : std::filesystem::directory_iterator(ScratchPath("printed"), ignored)) {
    files.push_back(entry.path().string());
  }
  return files;
}

int CountPages(const std::string& pdf) {
  int pages = 0;
  for (size_t at = pdf.find("/Type /Page"); at != std::string::npos;
       at = pdf.find("/Type /Page", at + 1)) {
    // "/Type /Page" is also the start of "/Type /Pages", the node that groups the pages, so that
    // one is not counted.
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  }
  return pages;
}

class Printing : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(app.Run()) << app.errors(); }
  // The parameters are not part of app, so without this a page range or copy count would reach the
  // next test.
  void TearDown() override { PrtSetParamDefaults(); }

  // Each VEM_Print handler keeps only two sides of the rectangle and drops the others into n: the
  // field keeps left and right, the combo box top and bottom.
  WindowedApp app{R"(
    Variables
      Number: nLeft
      Number: nRight
      Number: nPrinted
      Number: n
      Number: nComboTop
      Number: nComboBottom
      String: sDevice
      String: sDriver
      String: sPort
    Form Window: frmOrder
      Display Settings
        Window Location and Size
          Left: 0.5"
          Top: 0.5"
          Width: 4.0"
          Height: 3.0"
        Form Size
          Width: 3.0"
          Height: 4.0"
          Number of Pages: 3
      Contents
        Data Field: dfCustomer
          Message Actions
            On VEM_Print
              Set nPrinted = nPrinted + 1
              Call VexPrtExtractRect(lParam, nLeft, n, nRight, n)
        Pushbutton: pbOk
          Title: OK
        Combo Box: cmb
          Editable? No
          Left: 0.1"
          Top: 1.0"
          Width: 1.5"
          Height: 1.5"
          Message Actions
            On VEM_Print
              Call VexPrtExtractRect(lParam, n, nComboTop, n, nComboBottom)
  )"};
};

TEST_F(Printing, AFormGoesToThePdfOfTheDefaultPrinterPageByPage) {
  app.ExpectValues({
      {"VexPrtSetDefault('Office', 'PDF', 'LPT1:')", "1"},
      {"VexPrtGetDefault(sDevice, sDriver, sPort)", "1"},
      {"sDevice || ',' || sDriver || ',' || sPort", "Office,PDF,LPT1:"},
      {"VexPrtPrintForm(frmOrder)", "1"},
  });
  std::vector<std::string> files = PrintedFiles();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(CountPages(FileContents(files[0])), 3);
  // The field lies on the first page only, and draws in device pixels from its corner.
  app.ExpectValues({{"nPrinted", "1"}, {"nLeft", "0"}, {"nRight > 100", "1"}});
  // A combo box prints closed, a field high at 300 dots an inch; its list does not cover the
  // items below it.
  app.ExpectValues(
      {{"nComboBottom - nComboTop > 40", "1"}, {"nComboBottom - nComboTop < 100", "1"}});

  // A last page before the first one prints just the first: from 3 to 2 gives page 3, and two
  // copies make two pages in one file.
  app.ExpectValues({
      {"VexPrtSetParmNum(PRT_nPrintAll, 0)", "1"},
      {"VexPrtSetParmNum(PRT_nFromPage, 3)", "1"},
      {"VexPrtSetParmNum(PRT_nToPage, 2)", "1"},
      {"VexPrtSetParmNum(PRT_nCopyCount, 2)", "1"},
      {"VexPrtPrintForm(frmOrder)", "1"},
  });
  files = PrintedFiles();
  ASSERT_EQ(files.size(), 2u);
  // The order of a directory listing is unspecified. Sorting puts '-' before '.', so files[0] is
  // NAME-2.pdf, the file of the second job.
  std::ranges::sort(files);                                      // NAME.pdf, then NAME-2.pdf.
  EXPECT_EQ(CountPages(FileContents(files[0])), 2) << files[0];  // Page 3, twice.
}

TEST_F(Printing, SetupGivesTheChosenPrinterWhileTheFormsWait) {
  app.ExpectValues({{"VexPrtSetDefault('Office', 'PDF', 'LPT1:')", "1"}});
  app.desktop.Later([&] {
    EXPECT_FALSE(IsWindowEnabled(app["frmOrder"]));
    // The two tabs pass over the driver, which therefore stays PDF while the device and the port
    // change.
    app.desktop.Type("Hall\t\tCOM2:\n");
  });
  app.ExpectValues({
      {"VexPrtSetup(sDevice, sDriver, sPort, FALSE)", "1"},
      {"sDevice || ',' || sDriver || ',' || sPort", "Hall,PDF,COM2:"},
  });
  EXPECT_TRUE(IsWindowEnabled(app["frmOrder"]));
  EXPECT_EQ(GetProfileString("windows", "device", ""), "Office,PDF,LPT1:") << "only shown";

  app.desktop.Later([&] { app.desktop.Press("Escape"); });
  // A cancelled dialog returns 0 but still fills the variables, with the default printer and not
  // with the earlier choice.
  app.ExpectValues({
      {"VexPrtSetup(sDevice, sDriver, sPort, FALSE)", "0"},
      {"sDevice || ',' || sDriver || ',' || sPort", "Office,PDF,LPT1:"},
  });
}

TEST_F(Printing, ParametersKeepTheirRulesAndMarginsAreInches) {
  // A refused value leaves the parameter as it was: after the copy count of 0 it still reads 1.
  // Number 2 is no parameter, so it can be neither read nor set.
  app.ExpectValues({
      {"VexPrtSetParmNum(PRT_nCopyCount, 0)", "0"},
      {"VexPrtSetParmNum(PRT_nMarginLeft, 32)", "0"},
      {"VexPrtSetParmNum(PRT_nMarginLeft, 0.5)", "1"},
      {"VexPrtGetParmNum(PRT_nMarginLeft, n)", "1"},
      {"n", "0.5"},
      {"VexPrtGetParmNum(PRT_nCopyCount, n)", "1"},
      {"n", "1"},
      {"VexPrtGetParmNum(2, n)", "0"},
      {"VexPrtSetParmNum(2, 1)", "0"},
      {"VexPrtSetParmDefaults()", "1"},
      {"VexPrtGetParmNum(PRT_nMarginLeft, n)", "1"},
      {"n", "0"},
      {"VexPrtExtractRect(12345, n, n, n, n)", "0"},
  });
}

TEST_F(Printing, WithoutAUsablePrinterNothingIsPrinted) {
  app.ExpectValues({{"VexPrtPrintForm(frmOrder.dfCustomer)", "0"},
                    {"VexPrtSetDefault('Office', 'PDF', '')", "0"}});
  for (const std::string_view device : {"", "Office", "Office,PDF", "Office,HPPCL,LPT1:"}) {
    WriteProfileString("windows", "device", device);
    // The result is 1 although nothing is printed; the message box is what reports the failure.
    EXPECT_EQ(app.Evaluate("VexPrtPrintForm(frmOrder)"), "1") << device;
    EXPECT_NE(app.TakeBoxes().find("Cannot print."), std::string::npos) << device;
  }
  EXPECT_TRUE(PrintedFiles().empty());
  WriteProfileString("windows", "device", "Office");
  app.ExpectValues({{"VexPrtGetDefault(sDevice, sDriver, sPort)", "0"}, {"sDevice", ""}});
}

}  // namespace
}  // namespace parlotte
