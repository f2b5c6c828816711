// Text is code page 1252 inside the program and UTF-8 at the host's edge.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parlotte {

char32_t AnsiToUnicode(char character);
std::optional<char> UnicodeToAnsi(char32_t codePoint);

// Such a text reads the same in both.
bool IsAscii(std::string_view text);

std::string AnsiToUtf8(std::string_view text);

// A character that the code page lacks, or a malformed one, becomes "?".
std::string Utf8ToAnsi(std::string_view text);

// Whether the system's character set is a double-byte one. Code page 1252 is not, so the flag is
// off unless a caller turns it on; the forms of searching and of texts that such a set needs
// follow it.
bool AppDoubleByteFlag();
void AppSetDoubleByteFlag(bool isDoubleByte);

}  // namespace parlotte
