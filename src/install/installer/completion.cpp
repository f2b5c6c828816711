#include "install/installer/completion.h"

#include "base/format.h"
#include "base/text.h"
#include "install/installer/frame.h"
#include "install/installer/inf_reader.h"
#include "install/installer/profile_edits.h"
#include "install/installer/run_and_wait.h"
#include "install/installer/state.h"
#include "platform/kernel/files.h"
#include "platform/kernel/programs.h"
#include "platform/user/message_box.h"

namespace parlotte {
namespace {

bool ProgramExists(std::string_view program) {
  return SearchFile(program) || SearchFile(std::string(program) + ".EXE");
}

InstallDirectories Directories() {
  return {.source = Ws().sourceDirectory,
          .application = Ws().applicationDirectory,
          .database = Ws().databaseDirectory,
          .third = Ws().thirdDirectory};
}

}  // namespace

Completion WsComposeCompletion(bool autoexecIsCurrent, std::string_view relnotesCommand) {
  Completion completion{std::string(
      WsLoadString(autoexecIsCurrent ? WsString::kComplete : WsString::kRebootForPath))};
  const std::vector<std::string> words = SplitCommandLine(relnotesCommand);
  if (words.empty()) return completion;
  completion.text += Format(WsLoadString(WsString::kReleaseNotesAre),
                            WsLoadString(WsString::kProductTitle), ToLower(words.back()));
  if (!ProgramExists(words.front())) {
    completion.text += WsLoadString(WsString::kNotInManual);
    return completion;
  }
  completion.text += WsLoadString(WsString::kReviewNow);
  completion.notesCommand = std::string(relnotesCommand);
  return completion;
}

void WsShowCompletion(bool autoexecIsCurrent) {
  std::string relnotes;
  if (const std::optional<std::string> value = InfGetValue(*Ws().inf, "data.relnotes")) {
    relnotes = WsExpandPathMacros(*value, Directories()).value_or(*value);
  }
  const Completion completion = WsComposeCompletion(autoexecIsCurrent, relnotes);
  if (completion.notesCommand.empty()) {
    WsMessageBox(completion.text, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (WsMessageBox(completion.text, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
  if (!WsExecAndWait(completion.notesCommand).started) {
    WsMessageBox(Format(WsLoadString(WsString::kReleaseNotesFailed), completion.notesCommand),
                 MB_OK | MB_ICONEXCLAMATION);
  }
}

}  // namespace parlotte
