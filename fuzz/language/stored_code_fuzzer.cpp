// Runs a compiled application after damaging what the compiler stored: code blocks, function and
// variable records, class tables and the symbol table. The input is a list of bytes to change.
#include <map>
#include <vector>

#include "harness/base/test_files.h"
#include "harness/language/vex_app.h"
#include "language/interpreter/run.h"
#include "outline/item_data.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "outline/segments.h"

namespace parlotte {
namespace {

// It has no loop, so that no damage can make it run for ever.
constexpr std::string_view kProgram = R"(
  Class Definitions
    Functional Class: Base
      Instance Variables
        String: name
        Number: counts[2]
      Functions
        Function: Size
          Actions
            Return counts[1]
        Function: Late
          Actions
            Return ..Size()
    Functional Class: Derived
      Derived From
        Class: Base
      Class Variables
        Date/Time: made
      Instance Variables
        Object: inner
          Class: Base
      Functions
        Function: Size
          Actions
            Set made = 1994-03-12 + inner.Late()
            Return made - 1994-01-01
  Variables
    Number: n
    String: s
    Window Handle: h
    Object: one
      Class: Derived
    Object: many[2]
      Class: Derived
  Internal Functions
    Function: Describe
      Returns
        String:
      Parameters
        Receive String: text
        Object: any
          Class: Base
      Static Variables
        Number: calls
      Local variables
        String: parts[2]
      Actions
        Set calls = calls + any.Late() / 3
        Set parts[1] = any.name || text
        Set text = parts[1]
        Return text || '!'
  Application Actions
    On VEM_AppStartup
      Set many[1].name = 'second'
      Set s = Describe(many[1].name, one)
      If s AND NOT h OR s < 'x'
        Set n = many[1].Late() | 4
      Select Case n
        Case 1
          Break
        Default
          Set n = form.total
  Form Window: form
    Automatically Created at Runtime? No
    Window Variables
      Number: total
)";

// FindTargets looks for each of these on every item; a value that an item lacks makes no target.
constexpr DataCode kCompiledCodes[] = {
    DataCode::kCode,          DataCode::kStruct,    DataCode::kLong,
    DataCode::kInt,           DataCode::kVarOffset, DataCode::kArrayBounds,
    DataCode::kClassMessages, DataCode::kItem,      DataCode::kVirtualFunctions,
};

// A value of an item or, without an item, a symbol segment.
struct Target {
  // A null item means that segment is the one in use, and code then means nothing; with an item it
  // is the other way round.
  HITEM item;
  DataCode code;
  SegmentId segment;
  // The bytes as the compiler left them. Damage is made on a copy, and RunDamaged writes these
  // back afterwards.
  ByteVector sound;

  void Write(ConstBytes bytes) const {
    if (item) {
      ItemWriteData(item, code, bytes);
    } else {
      // Overwrites from offset 0. RunDamaged never changes a length, so this replaces the whole
      // content of the segment.
      OutSegData(segment).Put(0, bytes);
    }
  }
};

// Must run after the program is loaded and before any damage, as it copies what it finds as the
// sound state.
std::vector<Target> FindTargets() {
  std::vector<Target> targets;
  for (HITEM item = OutRoot(); item; item = ItemNextPreorder(item)) {
    for (const DataCode code : kCompiledCodes) {
      if (const auto data = ItemFindData(item, code)) {
        targets.push_back({item, code, {}, data->ToVector()});
      }
    }
  }
  for (size_t bucket = 0; bucket < kSymbolSegmentCount; ++bucket) {
    const SegmentId segment = OutSymbolSegment(bucket);
    targets.push_back({{}, {}, segment, OutSegData(segment).ToVector()});
  }
  // RunDamaged takes an offset modulo the size of the value, so an empty one would divide by zero.
  std::erase_if(targets, [](const Target& target) { return target.sound.empty(); });
  return targets;
}

void RunDamaged(ConstBytes input) {
  static const ScratchHome home;
  static VexApp& app = *new VexApp(kProgram);
  if (!app.loaded()) std::abort();
  // Filled once. Its elements never move afterwards, so their addresses can serve as keys of the
  // map below.
  static const std::vector<Target> targets = FindTargets();
  ExecRunOptions().maxArrayBytes = 100'000;  // Filling a vast array is slow, and shows nothing.

  constexpr size_t kChangeSize = 5;  // target, offset, new byte
  std::map<const Target*, ByteVector> damaged;
  // Each change takes five bytes; a shorter rest is ignored. Both numbers wrap to fit: target 45
  // of 40 is target 5, and offset 12 in a value of 10 bytes is 2.
  for (ByteReader reader(input); reader.rest().size() >= kChangeSize;) {
    const Target& target = targets[reader.U16() % targets.size()];
    // The first change to a target copies its sound bytes, and later ones add to that copy, so
    // that a single write below carries them all.
    ByteVector& bytes = damaged.try_emplace(&target, target.sound).first->second;
    const size_t offset = reader.U16() % bytes.size();
    bytes[offset] = reader.U8();
  }
  for (const auto& [target, bytes] : damaged) target->Write(bytes);
  app.Run();
  ExecRunStop();
  app.TakeBoxes();
  // Put back once the run has stopped, so that the next input starts from the compiled program
  // again.
  for (const auto& [target, bytes] : damaged) target->Write(target->sound);
}

}  // namespace
}  // namespace parlotte

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  parlotte::RunDamaged({data, size});
  return 0;
}
