/*
 * Asks for a file in the open dialog, starting from the property's present value, and turns the
 * answer into the name to store. The dialog's check box decides whether the path is kept.
 */
#include "editor/properties/file_chooser.h"

#include "base/text.h"
#include "outline/item_text.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "platform/user/input.h"
#include "services/common_dialogs.h"
#include "windows/pictures/image_files.h"

namespace parlotte {
namespace {

std::span<const FileType> FileTypesOf(ItemType attribute) {
  switch (attribute) {
    case ItemType::kPictureFileName: return kPictureFileTypes;
    case ItemType::kButtonPictureFileName: return kButtonPictureFileTypes;
    default: return kIconFileTypes;
  }
}

// A file that cannot be read gives a null icon, not an error.
HICON LoadIconOfFile(const std::string& path) {
  const std::optional<ByteVector> file = ReadFile(path);
  return file ? WndLoadIconImage(*file) : HICON{};
}

}  // namespace

std::optional<std::string> ChoosePropertyFile(const Property& property) {
  FileQuestion question;
  question.owner = GetActiveWindow();
  // Takes the dots off the menu label: "File..." becomes "File".
  question.title = TrimEnd(property.row->label, ".");
  for (const FileType& type : FileTypesOf(property.attribute())) {
    question.filters.push_back({std::string(type.description), std::string(type.pattern)});
  }
  question.initialName = ItemValueText(property.carrier, property.attribute());
  question.keepsCurrentDirectory = true;
  question.allowsEmptyName = true;
  question.checkBoxText = kAppendPathLabel;
  // A present value with a path, such as "C:\PICS\A.BMP", differs from its file name part and
  // starts the box checked; a bare name leaves it unchecked.
  question.startsChecked = FileNamePart(question.initialName) != question.initialName;
  question.loadPreviewIcon = LoadIconOfFile;

  const std::optional<FileAnswer> answer = FileOpenDialog(question);
  if (!answer) return std::nullopt;
  return answer->isChecked ? answer->path : std::string(FileNamePart(answer->path));
}

}  // namespace parlotte
