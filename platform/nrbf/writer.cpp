/*
 * Encodes pairs as the graph that the reader expects, by appending records to one byte string.
 * Write goes from the outside in: header, library, root, list, array, then one element for each
 * slot. The outer objects have fixed ids, while elements and strings draw theirs from one counter
 * that continues after them. A Writer is good for a single Write, which moves the bytes out and
 * leaves the counter advanced.
 */
#include <algorithm>
#include <bit>
#include <map>

#include "platform/nrbf/pair_list.h"
#include "platform/nrbf/records.h"

namespace platform {
namespace {

using nrbf::MemberType;
using nrbf::Record;

constexpr int ROOT_ID = 1;
constexpr int LIBRARY_ID = 2;
constexpr int LIST_ID = 3;
constexpr int ARRAY_ID = 4;
// Records that are stored inline carry their number negated.
constexpr int FIRST_PAIR_ID = -5;

class Writer {
 public:
  explicit Writer(const NrbfPairListNames& _names) : names(_names) {}

  std::string Write(const StringPairs& _pairs) {
    const std::string listClass = std::string(nrbf::LIST_CLASS_START) + names.pairClass + ", " + names.library + "]]";
    const int size = static_cast<int>(_pairs.size());
    // Powers of two from 4 up, as a .NET list grows: 3 pairs give 4 slots, 5 give 8, and none
    // gives 0.
    const int capacity = size == 0 ? 0 : static_cast<int>(std::max<size_t>(4, std::bit_ceil(_pairs.size())));

    Put(Record::Header, ROOT_ID, -1, 1, 0);
    Put(Record::Library, LIBRARY_ID, names.library);

    Put(Record::ClassWithMembersAndTypes, ROOT_ID, names.rootClass, 1, "List", MemberType::SystemClass, listClass);
    Put(LIBRARY_ID, Record::MemberReference, LIST_ID);

    Put(Record::SystemClassWithMembersAndTypes, LIST_ID, listClass, 3, "_items", "_size", "_version");
    Put(MemberType::Class, MemberType::Primitive, MemberType::Primitive);
    Put(names.pairClass + "[]", LIBRARY_ID, nrbf::PRIMITIVE_INT32, nrbf::PRIMITIVE_INT32);
    Put(Record::MemberReference, ARRAY_ID, size, size);

    Put(Record::Array, ARRAY_ID, nrbf::SINGLE_ARRAY, 1, capacity, MemberType::Class, names.pairClass, LIBRARY_ID);
    for (int i = 0; i < capacity; ++i) {
      BeginPair(i == 0);
      if (i < size) {
        PutMember(_pairs[i].first);
        PutMember(_pairs[i].second);
      } else {
        // A spare slot is a whole element with two null members, not a null element.
        Put(Record::Null, Record::Null);
      }
    }
    Put(Record::End);
    return std::move(bytes);
  }

 private:
  // The first element must take its id before any string does: lastId goes from 4 to 5, which
  // makes the -5 of FIRST_PAIR_ID that later elements refer to.
  void BeginPair(bool _isFirst) {
    if (!_isFirst) return Put(Record::ClassWithId, -++lastId, FIRST_PAIR_ID);
    Put(Record::ClassWithMembersAndTypes, -++lastId, names.pairClass, 2, "Key", "Data");
    Put(MemberType::String, MemberType::String, LIBRARY_ID);
  }

  // A text that was written before becomes a reference to it.
  void PutMember(std::string_view _text) {
    // The counter moves even for a known text, which leaves a gap but no duplicate. For the first
    // pair ("a", "a") the key gets 6, and the data uses up 7 and refers to 6.
    const auto [known, isNew] = stringIds.try_emplace(_text, ++lastId);
    isNew ? Put(Record::ObjectString, lastId, _text) : Put(Record::MemberReference, known->second);
  }

  // The argument's type picks the encoding: an int takes four bytes, a std::uint8_t or an
  // enumerator one. Arguments are written from left to right.
  template <class... Values>
  void Put(const Values&... _values) {
    (PutOne(_values), ...);
  }

  void PutOne(std::uint8_t _byte) { bytes += static_cast<char>(_byte); }
  void PutOne(Record _record) { bytes += static_cast<char>(_record); }
  void PutOne(MemberType _type) { bytes += static_cast<char>(_type); }

  void PutOne(int _number) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(_number >> shift);
  }

  void PutOne(std::string_view _text) {
    size_t length = _text.size();
    for (; length >= 0x80; length >>= 7) bytes += static_cast<char>(length | 0x80);
    bytes += static_cast<char>(length);
    bytes += _text;
  }

  const NrbfPairListNames& names;
  std::string bytes;
  // The keys are views into the pairs given to Write, which must stay unchanged while it runs.
  std::map<std::string_view, int> stringIds;
  int lastId = ARRAY_ID;
};

}  // namespace

std::string WriteNrbfPairList(const StringPairs& _pairs, const NrbfPairListNames& _names) {
  return Writer(_names).Write(_pairs);
}

}  // namespace platform
