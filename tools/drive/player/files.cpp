// The statements about files, which need no running program.

#include "platform/kernel/files.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "appfile/file_header.h"
#include "base/code_page.h"
#include "base/host_file.h"
#include "drive/player/dice.h"
#include "drive/player/verbs.h"
#include "outline/storage/records.h"
#include "platform/kernel/paths.h"
#include "platform/kernel/programs.h"

namespace parlotte::drive {
namespace {

namespace fs = std::filesystem;

constexpr int kLongestCompileTime = 100'000;

// A file beside the script, in any directory above it, or among the built programs.
fs::path SourceFile(const std::string& name, const Settings& settings) {
  for (fs::path above = fs::absolute(settings.scriptPath); above.has_relative_path();) {
    above = above.parent_path();
    if (fs::exists(above / AnsiToUtf8(name))) return above / AnsiToUtf8(name);
  }
  const fs::path built = fs::path(settings.toolDirectory) / AnsiToUtf8(name);
  if (!settings.toolDirectory.empty() && fs::exists(built)) return built;
  throw ScriptError("there is no file " + Quoted(name) + " beside or above the script");
}

constexpr std::string_view kHomeWord = "$PARLOTTE_HOME";

// A path may start with the home's folder, where the printed files are, which no drive shows.
std::string InHome(std::string path) {
  const char* home = std::getenv(kHomeWord.substr(1).data());
  if (home && path.starts_with(kHomeWord)) path.replace(0, kHomeWord.size(), Utf8ToAnsi(home));
  return path;
}

// The host path for a DOS path, whose directories are made.
fs::path Destination(const std::string& path) {
  const std::optional<std::string> hostPath = HostPath(InHome(path));
  if (!hostPath) throw ScriptError(Quoted(path) + " is not a path");
  fs::create_directories(fs::path(*hostPath).parent_path());
  return *hostPath;
}

void Compile(Words& words, const Settings& settings) {
  const fs::path source = SourceFile(words.Text(), settings);
  std::string command;
  for (const fs::path& path :
       {fs::path(settings.toolDirectory) / "mkapp", source, Destination(words.Text())}) {
    command += '"' + Utf8ToAnsi(path.string()) + "\" ";
  }
  std::optional<Program> mkapp = Program::Start(command);
  if (!mkapp || mkapp->WaitForExit(kLongestCompileTime) != EXIT_SUCCESS) {
    throw ScriptError("this failed: " + command);
  }
}

void Copy(Words& words, const Settings& settings) {
  const fs::path source = SourceFile(words.Text(), settings);
  fs::copy(source, Destination(words.Text()),
           fs::copy_options::overwrite_existing | fs::copy_options::recursive);
}

void WriteBytes(const std::string& path, const ByteVector& bytes) {
  if (!ReplaceHostFile(Destination(path), bytes)) throw ScriptError("cannot write " + Quoted(path));
}

void Write(Words& words) {
  const std::string path = words.Text();
  const std::string text = words.Text();
  WriteBytes(path, ByteVector(text.begin(), text.end()));
}

// One of the ways in which files go bad.
void DamageOnce(ByteVector& bytes, Dice& dice) {
  constexpr uint8_t kExtremes[] = {0x00, 0x7F, 0x80, 0xFF};
  constexpr int kLongestStretch = 32;
  const int size = static_cast<int>(bytes.size());
  const int position = dice.Between(0, size - 1);
  const int length = dice.Between(1, std::min(kLongestStretch, size - position));
  if (dice.OneIn(50)) {
    bytes.resize(position + 1);
  } else if (dice.OneIn(8)) {
    std::fill_n(&bytes[position], length, dice.Pick(kExtremes));
  } else if (dice.OneIn(8)) {
    std::memmove(&bytes[position], &bytes[dice.Between(0, size - length)], length);
  } else if (dice.OneIn(3)) {
    bytes[position] = dice.Pick(kExtremes);
  } else {
    bytes[position] ^= 1 << dice.Between(0, CHAR_BIT - 1);
  }
}

void Protect(Words& words) {
  constexpr auto kWriting =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  fs::permissions(Destination(words.Text()), kWriting, fs::perm_options::remove);
}

// As a full disk would, but in a way that a test can set up.
void LimitFiles(Words& words) {
  const auto size = static_cast<rlim_t>(words.Number());
  const rlimit limit{.rlim_cur = size, .rlim_max = size};
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw ScriptError("the file size cannot be limited");
}

// A block of up to 4 KB zeroed, set to 0xFF, or swapped with another.
void DamageBlock(ByteVector& bytes, Dice& dice) {
  constexpr int kLongestBlock = 4096;
  const int size = static_cast<int>(bytes.size());
  const int length = dice.Between(16, std::min(kLongestBlock, size / 2));
  const auto at = [&] { return bytes.begin() + dice.Between(0, size - length); };
  const auto block = at();
  switch (dice.Between(0, 2)) {
    case 0: std::fill_n(block, length, 0x00); break;
    case 1: std::fill_n(block, length, 0xFF); break;
    default: {
      const auto other = at();
      const ByteVector copy(block, block + length);
      std::copy_n(other, length, block);
      std::copy(copy.begin(), copy.end(), other);
    }
  }
}

// A value that a field can be damaged to: an extreme, its neighbour, or anything.
uint32_t DamagedValue(uint32_t value, uint32_t mask, Dice& dice) {
  constexpr int kWord = 0xFFFF;
  const auto anything =
      static_cast<uint32_t>(dice.Between(0, kWord)) << 16 | dice.Between(0, kWord);
  const uint32_t choices[] = {0, mask, mask >> 1, value + 1, value - 1, anything};
  return dice.Pick(choices) & mask;
}

void DamageField(Bytes bytes, size_t offset, size_t size, Dice& dice) {
  const uint32_t mask = size == 4 ? UINT32_MAX : (1U << (8 * size)) - 1;
  switch (size) {
    case 1: bytes.SetU8(offset, DamagedValue(bytes.U8(offset), mask, dice)); break;
    case 2: bytes.SetU16(offset, DamagedValue(bytes.U16(offset), mask, dice)); break;
    default: bytes.SetU32(offset, DamagedValue(bytes.U32(offset), mask, dice));
  }
}

// The segment descriptors of an application file that has no executable before it.
std::vector<size_t> DescriptorPlaces(ConstBytes file) {
  constexpr size_t kBlock = AppFileHeader::kSize;
  constexpr size_t kEnd = 94;
  std::vector<size_t> places;
  if (file.size() < kBlock + store::OutlineBlock::kFirstDescriptor) return places;
  const size_t end = std::min<size_t>(kBlock + file.U16(kBlock + kEnd), file.size());
  for (size_t place = kBlock + store::OutlineBlock::kFirstDescriptor;
       place + store::SegmentDescriptor::kSize <= end; place += store::SegmentDescriptor::kSize) {
    places.push_back(place);
  }
  return places;
}

// A field of a descriptor: the place or size of its image, its flags, or the word after them.
void DamageDescriptor(ByteVector& bytes, Dice& dice) {
  const std::vector<size_t> places = DescriptorPlaces(bytes);
  if (places.empty()) throw ScriptError("the file has no segments");
  constexpr std::pair<size_t, size_t> kFields[] = {{0, 4}, {4, 4}, {12, 1}, {13, 1}, {14, 2}};
  const auto [offset, size] = dice.Pick(kFields);
  DamageField(bytes, dice.Pick(places) + offset, size, dice);
}

// A word of a string heap or of the store of objects, where it lies in the file as it is.
void DamageHeapWord(ByteVector& bytes, Dice& dice) {
  constexpr auto kHeaps =
      Raw(store::SegmentFlag::kStringHeap) | Raw(store::SegmentFlag::kBlobStore);
  std::vector<std::pair<size_t, size_t>> heaps;  // Where each image lies, and its size.
  for (const size_t place : DescriptorPlaces(bytes)) {
    const store::SegmentDescriptor descriptor(Bytes(bytes).From(place));
    const size_t position = descriptor.filePosition().get();
    const size_t size = descriptor.size().get();
    if ((Raw(descriptor.flags().get()) & kHeaps) &&
        descriptor.method() == store::StorageMethod::kPlain && position + size <= bytes.size() &&
        size >= 2) {
      heaps.emplace_back(position, size);
    }
  }
  if (heaps.empty()) throw ScriptError("the file has no heap that is stored as it is");
  const auto [position, size] = dice.Pick(heaps);
  DamageField(bytes, position + 2 * dice.Between(0, static_cast<int>(size / 2) - 1), 2, dice);
}

// `damage PATH SEED [end | blocks | descriptors | heaps] as PATH`: bytes here and there; the file
// cut at SEED times 16, counted round its size; blocks; fields of the segment table; or words of
// the heaps.
void Damage(Words& words) {
  constexpr int kMostPlaces = 12;
  constexpr int kEndStep = 16;
  const std::string path = words.Text();
  std::optional<ByteVector> bytes = ReadFile(path);
  if (!bytes || bytes->empty()) throw ScriptError("there is nothing in " + Quoted(path));
  const int seed = words.Number();
  Dice dice(seed);
  if (words.Accept("end")) {
    bytes->resize(static_cast<size_t>(std::abs(seed)) * kEndStep % bytes->size());
  } else {
    void (*damage)(ByteVector&, Dice&) = DamageOnce;
    if (words.Accept("blocks")) damage = DamageBlock;
    if (words.Accept("descriptors")) damage = DamageDescriptor;
    if (words.Accept("heaps")) damage = DamageHeapWord;
    const int places = damage == DamageOnce ? dice.Between(1, kMostPlaces) : dice.Between(1, 3);
    for (int left = places; left > 0; --left) damage(*bytes, dice);
  }
  if (!words.Accept("as")) throw ScriptError("a damaged copy needs \"as\" and its path");
  WriteBytes(words.Text(), *bytes);
}

void ExpectFile(Words& words) {
  const std::string path = InHome(words.Text());
  const std::optional<ByteVector> bytes = ReadFile(path);
  if (words.Accept("missing")) {
    if (bytes) throw ScriptError(Quoted(path) + " exists");
    return;
  }
  if (!bytes) throw ScriptError("there is no file " + Quoted(path));
  const std::string text(bytes->begin(), bytes->end());
  bool isMet = true;
  if (words.Accept("is")) isMet = text == words.Text();
  if (words.Accept("contains")) isMet = text.find(words.Text()) != text.npos;
  if (words.Accept("lacks")) isMet &= text.find(words.Text()) == text.npos;
  if (!isMet) throw ScriptError(Quoted(path) + " holds " + Quoted(text));
}

// Another program, such as an object's server, changes files in its own time, not the program's.
void AwaitFile(Words& words) {
  constexpr auto kLongestWait = std::chrono::seconds(30);
  constexpr auto kStep = std::chrono::milliseconds(10);
  constexpr auto kSettle = std::chrono::milliseconds(200);  // For the program to end, say.
  const std::string path = InHome(words.Text());
  const bool isMissingWanted = words.Accept("missing");
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  while (FileExists(path) == isMissingWanted) {
    if (std::chrono::steady_clock::now() > deadline)
      throw ScriptError(Quoted(path) + (isMissingWanted ? " is still there" : " never came"));
    std::this_thread::sleep_for(kStep);
  }
  std::this_thread::sleep_for(kSettle);
}

}  // namespace

bool TryFileStatement(Words words, const Settings& settings) {
  if (words.Accept("compile")) {
    Compile(words, settings);
  } else if (words.Accept("copy")) {
    Copy(words, settings);
  } else if (words.Accept("write")) {
    Write(words);
  } else if (words.Accept("protect")) {
    Protect(words);
  } else if (words.Accept("limit") && words.Accept("files")) {
    LimitFiles(words);
  } else if (words.Accept("damage")) {
    Damage(words);
  } else if (words.Accept("await") && words.Accept("file")) {
    AwaitFile(words);
  } else if (words.Accept("expect") && words.Accept("file")) {
    ExpectFile(words);
  } else {
    return false;
  }
  words.ExpectEnd();
  return true;
}

}  // namespace parlotte::drive
