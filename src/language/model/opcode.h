// The instruction set of compiled code: the opcodes, and what their type bytes mean.
// Comments list the operands in order; one in brackets depends on the type byte.
#pragma once

#include <cstddef>
#include <cstdint>

namespace parlotte {

enum class Opcode : uint8_t {
  kLeaf = 0,

  kAdd = 1,
  kDatePlusDays = 2,
  kSubtract = 3,
  kDateMinusDays = 4,
  kDateDifference = 5,
  kMultiply = 6,
  kDivide = 7,
  kNegate = 8,

  // CallDescriptor, then for each argument its kPass record and its copy-back (or none).
  kCallExternal = 9,

  // kOr and kAnd take any number of operands and stop at the first that decides.
  kOr = 10,
  kAnd = 11,
  kNot = 12,

  kNumberLess = 13,
  kNumberGreater = 14,
  kNumberEqual = 15,
  kNumberLessOrEqual = 16,
  kNumberGreaterOrEqual = 17,
  kNumberNotEqual = 18,
  kStringLess = 19,
  kStringGreater = 20,
  kStringEqual = 21,
  kStringLessOrEqual = 22,
  kStringGreaterOrEqual = 23,
  kStringNotEqual = 24,
  kDateLess = 25,
  kDateGreater = 26,
  kDateEqual = 27,
  kDateLessOrEqual = 28,
  kDateGreaterOrEqual = 29,
  kDateNotEqual = 30,
  kHandleLess = 31,
  kHandleGreater = 32,
  kHandleEqual = 33,
  kHandleLessOrEqual = 34,
  kHandleGreaterOrEqual = 35,
  kHandleNotEqual = 36,

  kConcatenate = 37,
  kBitAnd = 38,
  kBitOr = 39,

  // Variables; the type byte holds a VariableKind. [window or address], [offset], value to store.
  kReadDate = 40,
  kReadHandle = 41,
  kReadNumber = 42,
  kReadString = 43,
  kReadLong = 44,
  kVariableAddress = 45,
  kStoreDate = 46,
  kStoreHandle = 47,
  kStoreNumber = 48,
  kStoreString = 49,

  // array, index
  kReadDateElement = 50,
  kReadHandleElement = 51,
  kReadNumberElement = 52,
  kReadStringElement = 53,

  // FunctionReference or a base switch, then for each argument its value and copy-back (or none).
  kCallFunction = 54,

  // Child windows; the type byte holds a WindowContainer. [container], [control id], value to set.
  kReadFieldNumber = 55,
  kReadFieldString = 56,
  kReadFieldDate = 57,
  kSetFieldNumber = 58,
  kSetFieldString = 59,
  kSetFieldDate = 60,
  kReadScrollPosition = 61,
  kSetScrollPosition = 62,

  // Computes nothing: its result offset names the place of a record that has already run.
  kSharedValue = 63,

  kReturnDate = 64,
  kReturnHandle = 65,
  kReturnNumber = 66,
  kReturnString = 67,

  // Child windows again.
  kReadCheck = 68,
  kSetCheck = 69,
  kChildWindow = 70,

  kWindowOfItem = 71,  // item
  kLongLiteral = 72,   // literal

  // array, index, value
  kStoreDateElement = 73,
  kStoreHandleElement = 74,
  kStoreNumberElement = 75,
  kStoreStringElement = 76,

  // Arguments of kCallExternal that go by value.
  kPassBool = 77,
  kPassDate = 78,
  kPassHandle = 79,
  kPassByte = 80,
  kPassChar = 81,
  kPassDouble = 82,
  kPassDword = 83,
  kPassFloat = 84,
  kPassInt = 85,
  kPassLong = 86,
  kPassNumber = 87,
  kPassWord = 88,

  // Arguments that go by reference. After the call the operand's own place holds what the callee
  // left, in external form.
  kPassHandleRef = 89,
  kPassBoolRef = 90,
  kPassDateRef = 91,
  kPassByteRef = 92,
  kPassCharRef = 93,
  kPassDoubleRef = 94,
  kPassDwordRef = 95,
  kPassFloatRef = 96,
  kPassIntRef = 97,
  kPassLongRef = 98,
  kPassNumberRef = 99,
  kPassWordRef = 100,
  kPassReceiveHString = 101,
  kPassReceiveText = 102,
  kPassHStringRef = 103,
  kPassReceiveBuffer = 104,

  kPassHString = 105,
  kPassText = 106,
  kPassBuffer = 107,
  kPassTemplate = 108,  // also the address for a receive window parameter

  // From external form back to a value, for copy-backs; in the order of opcodes 89 to 104.
  kReceiveHandle = 109,
  kReceiveBool = 110,
  kReceiveDate = 111,
  kReceiveByte = 112,
  kReceiveChar = 113,
  kReceiveDouble = 114,
  kReceiveDword = 115,
  kReceiveFloat = 116,
  kReceiveInt = 117,
  kReceiveLong = 118,
  kReceiveNumber = 119,
  kReceiveWord = 120,
  kReceiveHString = 121,
  kReceiveText = 122,
  kReceiveHStringRef = 123,
  kReceiveBuffer = 124,

  // The same for the result of a kCallExternal.
  kResultDouble = 125,
  kResultNumber = 126,
  kResultFloat = 127,
  kResultLong = 128,
  kResultDate = 129,
  kResultHandle = 130,
  kResultString = 131,
  kResultTemplate = 132,
  kResultInt = 133,
  kResultChar = 134,
  kResultUnsigned = 135,

  kDiscardString = 136,
  kCopyString = 137,

  kOffsetInWindow = 138,       // symbol index, window
  kCheckWindow = 139,          // window, template or class; the type byte holds kCheck flags
  kCheckBindContext = 140,     // item, result
  kTemplateAboveForm = 141,    // template
  kTemplateAboveWindow = 142,  // window, template
  kCheckObjectBase = 143,      // address, result
  kItemControlId = 144,
  kItemColumnId = 145,

  // Base switches head a kCallFunction. Their first operand is the function.
  kEnterWindow = 146,       // window
  kLateBound = 147,         // [window, class]; the function is a LateBoundCall
  kEnterChildWindow = 149,  // window, control id, object offset
  kEnterElement = 150,      // element address, object offset, item
  kSwitchScope = 151,       // [window], [object offset], [item], [class offset]; see ScopeSwitch

  kMdiWindow = 152,
  kFormWindow = 153,
  kElementMember = 154,   // array, index, offset, [value]; a ValueClass and kMemberReadFlag
  kElementAddress = 155,  // array, index; gives an ObjectReference
  kReleaseString = 156,
  kIsSet = 157,  // value; the type byte holds its ValueClass

  kEnterObject = 158,          // a base switch: function, ObjectReference, object offset
  kMakeObjectReference = 159,  // as a variable, then the class
  kReadObjectReference = 160,  // as a variable
  kPassObject = 161,           // an argument of kCallExternal

  kItemOfWindow = 162,     // [control id]; the type byte is kItemOfForm or kItemOfMdiWindow
  kWindowAboveForm = 163,  // the type byte counts the levels
};

inline constexpr size_t kOpcodeCount = 164;

// Whether a constant expression may hold the opcode: the operators do, calls and variables not.
constexpr bool IsConstantOpcode(Opcode opcode) {
  return opcode <= Opcode::kBitOr && opcode != Opcode::kCallExternal;
}

// Where a variable lives: the low half of the type byte of a variable opcode.
enum class VariableKind : uint8_t {
  kLocal = 1,
  kParameter = 2,
  kCallerParameter = 3,  // while receive parameters are copied back
  kForm = 4,
  kGlobal = 5,
  kSqlBuffer = 6,
  kObject = 7,
  kWindow = 8,  // of the window in the first operand
  kClass = 9,
  kAddress = 10,      // at the FarPtr in the first operand
  kChildObject = 11,  // of the class object whose window is the first operand
};
// Set in the same byte when an offset operand follows.
inline constexpr uint8_t kVariableOffsetFlag = 0x80;

// Whose child a child-window opcode means: the low three bits of its type byte.
enum class WindowContainer : uint8_t {
  kForm = 1,
  kOperand = 2,
  kMdiWindow = 3,
  kCurrentItem = 4,  // hWndItem itself; there is no control id
};
inline constexpr uint8_t kWindowContainerMask = 0x07;

// How kSwitchScope moves the bases: the low half of its type byte. d is its object offset and k
// its class offset.
enum class ScopeSwitch : uint8_t {
  kOuterObject = 0,      // object = outer + d
  kGlobalObject = 1,     // outer = globals; object = globals + d
  kLocalObject = 2,      // outer = locals; object = locals + d
  kMemberObject = 3,     // object += d
  kChildWindow = 4,      // enter the child window; class -= k; object += d
  kWindow = 5,           // enter the window; class -= k; object += d
  kBasePart = 6,         // class += k; object += d
  kClassPart = 7,        // object = class + d
  kEnclosingPart = 8,    // object -= d; class += k
  kWindowClassPart = 9,  // enter the window; object += offset of the class operand's part + d
};
// Which operands it has.
inline constexpr uint8_t kSwitchObjectOffsetFlag = 0x20;
inline constexpr uint8_t kSwitchItemFlag = 0x40;
inline constexpr uint8_t kSwitchClassOffsetFlag = 0x80;

// kCheckWindow compares with a template when its type byte is 0, else with a class.
inline constexpr uint8_t kCheckClassFlag = 0x01;
inline constexpr uint8_t kCheckDerivedFlag = 0x02;

// The type byte of a kLateBound that has a window and a class operand.
inline constexpr uint8_t kLateBoundThroughWindow = 1;

// Set in the type byte of a kElementMember that reads; one that stores has a fourth operand.
inline constexpr uint8_t kMemberReadFlag = 0x80;

inline constexpr uint8_t kItemOfForm = 4;
inline constexpr uint8_t kItemOfMdiWindow = 12;

}  // namespace parlotte
