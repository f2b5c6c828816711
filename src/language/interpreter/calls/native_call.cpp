/*
 * Calls a C function through libffi with arguments described at run time. CallNative walks the
 * values, groups those that the layout joins into a structure, and adds each argument to a
 * NativeCall. That object collects types, argument bytes and the places to read back, then makes
 * the call, stores the receive arguments and converts the result. All arguments must be added
 * before the call, and the object must outlive it because it owns the memory that the callee sees.
 */
#include "language/interpreter/calls/native_call.h"

#include <ffi.h>

#include <algorithm>
#include <array>
#include <bit>
#include <deque>

#include "language/interpreter/errors.h"
#include "resources/string_id.h"

namespace parlotte::exec {
namespace {

// libffi reads and writes whole registers, also for values that are shorter.
constexpr size_t kRegisterSlack = 16;

// Describes packed structures to libffi, which knows only naturally aligned ones.
class StructureTypes {
 public:
  ffi_type* OfBytes(size_t count) { return Make(std::vector(count, &ffi_type_uint8), count); }

  // Members follow each other without padding. An int32 and then an int16 lie at 0 and 4, both
  // aligned, for a size of 6; in the other order the int32 lies at 2, which is misaligned.
  ffi_type* OfMembers(std::vector<ffi_type*> members) {
    size_t size = 0;
    bool isAligned = true;
    for (const ffi_type* member : members) {
      isAligned &= size % member->alignment == 0;
      size += member->size;
    }
    // The convention passes a structure with a misaligned member on the stack. So does libffi, for
    // one with a member that is too large for registers.
    constexpr size_t kTooLargeForRegisters = 128;
    // Only the member list is replaced. The size passed on is still the real sum, so it matches
    // the packed bytes.
    if (!isAligned) members = {OfBytes(kTooLargeForRegisters)};
    return Make(std::move(members), size);
  }

 private:
  ffi_type* Make(std::vector<ffi_type*> members, size_t size) {
    members.push_back(nullptr);
    ffi_type** elements = elements_.emplace_back(std::move(members)).data();
    // libffi works out a layout of its own only for a structure of size 0. The size given here
    // keeps it from adding padding.
    return &types_.emplace_back(ffi_type{size, 1, FFI_TYPE_STRUCT, elements});
  }

  // Deques, since growing at the end leaves the elements in place, and libffi types point to them.
  std::deque<std::vector<ffi_type*>> elements_;
  std::deque<ffi_type> types_;
};

// A value as the callee gets it.
struct Native {
  ffi_type* type;
  ByteVector bytes;
};

// Holds the address of the target's bytes, so the target must already be kept and must not be
// resized before the call.
Native AddressOf(const ByteVector& target) {
  return {&ffi_type_pointer,
          ConstBytes(std::bit_cast<std::array<uint8_t, sizeof(void*)>>(target.data())).ToVector()};
}

bool IsPassedAsBytes(Form form) { return form == Form::kText || form == Form::kBuffer; }

class NativeCall {
 public:
  void AddPlain(Passing passing, Value& value) {
    if (IsPassedAsBytes(passing.form) || !passing.isReceive) {
      return AddArgument(Convert(passing, value, 0));
    }
    ByteVector& variable = Keep(Convert(passing, value, 0).bytes);
    returns_.push_back({&value, passing.form, variable});
    AddArgument(AddressOf(variable));
  }

  // Receive members lie in the structure itself, so they come back only when it goes by address.
  void AddStructure(std::span<const Passing> passings, std::span<const ParameterSlot> slots,
                    std::span<Value> values) {
    std::vector<ffi_type*> types;
    ByteVector packed;
    for (size_t i = 0; i < slots.size(); ++i) {
      const Native member = Convert(passings[i], values[i], slots[i].textLength);
      types.push_back(member.type);
      AppendBytes(packed, member.bytes);
    }
    if (!slots.front().opensStructurePointer) {
      return AddArgument({structures_.OfMembers(types), packed});
    }
    ByteVector& structure = Keep(packed);
    for (size_t i = 0, offset = 0; i < slots.size(); offset += types[i++]->size) {
      // A text or buffer without a length in the slot is a pointer within the structure, and
      // AddressOfCopy has already noted its return. Reading it here would take the pointer's own
      // bytes for the text.
      const bool isInline = slots[i].textLength > 0 || !IsPassedAsBytes(passings[i].form);
      if (passings[i].isReceive && isInline) {
        returns_.push_back(
            {&values[i], passings[i].form, ConstBytes(structure).Sub(offset, types[i]->size)});
      }
    }
    AddArgument(AddressOf(structure));
  }

  Value Call(void* function, Form result) {
    ffi_cif signature;
    if (ffi_prep_cif(&signature, FFI_DEFAULT_ABI, static_cast<unsigned>(types_.size()),
                     TypeOf(result), types_.data()) != FFI_OK) {
      ThrowDamagedData();
    }
    // libffi widens a short integer result to a whole register, so the room must exceed the size
    // of the form.
    alignas(double) std::array<uint8_t, 2 * kRegisterSlack> returned{};
    ffi_call(&signature, FFI_FN(function), returned.data(), arguments_.data());

    for (const Return& each : returns_) *each.value = Read(each.bytes, each.form);
    if (result != Form::kText) return ReadExternal(returned, result);
    // The pointer may lead into an argument, whose bytes are still kept here. Null gives an empty
    // reference, as a view cannot be made from it.
    const char* text = nullptr;
    std::memcpy(&text, returned.data(), sizeof text);
    return Value(text ? StringRef(std::string_view(text)) : StringRef());
  }

 private:
  // Where the callee leaves a receive argument.
  struct Return {
    Value* value;
    Form form;
    ConstBytes bytes;
  };

  static Value Read(ConstBytes bytes, Form form) {
    if (form == Form::kText) return Value(StringRef(bytes.Text()));
    if (form == Form::kBuffer) return Value(StringRef::FromBytes(bytes));
    return ReadExternal(bytes, form);
  }

  ffi_type* TypeOf(Form form) {
    switch (form) {
      case Form::kVoid: return &ffi_type_void;
      case Form::kInt8: return &ffi_type_sint8;
      case Form::kUInt8: return &ffi_type_uint8;
      case Form::kInt16: return &ffi_type_sint16;
      case Form::kUInt16:
      case Form::kHandle: return &ffi_type_uint16;
      case Form::kInt32: return &ffi_type_sint32;
      case Form::kUInt32:
      case Form::kItem:
      case Form::kString: return &ffi_type_uint32;
      case Form::kFloat: return &ffi_type_float;
      case Form::kDouble: return &ffi_type_double;
      case Form::kText:
      case Form::kBuffer: return &ffi_type_pointer;
      default: return structures_.OfBytes(SizeOf(form));
    }
  }

  Native Convert(Passing passing, Value& value, size_t textLength) {
    if (textLength > 0) {
      ByteVector text = AsBytes(value.string().text()).ToVector();
      // Cuts or fills the text to the member's exact size: "abcdef" in 4 bytes becomes "abcd",
      // with no ending zero.
      text.resize(textLength);
      return {structures_.OfBytes(textLength), text};
    }
    if (IsPassedAsBytes(passing.form)) return AddressOfCopy(passing, value);
    Native native{TypeOf(passing.form), ByteVector(SizeOf(passing.form))};
    if (passing.form == Form::kString) {
      Bytes(native.bytes).SetU32(0, Raw(value.string().handle()));  // Only lent.
    } else {
      WriteExternal(native.bytes, passing.form, value);
    }
    return native;
  }

  // Other variables and stored literals may share the string, so the callee gets a copy.
  Native AddressOfCopy(Passing passing, Value& value) {
    const ConstBytes bytes = value.string().bytes();
    const ByteVector& copy = Keep(bytes.ToVector());
    if (passing.isReceive) {
      // The string's present length is all the room that the callee is offered, so a null string
      // cannot receive.
      if (!value.string().handle()) ExecFatalError(StringId::kStringHasNoLength);
      // Leaves out the slack: of 10 bytes, 26 are kept but 10 are read back.
      returns_.push_back({&value, passing.form, ConstBytes(copy).First(bytes.size())});
    }
    return AddressOf(copy);
  }

  // Keeps bytes for the duration of the call, with zeros after them.
  ByteVector& Keep(ByteVector bytes) {
    bytes.resize(bytes.size() + kRegisterSlack);
    return kept_.emplace_back(std::move(bytes));
  }

  void AddArgument(Native argument) {
    // Both lists must grow together, as libffi matches types and arguments by index.
    types_.push_back(argument.type);
    arguments_.push_back(Keep(std::move(argument.bytes)).data());
  }

  StructureTypes structures_;
  std::deque<ByteVector> kept_;
  std::vector<ffi_type*> types_;
  std::vector<void*> arguments_;
  std::vector<Return> returns_;
};

// How many slots from the first make up one structure; 0 when the first is a plain parameter.
size_t MemberCount(std::span<const ParameterSlot> slots) {
  if (!slots.front().opensStructure && !slots.front().opensStructurePointer) return 0;
  // The search includes the first slot, so a structure of one member may open and close there and
  // counts 1.
  const auto last = std::ranges::find(slots, true, &ParameterSlot::closesStructure);
  if (last == slots.end()) ThrowDamagedData();
  return static_cast<size_t>(last - slots.begin()) + 1;
}

}  // namespace

Value CallNative(void* function, Form result, std::span<const Passing> passings,
                 std::span<const ParameterSlot> layout, std::span<Value> values) {
  // One slot for each value keeps the walk below within the layout.
  if (!layout.empty() && layout.size() != values.size()) ThrowDamagedData();
  NativeCall call;
  for (size_t i = 0; i < values.size();) {
    const size_t members = layout.empty() ? 0 : MemberCount(layout.subspan(i));
    if (members == 0) {
      call.AddPlain(passings[i], values[i]);
      ++i;
    } else {
      // The other two spans run on to the end; the length of the layout part sets how many members
      // are taken.
      call.AddStructure(passings.subspan(i), layout.subspan(i, members), values.subspan(i));
      i += members;
    }
  }
  return call.Call(function, result);
}

}  // namespace parlotte::exec
