// The catalogue as a constant, for code that checks itself against it while it is compiled.
#pragma once

#include "language/model/catalogue.h"

namespace parlotte::catalogue {

// The pairs that catalogue.def uses. An "Out" parameter is a variable that receives a value.
inline constexpr TypePair kBool{ItemType::kExternalBoolean, ExternalType::kBool};
inline constexpr TypePair kDate{ItemType::kExternalDateTime, ExternalType::kDateTime};
inline constexpr TypePair kFile{ItemType::kExternalFileHandle, ExternalType::kHFile};
// The numeric pairs share one item type and differ only in the external type, so code that looks
// at the item type alone cannot tell a byte from a long.
inline constexpr TypePair kByte{ItemType::kExternalNumber, ExternalType::kByte};
inline constexpr TypePair kInt{ItemType::kExternalNumber, ExternalType::kInt};
inline constexpr TypePair kWord{ItemType::kExternalNumber, ExternalType::kWord};
inline constexpr TypePair kLong{ItemType::kExternalNumber, ExternalType::kLong};
inline constexpr TypePair kDword{ItemType::kExternalNumber, ExternalType::kDword};
inline constexpr TypePair kNumber{ItemType::kExternalNumber, ExternalType::kNumber};
// An array has the item type of its elements. Its external type is the same as that of kStrings,
// so both halves of the pair are needed to tell the two apart.
inline constexpr TypePair kNumbers{ItemType::kExternalNumber, ExternalType::kHArray};
inline constexpr TypePair kSql{ItemType::kExternalSqlHandle, ExternalType::kHSqlHandle};
inline constexpr TypePair kString{ItemType::kExternalString, ExternalType::kHString};
inline constexpr TypePair kText{ItemType::kExternalString, ExternalType::kLpStr};
inline constexpr TypePair kStrings{ItemType::kExternalString, ExternalType::kHArray};
inline constexpr TypePair kTemplate{ItemType::kExternalTemplate, ExternalType::kTemplate};
inline constexpr TypePair kWindow{ItemType::kExternalWindowHandle, ExternalType::kHwnd};
// In the pairs from here on both halves differ from those of the plain pair: the item type is a
// receiving one, and the external type is the pointer form.
inline constexpr TypePair kOutBool{ItemType::kExternalReceiveBoolean, ExternalType::kLpBool};
inline constexpr TypePair kOutDate{ItemType::kExternalReceiveDateTime, ExternalType::kLpDateTime};
inline constexpr TypePair kOutFile{ItemType::kExternalReceiveFileHandle, ExternalType::kLpHFile};
inline constexpr TypePair kOutByte{ItemType::kExternalReceiveNumber, ExternalType::kLpByte};
inline constexpr TypePair kOutInt{ItemType::kExternalReceiveNumber, ExternalType::kLpInt};
inline constexpr TypePair kOutWord{ItemType::kExternalReceiveNumber, ExternalType::kLpWord};
inline constexpr TypePair kOutLong{ItemType::kExternalReceiveNumber, ExternalType::kLpLong};
inline constexpr TypePair kOutDword{ItemType::kExternalReceiveNumber, ExternalType::kLpDword};
inline constexpr TypePair kOutNumber{ItemType::kExternalReceiveNumber, ExternalType::kLpNumber};
inline constexpr TypePair kOutSql{ItemType::kExternalReceiveSqlHandle, ExternalType::kLpHSqlHandle};
inline constexpr TypePair kOutString{ItemType::kExternalReceiveString, ExternalType::kLpHString};
inline constexpr TypePair kOutWindow{ItemType::kExternalReceiveWindowHandle, ExternalType::kLpHwnd};

// The enumeration BuiltinId expands the same list, so a name and its id cannot drift apart, and
// the number is not needed again here. The pairs start with the result: {kBool, kInt, kString}
// declares two parameters. A signature of more than kMaxParameters parameters does not compile,
// because the constructor's at() would throw in a constant expression.
inline constexpr BuiltinDecl kDeclarations[] = {
#define BUILTIN(name, number, ...) {#name, BuiltinId::name, {__VA_ARGS__}},
#include "language/model/catalogue.def"
#undef BUILTIN
};

}  // namespace parlotte::catalogue
