#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Prototypes {

// Keeps a list of texts under one key of the save, joined by a separator.
class StringArraySaver {
 public:
  using Strings = std::vector<std::string>;

  constexpr explicit StringArraySaver(char _savedDataSeparationSign) : separationSign(_savedDataSeparationSign) {}

  Strings Load(std::string_view _saveKey) const;
  void Save(std::string_view _saveKey, const Strings& _items) const;
  void AddStrings(std::string_view _saveKey, const Strings& _stringsToAdd) const;
  // The first equal one only.
  void RemoveString(std::string_view _saveKey, std::string_view _stringToRemove) const;

 private:
  char separationSign;
};

}  // namespace Prototypes
