#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The MS-NRBF binary format, for one shape of object graph only: a record whose member "List" is a generic list of
// records with the string members "Key" and "Data".
namespace platform {

class NrbfError : public std::runtime_error {
  using runtime_error::runtime_error;
};

using StringPairs = std::vector<std::pair<std::string, std::string>>;

// The names that the graph's two classes go by.
struct NrbfPairListNames {
  std::string rootClass;
  std::string pairClass;
  // Only written; a reader accepts any.
  std::string library;
};

std::string WriteNrbfPairList(const StringPairs& _pairs, const NrbfPairListNames& _names);

// Throws NrbfError for any other class or record, and for a length that the bytes cannot hold. A null list is empty.
StringPairs ReadNrbfPairList(std::string_view _bytes, const NrbfPairListNames& _names);

}  // namespace platform
