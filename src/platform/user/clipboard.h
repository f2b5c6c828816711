// The clipboard. Text is shared with the host's desktop; other formats stay within the program.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace parlotte {

using ClipboardFormat = uint16_t;

enum : ClipboardFormat { CF_TEXT = 1, CF_BITMAP = 2, CF_METAFILEPICT = 3, CF_DIB = 8 };

// The same name always gives the same format.
ClipboardFormat RegisterClipboardFormat(std::string_view name);

void EmptyClipboard();
bool IsClipboardFormatAvailable(ClipboardFormat format);
// Adds a format to what the clipboard holds.
void SetClipboardData(ClipboardFormat format, std::span<const uint8_t> data);
std::optional<std::vector<uint8_t>> GetClipboardData(ClipboardFormat format);

// Replaces all that the clipboard holds. Lines end in CR LF.
void SetClipboardText(std::string_view text);
std::optional<std::string> GetClipboardText();

}  // namespace parlotte
