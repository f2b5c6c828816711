// The template of the property menu: every row that it can have, in order, and its other texts.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/flags.h"
#include "resources/item_type.h"

namespace parlotte {

enum class RowKind : uint8_t {
  kSeparator,
  kHeading,  // Names the kind of item, and closes the menu.
  kCascade,  // Of further rows.

  // These open a cascade of values.
  kValues,
  kEnhancements,

  // These open a cascade that holds an editor.
  kName,
  kOwnTitle,
  kText,
  kTextWithList,
  kShownText,

  // These are commands.
  kFile,
  kWindowMenu,
  kUndo,
  kObjectCommand,
  kControlProperties,
  kClassProperties,
};

// When a row is left out though the item has its attribute.
enum class RowLimit : uint8_t {
  kObjectsOnly = 1 << 0,
  kClassesOnly = 1 << 1,
  kWhileChangeable = 1 << 2,
  kWhileReadOnly = 1 << 3,
};

// What a kObjectCommand row does to the object of a picture.
enum class ObjectCommand : uint8_t {
  kNone,
  kCut,
  kCopy,
  kPaste,
  kPasteLink,
  kPasteSpecial,
  kPasteFrom,
  kClear,
  kInsertObject,
  kPrimaryVerb,  // Opens the object in its server.
};

struct PropMenuTemplateRow {
  RowKind kind = RowKind::kSeparator;
  std::string_view label = {};
  // An item that lacks this attribute does not get the row.
  ItemType attribute = ItemType::kSelf;
  Flags<RowLimit> limits = {};
  // Gives the rows of a kCascade.
  std::span<const PropMenuTemplateRow> (*rows)() = nullptr;
  ObjectCommand command = ObjectCommand::kNone;
};

std::span<const PropMenuTemplateRow> PropMenuTemplate();

inline constexpr std::string_view kReadOnlyNote = "(Read Only)";
inline constexpr std::string_view kAppendPathLabel = "Append Path To File Name";

// In the order of the check list.
inline constexpr std::string_view kFontStyleLabels[] = {"Italic", "Underline", "Bold", "Strikeout"};

struct FileType {
  std::string_view description;
  std::string_view pattern;
};

inline constexpr FileType kBitmapFiles = {"Bitmap Files (*.bmp)", "*.bmp"};
inline constexpr FileType kIconFiles = {"Icon Files (*.ico)", "*.ico"};
inline constexpr FileType kIconFileTypes[] = {kIconFiles};
inline constexpr FileType kButtonPictureFileTypes[] = {kBitmapFiles, kIconFiles};
inline constexpr FileType kPictureFileTypes[] = {kBitmapFiles,
                                                 {"PCX Files (*.pcx)", "*.pcx"},
                                                 {"TIFF Files (*.tif)", "*.tif"},
                                                 {"Metafiles (*.wmf)", "*.wmf"},
                                                 {"GIF Files (*.gif)", "*.gif"},
                                                 kIconFiles};

}  // namespace parlotte
