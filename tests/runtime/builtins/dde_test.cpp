// DDE between the windows of a running application, and the atoms and blocks it is made of.
#include <gtest/gtest.h>

#include "harness/runtime/windowed_app.h"
#include "language/interpreter/errors.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/input.h"
#include "platform/user/queue.h"

namespace parlotte {
namespace {

TEST(DdeBuiltins, MakeReadAndFreeAtomsAndBlocks) {
  WindowedApp app(R"(
    Variables
      Number: nAtom
      Number: nBlock
      Number: nStatus
      Number: nFormat
      String: s
      Window Handle: hWnd
    Form Window: frm
      Message Actions
        On VEM_User
          Return lParam
  )");
  ASSERT_TRUE(app.Run()) << app.errors();
  // Atoms ignore case and count their uses. 'Shop' and 'SHOP' are one atom added twice, so two
  // deletes succeed with 0. After that the name is gone, and a third delete returns the atom
  // itself to report failure. The maximum of 2 for the name does not count a terminating zero. A
  // new block has no options to extract until some are set. In an execute string the block is the
  // high word and the low word is where reading starts: from 5, '[open]' gives ']', and from 7,
  // past its end, nothing.
  app.ExpectValues({
      {"Set nAtom = VexDDEAddAtom('Shop')"},
      {"nAtom >= 49152 AND VexDDEAddAtom('SHOP') = nAtom AND VexDDEFindAtom('shop') = nAtom", "1"},
      {"VexDDEGetAtomName(nAtom, s, 2)", "2"},
      {"s", "Sh"},
      {"VexDDEDeleteAtom(nAtom) + VexDDEDeleteAtom(nAtom)", "0"},
      {"VexDDEFindAtom('Shop') + VexDDEGetAtomName(nAtom, s, 9) + VexDDEAddAtom('')", "0"},
      {"VexDDEDeleteAtom(nAtom) = nAtom", "1"},

      {"Set nBlock = VexDDEAlloc()"},
      {"nBlock > 0 AND NOT VexDDEExtractOptions(nBlock, nStatus, nFormat)", "1"},
      {"VexDDESetOptions(nBlock, DDE_fAck, 1) AND VexDDEExtractOptions(nBlock, nStatus, nFormat)",
       "1"},
      {"nStatus", "32768"},
      {"nFormat", "1"},
      {"VexDDESetDataText(nBlock, DDE_fRelease, 'tea') AND VexDDEExtractDataText(nBlock, nStatus, "
       "s, 4)",
       "1"},
      {"s", "tea"},
      {"nStatus", "8192"},
      {"VexDDEExtractDataText(nBlock, nStatus, s, 3)", "0"},
      {"VexDDESetOptions(nBlock, 0, 2) AND NOT VexDDEExtractDataText(nBlock, nStatus, s, 99)", "1"},
      {"VexDDESetCmd(nBlock, '[open]') AND VexDDEExtractCmd(nBlock, s, 7)", "1"},
      {"s", "[open]"},
      // The data's maximum counts its terminating zero; a command's does not.
      {"VexDDEExtractCmd(nBlock, s, 5)", "0"},
      {"VexDDEExtractCmd(nBlock, s, 6)", "1"},
      {"VexDDEGetExecuteString(nBlock * 65536) || VexDDEGetExecuteString(nBlock * 65536 + 5)",
       "[open]]"},
      {"VexDDEGetExecuteString(nBlock * 65536 + 7) || VexDDEGetExecuteString(65536 * 999)", ""},
  });
  // Every lock was taken back: a locked block could not be freed.
  EXPECT_EQ(GlobalFlags(HGLOBAL(std::stoi(app.Evaluate("nBlock")))), 0);
  // Freeing returns 0 on success and the handle on failure, as the second call shows. The
  // built-ins that use the freed block then fail or return an empty text. 327686 is 5 x 65536 + 6,
  // so extracting gives the status 6 from the low word and the format 5 from the high word.
  // Sending packs the two the same way, which the form shows by returning its lParam.
  app.ExpectValues({
      {"VexDDEFree(nBlock)", "0"},
      {"VexDDEFree(nBlock) = nBlock AND NOT VexDDESetCmd(nBlock, 'x')", "1"},
      {"NOT VexDDEExtractCmd(nBlock, s, 9) AND VexDDEGetExecuteString(nBlock * 65536) = ''", "1"},

      {"VexDDEExtract(4660, 327686, hWnd, nStatus, nFormat)", "1"},
      {"nStatus * 10 + nFormat", "65"},
      {"VexDDESend(frm, VEM_User, frm, 6, 5)", "327686"},
      {"VexDDEPost(frm, VEM_User, frm, 0, 1) AND NOT VexDDEPost(hWndNULL, VEM_User, frm, 0, 1)",
       "1"},
  });
}

using Timing = std::pair<uint32_t, std::string>;

// frmShop serves two topics and answers requests. frmQuiet has no actions, so it can be reached
// but never replies to a request. A server whose application name has 40 characters is refused.
class DdeConversations : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.Run()) << app.errors();
    app.ExpectValues({
        {"VexDDEStartServer(frmShop, 'Shop', 'Prices', 'Tea')", "1"},
        {"VexDDEStartServer(frmShop, 'Shop', 'Stock', 'Tea')", "1"},
        {"VexDDEStartServer(frmQuiet, 'Shop', 'Quiet', 'Tea')", "1"},
        {"VexDDEStartServer(frmQuiet, VexStrRepeatX('x', 40), 'Quiet', 'Tea')", "0"},
    });
  }

  // The virtual milliseconds that a text took to evaluate, and its value.
  Timing Timed(std::string_view text) {
    const uint32_t start = GetTickCount();
    // The text is evaluated in a statement of its own, so that the clock is read before and after
    // it. The unsigned difference stays right even if the tick count wraps in between.
    std::string value = app.Evaluate(text);
    return {GetTickCount() - start, value};
  }

  // The server answers whichever client the request names in wParam. Only dfTea logs its updates,
  // while dfMore takes part without an action, so the two can be told apart in sLog.
  WindowedApp app{R"(
    Variables
      String: s
      String: sLog
    Form Window: frmShop
      Message Actions
        On VEM_DDE_ClientRequest
          Call VexDDESendToClient(hWndForm, 'tea 12', wParam, 1000)
        On VEM_DDE_ClientExecute
          Set sLog = sLog || VexDDEGetExecuteString(lParam) || ';'
    Form Window: frmQuiet
    Form Window: frmTill
      Contents
        Data Field: dfTea
          Message Actions
            On VEM_DDE_DataChange
              Set sLog = sLog || VexNumberToStrX(wParam + lParam, 0) || dfTea || ';'
        Data Field: dfMore
    MDI Window: mdiBack
      Contents
        Form Window: frmBack
  )"};
};

TEST_F(DdeConversations, RequestAndExecuteBetweenTwoWindows) {
  app.ExpectValues({
      {"VexDDERequest(frmTill, 'Shop', 'Prices', 'Tea', 1000, s)", "1"},
      {"s", "tea 12"},
  });
  // The server's acknowledgement ends the wait.
  EXPECT_EQ(Timed("VexDDESendExecute(frmTill, 'Shop', 'Stock', '', 1000, '[restock(tea)]')"),
            Timing(0, "1"));
  // frmBack has no action for commands, yet it acknowledges one as promptly as frmShop does. Its
  // server is also started with an empty item name.
  app.ExpectValues(
      {{"sLog", "[restock(tea)];"}, {"VexDDEStartServer(frmBack, 'Shop', 'Back', '')", "1"}});
  EXPECT_EQ(Timed("VexDDESendExecute(frmTill, 'Shop', 'Back', '', 1000, '')"), Timing(0, "1"));
  // Names are compared with case, and no answer ends these at once.
  for (const std::string_view text : {
           "VexDDERequest(frmTill, 'shop', 'Prices', 'Tea', 1000, s)",
           "VexDDERequest(frmTill, '', 'Prices', 'Tea', 1000, s)",
           "VexDDESendExecute(frmTill, 'Shop', 'Sales', '', 1000, 'x')",
           "VexDDEStartSession(frmTill.dfTea, 'Shop', 'PRICES', 'Tea', 1000)",
       }) {
    // Zero milliseconds show that a name without a server fails at once instead of using up its
    // 1000. An empty application name does not stand for any server either.
    EXPECT_EQ(Timed(text), Timing(0, "0")) << text;
  }
  // One call stops both topics of the window, and a second finds nothing left to stop.
  app.ExpectValues({{"VexDDEStopServer(frmShop)", "1"}, {"VexDDEStopServer(frmShop)", "0"}});
  EXPECT_EQ(Timed("VexDDERequest(frmTill, 'Shop', 'Prices', 'Tea', 1000, s)").second, "0");
}

TEST_F(DdeConversations, AnUnansweredRequestTimesOut) {
  SetFocus({});  // With no caret to blink, the host sleeps through in one go.
  // frmQuiet is reached but stays silent, so the wait takes its full time. The item 'Milk' was not
  // offered by the shop and gets no answer either. Its timeout of 100000 is cut to the largest
  // 16-bit value, 65535, rather than wrapped to 34464.
  EXPECT_EQ(Timed("VexDDERequest(frmTill, 'Shop', 'Quiet', 'Tea', 2000, s)"), Timing(2000, "0"));
  EXPECT_EQ(Timed("VexDDERequest(frmTill, 'Shop', 'Prices', 'Milk', 100000, s)"),
            Timing(65535, "0"));
  EXPECT_EQ(app.Evaluate("s"), "");
}

TEST_F(DdeConversations, AStopEndsTheWait) {
  // The timer has to be set before the request, because the request does not return until its wait
  // is over. The stop flag ends that wait at 100 of its 2000 milliseconds, and the evaluation
  // yields "halted" instead of a value.
  SetTimer({}, 0, 100, [](HWND, uint16_t) { ExecSetStopFlag(); });
  EXPECT_EQ(Timed("VexDDERequest(frmTill, 'Shop', 'Quiet', 'Tea', 2000, s)"),
            Timing(100, "halted"));
}

TEST_F(DdeConversations, HotLinkUpdatesBecomeTheClientsText) {
  // The client 0 sends the data to each linked client, so both fields get the text. The log has
  // one entry, since just dfTea has an action: its leading 0 is wParam + lParam. The session for
  // 'Milk' was refused, so frmTill has none to stop.
  app.ExpectValues({
      {"VexDDEStartSession(frmTill.dfTea, 'Shop', 'Prices', 'Tea', 1000)", "1"},
      {"VexDDEStartSession(frmTill.dfMore, 'Shop', 'Prices', 'Tea', 1000)", "1"},
      {"VexDDEStartSession(frmTill, 'Shop', 'Prices', 'Milk', 1000)", "0"},
      {"VexDDESendToClient(frmShop, 'tea 13', 0, 1000)", "1"},
      {"frmTill.dfTea || ' ' || frmTill.dfMore", "tea 13 tea 13"},
      {"sLog", "0tea 13;"},
      {"VexDDEStopSession(frmTill.dfTea) AND NOT VexDDEStopSession(frmTill)", "1"},
  });
  app.desktop.Pump();  // The server hears of it.
  app.ExpectValues({
      {"VexDDESendToClient(frmShop, 'tea 14', 0, 1000)", "1"},
      {"frmTill.dfTea || ' ' || frmTill.dfMore", "tea 13 tea 14"},
      {"VexDDEStopSession(frmTill.dfMore)", "1"},
  });
  app.desktop.Pump();
  // With the last client gone there is nobody to send to, and the built-in returns 0.
  app.ExpectValues({{"VexDDESendToClient(frmShop, 'tea 15', 0, 1000)", "0"}});
}

}  // namespace
}  // namespace parlotte
