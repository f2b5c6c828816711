// Small operations on characters and texts in code page 1252.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlotte {

constexpr bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// These know the accented letters.
bool IsCharAlpha(char character);
bool IsCharAlphaNumeric(char character);
char ToUpper(char character);
char ToLower(char character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// Negative, zero or positive.
int CompareIgnoringCase(std::string_view a, std::string_view b);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

inline constexpr std::string_view kBlanks = " \t";

std::string_view TrimStart(std::string_view text, std::string_view characters = kBlanks);
std::string_view TrimEnd(std::string_view text, std::string_view characters = kBlanks);
std::string_view Trim(std::string_view text, std::string_view characters = kBlanks);

// Removes a prefix from a text that has it, and says whether it had.
bool ConsumePrefix(std::string_view& text, std::string_view prefix);

// The pieces between separators, empty ones too.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The lines of a text without their ends, LF or CR LF. A final line end starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// What follows the last ".", as the extension of "ORDERS.RUN" or the key of "Files.Main"; empty
// when there is no dot.
std::string_view StrLastDot(std::string_view text);

// The value of a text that is one integer, with an optional minus sign, and nothing else.
std::optional<int64_t> ParseInteger(std::string_view text, int base = 10);

// The value of the decimal integer that starts a text, after any blanks; 0 if there is none.
int64_t LeadingInteger(std::string_view text);

}  // namespace parlotte
