// A control's properties as the text that a VBX item keeps in the application, and the
// conversions between values and texts that the property editor and the built-ins share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "outline/handles.h"
#include "platform/vbx/vbx.h"

namespace parlotte {

inline constexpr std::string_view kVbxTextVersion = "VER_104";

// The text of every saved property.
ByteVector WndBuildVbxPropertyText(const VbxControl& control);
// Nothing unless the text is of this version and of the control's class. Lines whose property
// the class lacks, and lines past the end of the text, are passed over.
void WndApplyVbxPropertyText(ConstBytes text, VbxControl& control);

// The item's saved text, and storing a new one.
ByteVector WndReadVbxPropertyText(HITEM item);
bool WndStoreVbxPropertyText(HITEM item, ConstBytes text);

enum class VbxTextUse {
  kSaved,  // From the application: a system colour reference becomes the colour it stands for.
  kGiven,  // From the application's code or the property editor.
};

// A value from its text, by the property's type; a picture is loaded from the file named, by its
// extension. Nothing for text that the type cannot take.
std::optional<VbxValue> WndVbxValueFromText(const PvbxProperty& property, std::string_view text,
                                            VbxTextUse use);
// Sets a property from text. The control's error code tells what went wrong.
bool WndVbxSetFromText(VbxControl& control, int property, int index, std::string_view text);
// A property as the built-ins give it: "PICTURE" for a picture, "%f" for a real, "%lu" for the
// others.
std::string WndVbxValueText(const VbxControl& control, int property, int index);

// A picture from a .BMP or .ICO file; nothing for any other file.
VbxPictureRef WndLoadVbxPicture(std::string_view fileName);

}  // namespace parlotte
