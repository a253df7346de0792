/*
 * Decodes a pair list in one forward pass, with no general object graph in between. Read and
 * ReadList follow the fixed order of records and compare ids, classes and members with what this
 * graph must have; a bare Int() or Text() merely steps over a value. The reads all draw on one
 * shrinking view of the input through Take. Strings stay views into the caller's bytes until a
 * pair is copied out, and the first mismatch ends the read with NrbfError.
 */
#include <map>
#include <optional>

#include "platform/nrbf/pair_list.h"
#include "platform/nrbf/records.h"

namespace platform {
namespace {

using nrbf::MemberType;
using nrbf::Record;

// References let a few bytes stand for a long text again and again, so the result needs a bound of its own.
constexpr size_t MAX_TEXT_BYTES = 64 << 20;

void Require(bool _holds, const char* _problem) {
  if (!_holds) throw NrbfError(_problem);
}

// Reads the records in the one order in which a writer can emit this graph. Nothing is allocated by a stated length.
class Reader {
 public:
  Reader(std::string_view _bytes, const NrbfPairListNames& _names) : rest(_bytes), names(_names) {}

  StringPairs Read() {
    Expect(Record::Header);
    const int rootId = Int();
    Int();
    Require(Int() == 1 && Int() == 0, "Unknown format version");

    Expect(Record::ClassWithMembersAndTypes);
    Require(Int() == rootId && Text() == names.rootClass, "Unexpected root class");
    ReadMembers({"List"}, {MemberType::SystemClass});
    Int();

    StringPairs pairs;
    // A null reference means that no list record follows, so the end record must come next.
    if (const std::optional<int> listId = ReadReference()) pairs = ReadList(*listId);
    Expect(Record::End);
    return pairs;
  }

 private:
  StringPairs ReadList(int _id) {
    Expect(Record::SystemClassWithMembersAndTypes);
    // The ", " after the pair class keeps a longer class name with the same beginning from
    // matching. What follows it, the library, is left unchecked.
    Require(Int() == _id && Text().starts_with(std::string(nrbf::LIST_CLASS_START) + names.pairClass + ", "),
            "Unexpected list class");
    ReadMembers({"_items", "_size", "_version"}, {MemberType::Class, MemberType::Primitive, MemberType::Primitive});
    const std::optional<int> arrayId = ReadReference();
    const int size = Int();
    Int();

    Expect(Record::Array);
    // A null `_items` leaves arrayId empty, which equals no number, so it is refused here.
    Require(Int() == arrayId && Byte() == nrbf::SINGLE_ARRAY && Int() == 1, "Unexpected kind of array");
    const int capacity = Int();
    Require(size >= 0 && size <= capacity, "The list is longer than its array");
    Require(MemberType{Byte()} == MemberType::Class && Text() == names.pairClass, "Unexpected array class");
    Int();

    StringPairs pairs;
    // The capacity is only a claim, but each round consumes bytes, so an inflated one fails in
    // Take. Spare slots must be read as well to reach the end record: with size 3 and capacity 4,
    // four elements are parsed and three kept.
    for (int i = 0; i < capacity; ++i) {
      BeginPair();
      const std::optional<std::string_view> key = ReadString();
      const std::optional<std::string_view> data = ReadString();
      if (i < size && key) pairs.emplace_back(*key, data.value_or(""));
    }
    return pairs;
  }

  void BeginPair() {
    // Only the first element describes the class; the later ones name the id remembered from it. A
    // null element is refused.
    if (pairClassId) {
      Expect(Record::ClassWithId);
      Int();
      return Require(Int() == pairClassId, "Unexpected element class");
    }
    Expect(Record::ClassWithMembersAndTypes);
    pairClassId = Int();
    Require(Text() == names.pairClass, "Unexpected element class");
    ReadMembers({"Key", "Data"}, {MemberType::String, MemberType::String});
    Int();
  }

  void ReadMembers(std::initializer_list<std::string_view> _names, std::initializer_list<MemberType> _types) {
    Require(Int() == std::ssize(_names), "Unexpected number of members");
    for (const std::string_view name : _names) Require(Text() == name, "Unexpected member");
    for (const MemberType type : _types) Require(MemberType{Byte()} == type, "Unexpected member type");
    // Details come after the whole run of type codes, hence the second pass over the types. A
    // String has none.
    for (const MemberType type : _types) {
      if (type == MemberType::Primitive) Require(Byte() == nrbf::PRIMITIVE_INT32, "Unexpected member type");
      if (type == MemberType::SystemClass || type == MemberType::Class) Text();
      if (type == MemberType::Class) Int();
    }
  }

  std::optional<int> ReadReference() {
    const Record record = NextRecord();
    if (record == Record::Null) return std::nullopt;
    Require(record == Record::MemberReference, "Unexpected record");
    return Int();
  }

  std::optional<std::string_view> ReadString() {
    const Record record = NextRecord();
    if (record == Record::Null) return std::nullopt;
    Require(record == Record::ObjectString || record == Record::MemberReference, "Unexpected record");
    const int id = Int();
    if (record == Record::ObjectString) strings[id] = Text();
    Require(strings.contains(id), "Reference to an unknown string");
    // Counts each use and not each definition: a text of 1 MiB may be used 64 times, and the 65th
    // use throws.
    textBytes += strings[id].size();
    Require(textBytes <= MAX_TEXT_BYTES, "Too much text");
    return strings[id];
  }

  // Library names may come before any record, and say nothing that matters here.
  Record NextRecord() {
    // A byte without an enumerator is still a valid Record value; it fails later, in the caller's
    // comparison.
    Record record{Byte()};
    for (; record == Record::Library; record = Record{Byte()}) {
      Int();
      Text();
    }
    return record;
  }

  void Expect(Record _record) { Require(NextRecord() == _record, "Unexpected record"); }

  std::string_view Take(size_t _count) {
    Require(_count <= rest.size(), "The data ends too early");
    const std::string_view taken = rest.substr(0, _count);
    rest.remove_prefix(_count);
    return taken;
  }

  std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1)[0]); }

  // Lowest byte first, so 2C 01 00 00 gives 300. The sum is unsigned because the top byte may
  // reach the sign bit.
  int Int() {
    std::uint32_t number = 0;
    for (int shift = 0; shift < 32; shift += 8) number |= std::uint32_t{Byte()} << shift;
    return static_cast<int>(number);
  }

  // The length comes in groups of seven bits, lowest first, and a set high bit announces another
  // byte: AC 02 is 44 + (2 << 7) = 300. Five bytes are the limit.
  std::string_view Text() {
    size_t length = 0;
    for (int shift = 0;; shift += 7) {
      Require(shift <= 28, "Malformed length");
      const std::uint8_t byte = Byte();
      length |= size_t{byte & 0x7fu} << shift;
      if (byte < 0x80) return Take(length);
    }
  }

  std::string_view rest;
  const NrbfPairListNames& names;
  std::optional<int> pairClassId;
  std::map<int, std::string_view> strings;
  size_t textBytes = 0;
};

}  // namespace

StringPairs ReadNrbfPairList(std::string_view _bytes, const NrbfPairListNames& _names) {
  return Reader(_bytes, _names).Read();
}

}  // namespace platform
