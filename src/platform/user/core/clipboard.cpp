/*
 * Keeps the clipboard's formats in the shared user state and mirrors the text to the host.
 * GiveHost remembers the text it handed over, and CurrentData compares that with what the host
 * holds now to notice a copy made by another program. Reads and additions go through CurrentData
 * for this reason. Without a host, the program's own data is all there is.
 */
#include "platform/user/clipboard.h"

#include "base/code_page.h"
#include "base/text.h"
#include "platform/user/core/state.h"

namespace parlotte {
namespace {

using user::GetState;

constexpr ClipboardFormat kFirstRegisteredFormat = 0xC000;

void GiveHost(std::string text) {
  if (GetState().host) GetState().host->SetClipboardText(text);
  GetState().clipboard.hostText = std::move(text);
}

// The clipboard's formats, after taking over whatever another program has copied meanwhile.
auto& CurrentData() {
  user::ClipboardState& clipboard = GetState().clipboard;
  if (!GetState().host) return clipboard.data;
  std::string hostText = GetState().host->ClipboardText();
  // The same text as last time means that nobody else has copied, so the formats the host does not
  // know are kept.
  if (hostText == clipboard.hostText) return clipboard.data;

  clipboard.data.clear();
  // Line ends are first reduced to LF; otherwise a CR LF already there would become CR CR LF.
  const std::string text = ReplaceAll(ReplaceAll(Utf8ToAnsi(hostText), "\r\n", "\n"), "\n", "\r\n");
  if (!text.empty()) clipboard.data[CF_TEXT].assign(text.begin(), text.end());
  clipboard.hostText = std::move(hostText);
  return clipboard.data;
}

// Text ends at its first zero byte, or at the end of the data if there is none.
std::string TextOf(std::span<const uint8_t> data) {
  return {data.begin(), std::ranges::find(data, 0)};
}

}  // namespace

// Names are compared in upper case and numbered by their place in the list: the first gives
// 0xC000, the second 0xC001.
ClipboardFormat RegisterClipboardFormat(std::string_view name) {
  std::vector<std::string>& names = GetState().clipboard.formatNames;
  const size_t index = std::ranges::find(names, ToUpper(name)) - names.begin();
  if (index == names.size()) names.push_back(ToUpper(name));
  return static_cast<ClipboardFormat>(kFirstRegisteredFormat + index);
}

void EmptyClipboard() {
  GetState().clipboard.data.clear();
  GiveHost({});
}

bool IsClipboardFormatAvailable(ClipboardFormat format) { return CurrentData().contains(format); }

void SetClipboardData(ClipboardFormat format, std::span<const uint8_t> data) {
  CurrentData()[format].assign(data.begin(), data.end());
  // Only text reaches the host, in UTF-8 and with LF line ends.
  if (format == CF_TEXT) GiveHost(AnsiToUtf8(ReplaceAll(TextOf(data), "\r\n", "\n")));
}

std::optional<std::vector<uint8_t>> GetClipboardData(ClipboardFormat format) {
  const auto& data = CurrentData();
  const auto found = data.find(format);
  return found != data.end() ? std::optional(found->second) : std::nullopt;
}

void SetClipboardText(std::string_view text) {
  // Emptying first drops the other formats, which SetClipboardData alone would keep.
  EmptyClipboard();
  SetClipboardData(CF_TEXT, std::vector<uint8_t>(text.begin(), text.end()));
}

std::optional<std::string> GetClipboardText() {
  const auto data = GetClipboardData(CF_TEXT);
  return data ? std::optional(TextOf(*data)) : std::nullopt;
}

}  // namespace parlotte
