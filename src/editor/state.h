// The editor's program-wide state.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_fonts.h"
#include "editor/preferences.h"
#include "outline/handles.h"
#include "platform/user/messages.h"

namespace parlotte {

// What the command line says to the editor.
struct EditorOptions {
  bool isLibraryEditor = false;
  bool offersEditableCheckBox = true;
  std::vector<std::string> applicationArguments;
  // Shuts the program down when its session ends, before the other windows hear of it.
  std::function<void()> endSession{};
};

// One text of an item: its own value, or an attribute.
enum class ItemType : uint16_t;
struct ItemText {
  HITEM item;
  ItemType attribute{};

  bool operator==(const ItemText&) const = default;
};

struct SearchState {
  struct Place {
    ItemText text;
    size_t offset = 0;
  };

  std::string findText;
  std::string changeText;
  bool isCaseSensitive = false;
  std::optional<Place> start;  // Nothing between searches.
  Place next;
  bool hasWrapped = false;
  bool hasFound = false;
};

struct EditorState {
  EditorOptions options;
  std::optional<PreferencesRecord> preferences;
  EditorFonts fonts;

  HWND mainWindow{};
  HWND panel{};
  HWND menuItemDialog{};
  HWND hiddenItemsDialog{};
  HWND findDialog{};
  HWND changeDialog{};

  std::string filePath;     // The full path of the application's file.
  uint32_t fileOffset = 0;  // Where its header was asked for.
  HITEM editedWindow;       // The window that is open in design mode.
  HITEM currentItem;        // The marked item, if there is exactly one.
  HWND editedField{};       // The field of the panel or a tool dialog that holds an edit.
  SearchState search;

  std::string directoryBeforeRun;
  std::optional<MSG> messageAfterRun;  // A command that must wait for running code to unwind.
};

EditorState& Editor();

// Whether an application is open.
bool EdcHasApplication();

}  // namespace parlotte
