/*
 * Opens, saves and reverts the application's file and keeps the editor state in step with it.
 * Saving, and the question that comes before an application is given up, first bring unfinished
 * work into the outline. A load releases the current application before it reads, so it ends with
 * the new application or with none. A save closes the edited window while it compiles and writes,
 * then opens it again whatever the result.
 */
#include "editor/open_save.h"

#include "appfile/app_file.h"
#include "base/bytes.h"
#include "base/format.h"
#include "base/host_file.h"
#include "editor/commands.h"
#include "editor/design/design.h"
#include "editor/dialogs/tool_dialogs.h"
#include "editor/edited_window.h"
#include "editor/main_window.h"
#include "editor/properties/object_commands.h"
#include "editor/run_control.h"
#include "language/compiler/compiler.h"
#include "outline/outlines.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"
#include "resources/string_id.h"
#include "services/common_dialogs.h"
#include "services/dialogs.h"
#include "services/message_box.h"
#include "services/non_local_exit.h"
#include "services/services.h"
#include "windows/create/appliers.h"

namespace parlotte {
namespace {

FileFilter FilterFor(FileKind kind) {
  const StringId label =
      kind == FileKind::kExecutable ? StringId::kExecutableFilter : StringId::kRuntimeFilter;
  const std::string pattern = EdcPrefExtPattern(kind);
  // The label has to bring the opening parenthesis: "Programs (" and "*.EXE" make "Programs
  // (*.EXE)".
  return {Format("%s%s)", LoadString(label), pattern), pattern};
}

// The result is false in every case, so that a caller can report and fail in one statement.
bool Complain(StringId message, std::string_view path) {
  MessageBoxId(Editor().mainWindow, message, MB_ICONEXCLAMATION, FileNamePart(path));
  return false;
}

// Brings everything that is under way into the outline.
bool FinishWork() {
  // Comes first because it alone can refuse, and then the run and the tab order are left as they
  // are.
  if (!AedCommitPendingEdit()) return false;
  RunStopToEditor();
  FedCloseTabOrder();
  return true;
}

void ReleaseApplication() {
  // Has to precede the reset of editedWindow, through which the design window is found.
  EdcCloseEditedWindow();
  EdcDestroyToolDialogs();
  EditorState& editor = Editor();
  // These, and the start of the search, refer to items of the outline and must not outlive it.
  editor.editedWindow = editor.currentItem = {};
  editor.search.start.reset();
  editor.filePath.clear();
  OleReleaseEditorObjects();
  OutFreeOutline(OutApplicationSlot());
  // Comes last, so that the panel and the dialogs show the state without an application.
  EdcNotifyToolWindows();
}

// Segments are read as they are needed, so damage may come to light only here. It is reported.
bool PresentApplication(OutlineSlot slot) {
  try {
    WndApplyAllClassDefaults(slot);
    EdcNotifyToolWindows();
    return true;
  } catch (const NonLocalExit&) {
  } catch (const DamagedData&) {
    ErrorBox(StringId::kCannotReadFile);
  }
  // Both exceptions lead here, though only damaged data is reported. What was presented so far is
  // released, so false leaves no application open.
  ReleaseApplication();
  return false;
}

bool EdcLoadFile(const std::string& path, uint32_t headerOffset) {
  const AppWaitCursor hourglass;
  ReleaseApplication();
  // The title names the file while it is read, so that a complaint about it is seen as such.
  Editor().filePath = path;
  EdcSetTitle();
  const OutlineSlot slot =
      AppFileRead(path, {.owner = Editor().mainWindow, .baseOffset = headerOffset});
  const bool isLoaded = slot != OutlineSlot::kNone && PresentApplication(slot);
  if (isLoaded) {
    Services().applicationPath = path;
    // Kept for EdcRevertToFile, which has to read from the same place in the file.
    Editor().fileOffset = headerOffset;
  } else {
    // Needed when the read itself failed; after a failed presentation the path is already gone.
    Editor().filePath.clear();
  }
  EdcSetTitle();
  EdcMenuInit();
  EdcActivateMainWindow();
  return isLoaded;
}

// Whether a temporary file can be made beside the target, where the new file is written.
bool CanWriteBeside(const std::string& path) {
  const AtomicFile trial(HostPath(path).value_or(""));
  return trial.ok();
}

bool SaveTo(const std::string& path, bool editable) {
  const AppWaitCursor hourglass;
  // Tested before the edited window is closed and the application compiled, so that a target that
  // cannot be written costs neither.
  if (!CanWriteBeside(path)) return Complain(StringId::kErrorCreatingFile, path);
  EdcCloseEditedWindow();
  const bool compiled = CmpCompileApplication();
  const bool saved = compiled && AppFileWrite(path, editable);
  // The path and the modified flag change only after a successful write; a failed save leaves the
  // old file as the application's own.
  if (saved) {
    OutSetFlag(OutlineFlag::kModified, false);
    Editor().filePath = path;
    Services().applicationPath = path;
    EdcSetTitle();
    EdcActivateMainWindow();
  } else if (compiled) {
    // Reached only when the write failed. A failed compilation gets no message from here.
    Complain(StringId::kErrorCreatingFile, path);
  }
  EdcReopenEditedWindow();
  return saved;
}

}  // namespace

// True means that the application may be given up: there is none, it is unchanged, the user
// answered No, or the save succeeded. Cancel and a failed save both give false.
bool EdcQuerySave() {
  if (!EdcHasApplication()) return true;
  if (!FinishWork()) return false;
  // Read after FinishWork, since finishing an edit may be what changes the outline.
  if (!OutHasFlag(OutlineFlag::kModified)) return true;
  const int answer =
      MessageBoxId(Editor().mainWindow, StringId::kSaveChanges, MB_YESNOCANCEL | MB_ICONQUESTION,
                   FileNamePart(Editor().filePath));
  if (answer == IDYES) OleUpdateBeforeSave();
  return answer == IDNO || (answer == IDYES && EdcFileSave());
}

bool EditorFileOpen(std::string_view name, uint32_t headerOffset) {
  // Still true, as the current application stays open.
  if (!EdcQuerySave()) return true;
  ShowWindow(Editor().mainWindow, SW_SHOWNORMAL);
  FileQuestion question{
      .owner = Editor().mainWindow,
      .title = std::string(LoadString(StringId::kOpenTitle)),
      .filters = {FilterFor(FileKind::kExecutable), FilterFor(FileKind::kRunOnly)},
      .initialName = std::string(name),
      .triesNameFirst = true};
  while (true) {
    // Giving up without an application makes the function return false, so the button is named
    // accordingly. This also holds after a failed load, which has released the previous
    // application.
    if (!EdcHasApplication()) question.cancelText = LoadString(StringId::kExitButton);
    const std::optional<FileAnswer> answer = FileOpenDialog(question);
    if (!answer) return EdcHasApplication();
    if (EdcLoadFile(answer->path, headerOffset)) return true;
    question.filterIndex = answer->filterIndex;  // Asked again, the user's choice of type stays.
    // The name and the offset applied to the first attempt; a file chosen after that is read from
    // its beginning.
    question.initialName.clear();
    headerOffset = 0;
  }
}

bool EdcRevertToFile() {
  // A copy is needed, because EdcLoadFile clears the path in the editor state before it reads.
  // Changes are dropped without a question.
  const std::string path = Editor().filePath;
  return EdcLoadFile(path, Editor().fileOffset) || EditorFileOpen();
}

bool EdcFileSave() {
  if (!FinishWork()) return false;
  const std::string path = Editor().filePath;
  const std::optional<FileStatus> status = GetFileStatus(path);
  // A file that has disappeared is treated like a read-only one, and nothing is compiled.
  if (!status || status->isReadOnly) return Complain(StringId::kNoWriteAccess, path);
  return SaveTo(path, /*editable=*/true);
}

bool EdcFileSaveAs() {
  if (!FinishWork()) return false;
  FileQuestion question{
      .owner = Editor().mainWindow,
      .title = std::string(LoadString(StringId::kSaveAsTitle)),
      .filters = {FilterFor(AppFileIsExecutable() ? FileKind::kExecutable : FileKind::kRunOnly)},
      .initialName = Editor().filePath};
  if (Editor().options.offersEditableCheckBox)
    question.checkBoxText = LoadString(StringId::kParlotteEnabled);
  const std::optional<FileAnswer> answer = FileSaveDialog(question);
  return answer && SaveTo(answer->path, answer->isChecked);
}

}  // namespace parlotte
