// mkapp SOURCE.apt OUT.run: compiles a text outline into a run-only file.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/code_page.h"
#include "base/host_file.h"
#include "base/text.h"
#include "language/compiler/make_application.h"
#include "platform/kernel/paths.h"

namespace parlotte {
namespace {

constexpr int kUsageError = 2;

// A host path in the form that the system's own file routines take.
std::string SystemPath(const std::filesystem::path& path) { return Utf8ToAnsi(path.string()); }

void PrintError(const std::string& file, uint32_t line, std::string_view text) {
  const std::string place = line == 0 ? file : file + ":" + std::to_string(line);
  const std::string message = AnsiToUtf8(TrimEnd(ReplaceAll(text, "\r\n", "\n"), "\n"));
  std::fprintf(stderr, "%s: %s\n", place.c_str(), message.c_str());
}

bool Make(const std::string& sourcePath, const std::string& targetPath) {
  const std::optional<ByteVector> source = ReadHostFile(sourcePath);
  if (!source) {
    PrintError(sourcePath, 0, "Cannot read file.");
    return false;
  }
  // The pictures and libraries that a source names lie beside it.
  SetCurrentDirectory(SystemPath(std::filesystem::absolute(sourcePath).parent_path()));
  return MakeApplication(
      ConstBytes(*source).Chars(), SystemPath(std::filesystem::absolute(targetPath)),
      [&](uint32_t line, std::string_view text) { PrintError(sourcePath, line, text); });
}

}  // namespace
}  // namespace parlotte

int main(int count, char** arguments) {
  if (count != 3) {
    std::fputs("usage: mkapp SOURCE.apt OUT.run\n", stderr);
    return parlotte::kUsageError;
  }
  parlotte::FailWritesPastSizeLimit();
  return parlotte::Make(arguments[1], arguments[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
