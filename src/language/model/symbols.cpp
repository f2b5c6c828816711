/*
 * Keeps the symbols in hashed outline segments and answers queries straight from their bytes. A
 * name's hash picks a Bucket, a binary search narrows it to the entries of that name, and an
 * EntryRecord decodes one entry in place; a SymbolIndex leads to its entry without the name.
 * SymSetValue overwrites a single field, while SymbolTableBuilder replaces the table as a whole:
 * Add gathers symbols, and Commit discards the old segments and writes new ones. The search works
 * only because Commit lays down each bucket in name order.
 */
#include "language/model/symbols.h"

#include <algorithm>
#include <array>
#include <limits>

#include "base/bytes.h"
#include "base/words.h"
#include "outline/segments.h"

namespace parlotte {
namespace {

constexpr size_t kBucketCount = kSymbolSegmentCount;
constexpr size_t kLargestWord = std::numeric_limits<uint16_t>::max();

// Adds the first, middle and last byte: "ab" gives 97 + 98 + 98 = 293, and 293 % 47 = 11. Saved
// tables depend on this sum, so another formula would look for their names in the wrong bucket.
size_t SymHash(std::string_view name) {
  if (name.empty()) return 0;
  const ConstBytes bytes = AsBytes(name);
  return (bytes.U8(0) + bytes.U8(name.size() / 2) + bytes.U8(name.size() - 1)) % kBucketCount;
}

// Bucket 11 and position 2 give 11 + 47 * 2 = 105, which EntryAt splits again into 105 % 47 = 11
// and 105 / 47 = 2. The cast wraps above 65535, but StoreBucket turns down a bucket that needs
// such an index.
SymbolIndex SymIndexMake(size_t bucket, size_t position) {
  return static_cast<SymbolIndex>(bucket + kBucketCount * position);
}

// One symbol, as it lies in its segment.
class EntryRecord {
 public:
  EntryRecord(Bytes bytes, SymbolIndex index) : bytes_(bytes), index_(index) {}

  SymbolIndex index() const { return index_; }
  HITEM item() const { return HITEM{bytes_.U32(kItem)}; }
  HITEM scope() const { return HITEM{bytes_.U32(kScope)}; }
  std::string_view name() const { return bytes_.Text(kName); }
  // Const, because it changes the segment's bytes and not this view of them.
  void SetValue(uint32_t value) const { bytes_.SetU32(kValue, value); }

  Symbol ToSymbol() const {
    return {.name = std::string(name()),
            .item = item(),
            .type = ItemType{bytes_.U16(kType)},
            .scope = scope(),
            .valueClass = ValueClass{bytes_.U8(kValueClass)},
            .value = bytes_.U32(kValue),
            .kind = static_cast<ScopeKind>(bytes_.U16(kFlags) & kScopeKindMask),
            .flags = flags(),
            .index = index_};
  }

  std::optional<SymbolSignature> Signature() const {
    if (!flags().Has(SymbolFlag::kHasSignature)) return std::nullopt;
    // The signature follows the name's closing zero: for a two-letter name it starts at 17 + 2 + 1
    // = 20.
    ByteReader reader(bytes_.From(kName + name().size() + 1));
    const size_t count = reader.U16();
    // Braces evaluate from left to right, which keeps the reads in stored order: the number, then
    // the result.
    SymbolSignature signature{reader.U16(), ReadPair(reader)};
    for (size_t i = 0; i < count; ++i) signature.parameters.push_back(ReadPair(reader));
    return signature;
  }

  // The value of an entry with a signature is its own index.
  static ByteVector Encode(const Symbol& symbol, const std::optional<SymbolSignature>& signature,
                           SymbolIndex index) {
    Flags<SymbolFlag> flags = symbol.flags;
    // Set from the signature at hand, whatever the caller's flags say, since Signature() decides
    // by this bit alone whether more bytes follow the name.
    flags.Set(SymbolFlag::kHasSignature, signature.has_value());

    ByteVector entry(kName + symbol.name.size() + 1);
    // This views the vector's storage, so it must not be used after the appends below, which may
    // move that storage.
    const Bytes fields(entry);
    fields.SetU32(kItem, Raw(symbol.item));
    fields.SetU16(kType, Raw(symbol.type));
    fields.SetU32(kScope, Raw(symbol.scope));
    fields.SetU8(kValueClass, Raw(symbol.valueClass));
    fields.SetU32(kValue, signature ? Raw(index) : symbol.value);
    // The kind takes the low four bits and the flags the rest: a global (4) array (0x0010) is
    // stored as 0x0014.
    fields.SetU16(kFlags, flags.bits() | Raw(symbol.kind));
    fields.Put(kName, AsBytes(symbol.name));
    if (!signature) return entry;

    AppendU16(entry, static_cast<uint16_t>(signature->parameters.size()));
    AppendU16(entry, signature->number);
    AppendPair(entry, signature->result);
    for (TypePair parameter : signature->parameters) AppendPair(entry, parameter);
    return entry;
  }

 private:
  // The fields are packed without padding, so the value starts at the odd offset 11. Saved tables
  // have this layout.
  static constexpr size_t kItem = 0;
  static constexpr size_t kType = 4;
  static constexpr size_t kScope = 6;
  static constexpr size_t kValueClass = 10;
  static constexpr size_t kValue = 11;
  static constexpr size_t kFlags = 15;
  static constexpr size_t kName = 17;
  static constexpr uint16_t kScopeKindMask = 0x000F;

  Flags<SymbolFlag> flags() const {
    return Flags<SymbolFlag>::FromBits(bytes_.U16(kFlags) & ~kScopeKindMask);
  }

  static TypePair ReadPair(ByteReader& reader) {
    return {ItemType{reader.U16()}, static_cast<ExternalType>(reader.U16())};
  }

  static void AppendPair(ByteVector& out, TypePair pair) {
    AppendU16(out, Raw(pair.declared));
    AppendU16(out, Raw(pair.external));
  }

  Bytes bytes_;
  SymbolIndex index_;
};

// The segment of one bucket. Room for two words an entry comes before the first entry.
class Bucket {
 public:
  explicit Bucket(size_t number) : number_(number), bytes_(OutSegData(OutSymbolSegment(number))) {}

  size_t size() const { return bytes_.empty() ? 0 : bytes_.U16(0); }

  // The check also catches a SymbolIndex whose position the bucket does not have, since EntryAt
  // comes through here.
  EntryRecord operator[](size_t position) const {
    if (position >= size()) ThrowDamagedData();
    return {bytes_.From(bytes_.U16(OffsetPlace(position))), SymIndexMake(number_, position)};
  }

  // The position of the first entry whose name is not below the given one, and of the first above.
  std::pair<size_t, size_t> RangeOf(std::string_view name) const {
    // For the sorted names P, Q, Q, R, a search for Q gives {1, 3}. The end is exclusive, and a
    // missing name gives an empty range.
    return {CountWhile([name](std::string_view other) { return other < name; }),
            CountWhile([name](std::string_view other) { return other <= name; })};
  }

  static ByteVector Encode(const std::vector<ByteVector>& entries) {
    // Three entries reserve 12 bytes: the count at 0, the offsets at 2, 4 and 6, and four unused
    // bytes. The first entry then starts at 12.
    ByteVector data(entries.size() * 2 * sizeof(uint16_t));
    Bytes(data).SetU16(0, static_cast<uint16_t>(entries.size()));
    for (size_t position = 0; position < entries.size(); ++position) {
      // Must come before the append, while the size of the data is still the offset at which this
      // entry will begin.
      Bytes(data).SetU16(OffsetPlace(position), static_cast<uint16_t>(data.size()));
      AppendBytes(data, entries[position]);
    }
    return data;
  }

 private:
  static size_t OffsetPlace(size_t position) { return (1 + position) * sizeof(uint16_t); }

  // How many of the sorted names pass a test that holds only for those at the front.
  template <typename Test>
  size_t CountWhile(const Test& test) const {
    size_t low = 0;
    for (size_t high = size(); low < high;) {
      // Names before `low` are known to pass and those from `high` on to fail; the search ends
      // when the two meet.
      const size_t middle = (low + high) / 2;
      if (test((*this)[middle].name())) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    return low;
  }

  size_t number_;
  Bytes bytes_;
};

// The record views the segment, so it outlives the temporary Bucket but not the segment itself.
EntryRecord EntryAt(SymbolIndex index) {
  return Bucket(Raw(index) % kBucketCount)[Raw(index) / kBucketCount];
}

// The first entry of a name that passes a test.
template <typename Test>
std::optional<EntryRecord> FindEntry(std::string_view name, const Test& test) {
  const Bucket bucket(SymHash(name));
  for (auto [position, end] = bucket.RangeOf(name); position < end; ++position) {
    if (const EntryRecord entry = bucket[position]; test(entry)) return entry;
  }
  return std::nullopt;
}

// The first entry of the whole table that does.
template <typename Test>
std::optional<EntryRecord> SearchTable(const Test& test) {
  for (size_t number = 0; number < kBucketCount; ++number) {
    const Bucket bucket(number);
    for (size_t position = 0; position < bucket.size(); ++position) {
      if (test(bucket[position])) return bucket[position];
    }
  }
  return std::nullopt;
}

bool StoreBucket(size_t bucket, const std::vector<ByteVector>& entries) {
  // An empty bucket needs no segment, and leaving here keeps `entries.size() - 1` from wrapping.
  if (entries.empty()) return true;
  const ByteVector data = Bucket::Encode(entries);
  // The last entry has the highest index. As 47 * 1394 = 65518, buckets 0 to 17 can number 1395
  // entries and the others 1394.
  const bool indexFits = bucket + kBucketCount * (entries.size() - 1) <= kLargestWord;
  if (!indexFits || data.size() > kLargestWord) return false;
  const SegmentId segment = OutSegCreatePlain(data.size());
  if (segment == SegmentId::kNone) return false;
  OutSegData(segment).Put(0, data);
  OutSetSymbolSegment(bucket, segment);
  return true;
}

}  // namespace

std::vector<Symbol> SymLookup(std::string_view name) {
  std::vector<Symbol> symbols;
  // The test never accepts an entry, so the search walks through all the namesakes and its result
  // is of no use.
  FindEntry(name, [&](const EntryRecord& entry) {
    symbols.push_back(entry.ToSymbol());
    return false;
  });
  return symbols;
}

std::optional<Symbol> SymFindInScope(std::string_view name, HITEM scope) {
  const auto entry =
      FindEntry(name, [scope](const EntryRecord& entry) { return entry.scope() == scope; });
  return entry ? std::optional(entry->ToSymbol()) : std::nullopt;
}

std::optional<SymbolIndex> SymIndexOfName(std::string_view name) {
  const auto entry = FindEntry(name, [](const EntryRecord&) { return true; });
  return entry ? std::optional(entry->index()) : std::nullopt;
}

Symbol SymOfIndex(SymbolIndex index) { return EntryAt(index).ToSymbol(); }

std::optional<SymbolSignature> SymSignatureOfIndex(SymbolIndex index) {
  return EntryAt(index).Signature();
}

std::string SymNameOfItem(HITEM item) {
  // Entries without a declaring item hold a null one, and would match here.
  if (!item) return {};
  const auto entry = SearchTable([item](const EntryRecord& entry) { return entry.item() == item; });
  return entry ? std::string(entry->name()) : std::string();
}

bool SymEnumAll(const std::function<bool(const Symbol&)>& visit) {
  // A refusal by `visit` counts as a match and ends the search, so finding nothing means that it
  // never refused.
  return !SearchTable([&](const EntryRecord& entry) { return !visit(entry.ToSymbol()); });
}

void SymSetValue(SymbolIndex index, uint32_t value) { EntryAt(index).SetValue(value); }

bool SymbolTableBuilder::Add(Symbol symbol, std::optional<SymbolSignature> signature) {
  std::vector<Entry>& namesakes = entriesByName_[symbol.name];
  const auto sharesScope = [&](const Entry& other) { return other.symbol.scope == symbol.scope; };
  if (std::ranges::any_of(namesakes, sharesScope)) return false;
  namesakes.push_back({std::move(symbol), std::move(signature)});
  return true;
}

bool SymbolTableBuilder::Commit() const {
  std::array<std::vector<ByteVector>, kBucketCount> buckets;
  // The map sorts names by the same comparison as Bucket's search, so each bucket fills up in
  // order.
  for (const auto& [name, namesakes] : entriesByName_) {
    const size_t bucket = SymHash(name);
    // Backwards, so that the symbol added last comes first among its namesakes.
    for (auto entry = namesakes.rbegin(); entry != namesakes.rend(); ++entry) {
      const SymbolIndex index = SymIndexMake(bucket, buckets[bucket].size());
      buckets[bucket].push_back(EntryRecord::Encode(entry->symbol, entry->signature, index));
    }
  }
  // The old table goes only after all entries are encoded; from here on, a failure leaves no table
  // at all.
  SymDiscard();
  for (size_t bucket = 0; bucket < kBucketCount; ++bucket) {
    if (!StoreBucket(bucket, buckets[bucket])) {
      SymDiscard();
      return false;
    }
  }
  return true;
}

void SymDiscard() {
  for (size_t bucket = 0; bucket < kBucketCount; ++bucket) {
    OutSegFree(OutSymbolSegment(bucket));
    // Forgetting the segment keeps later lookups off freed bytes and lets a second discard do no
    // harm to a new owner of the old number.
    OutSetSymbolSegment(bucket, SegmentId::kNone);
  }
}

}  // namespace parlotte
