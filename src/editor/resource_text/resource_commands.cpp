// Export Resources and Import Resources.

#include "base/format.h"
#include "base/host_file.h"
#include "editor/dialogs/tool_dialogs.h"
#include "editor/edited_window.h"
#include "editor/preferences.h"
#include "editor/resource_text/resource_file.h"
#include "editor/resource_text/resource_text.h"
#include "editor/state.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "resources/string_id.h"
#include "services/common_dialogs.h"
#include "services/dialogs.h"
#include "services/message_box.h"

namespace parlotte {
namespace {

// Both questions start in the directory of the application's own file. The one extension pattern
// serves as the filter's match and as part of its label, so the two cannot disagree.
FileQuestion AskForResourceFile(StringId title) {
  const std::string pattern = EdcPrefExtPattern(FileKind::kResourceText);
  return {.owner = Editor().mainWindow,
          .title = std::string(LoadString(title)),
          .filters = {{Format("%s%s)", LoadString(StringId::kResourcesFilter), pattern), pattern}},
          .initialDirectory = std::string(DirectoryPart(Editor().filePath))};
}

// Swaps the application's extension for that of the resource text pattern: with a pattern of
// *.xyz, orders.abc is proposed as orders.xyz.
std::string ProposedName() {
  std::string_view name = FileNamePart(Editor().filePath);
  name.remove_suffix(ExtensionPart(name).size());
  return std::string(name).append(ExtensionPart(EdcPrefExtPattern(FileKind::kResourceText)));
}

}  // namespace

void EdcExportResources() {
  // The export is written from the outline, so an edit still in progress has to be committed
  // first. If that is refused, nothing is asked or written.
  if (!AedCommitPendingEdit()) return;
  FileQuestion question = AskForResourceFile(StringId::kExportResourcesTitle);
  question.initialName = ProposedName();
  const std::optional<FileAnswer> answer = FileSaveDialog(question);
  if (!answer) return;

  const AppWaitCursor hourglass;
  const std::string text = ResTextWrite();
  AtomicFile file(HostPath(answer->path).value_or(""));
  if (!file.ok()) {
    // A file that cannot be created and one that cannot be written get different messages. Commit
    // is reached only after a complete Write.
    MessageBoxId(Editor().mainWindow, StringId::kErrorCreatingFile, MB_ICONEXCLAMATION,
                 FileNamePart(answer->path));
  } else if (!file.Write(AsBytes(text)) || !file.Commit()) {
    ErrorBox(Editor().mainWindow, StringId::kCannotWriteFile);
  }
}

bool EdcImportResources() {
  const std::optional<FileAnswer> answer =
      FileOpenDialog(AskForResourceFile(StringId::kImportResourcesTitle));
  if (!answer) return false;
  // The file is read before the edited window is closed, so cancelling or an unreadable file
  // leaves that window as it was.
  const std::optional<ByteVector> text = ReadFile(answer->path);
  if (!text) return ErrorBox(Editor().mainWindow, StringId::kCannotReadFile);

  const AppWaitCursor hourglass;
  // The import deletes, adds and reorders items, so no window stays open for editing meanwhile.
  EdcCloseEditedWindow();
  if (const std::optional<ResourceLine> line = ResourceImportApply(ConstBytes(*text).Chars())) {
    MessageBoxId(Editor().mainWindow, StringId::kCannotApplyResourceLine, MB_ICONEXCLAMATION,
                 line->number, line->text);
    return false;
  }
  EdcReopenEditedWindow();
  return true;
}

}  // namespace parlotte
