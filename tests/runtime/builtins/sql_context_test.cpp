// Sql Handles whose variables belong to a form.
#include <gtest/gtest.h>

#include "harness/runtime/windowed_app.h"

namespace parlotte {
namespace {

// Triple is not part of the form, so its :count and :dfTotal are found through the context that
// the form's action sets just before calling it.
TEST(SqlContext, ReachesTheVariablesOfAFormFromElsewhere) {
  WindowedApp app(R"(
    Variables
      Sql Handle: h
      Number: fetched
    Internal Functions
      Function: Triple
        Returns
          Boolean:
        Actions
          Return SqlImmediateContext('SELECT :count * 3 INTO :dfTotal')
    Form Window: frm
      Window Variables
        Number: count
      Contents
        Data Field: dfTotal
          Data Type: Number
      Message Actions
        On 5000
          Set count = wParam
          Return SqlContextSet(h) AND Triple()
  )");
  ASSERT_TRUE(app.Run()) << app.errors();
  // SqlContextSet gives 0 outside a form, hence 1 * 10 + 0. The message stores 7, giving 7 * 3 =
  // 21. The context then stays with the handle, so the stored command binds the same count: 7 * 2
  // = 14.
  app.ExpectValues({
      {"Set SqlDatabase = 'stock'"},
      {"SqlConnect(h) * 10 + SqlContextSet(h)", "10"},
      {"VexSendMsg(frm, 5000, 7, 0) * frm.dfTotal", "21"},
      {"SqlStore(h, 'twice', 'SELECT :1 * 2')", "1"},
      {"SqlRetrieve(h, 'twice', ':count', ':dfTotal') * SqlExecute(h)", "1"},
      {"SqlFetchNext(h, fetched) * frm.dfTotal", "14"},
  });
}

}  // namespace
}  // namespace parlotte
