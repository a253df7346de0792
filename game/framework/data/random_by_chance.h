#pragma once

#include <vector>

#include "engine/core/type_name.h"
#include "game/framework/foundation.h"

namespace Prototypes {

// An entry of a weighted table.
template <class T>
struct IContainsChance {
  virtual ~IContainsChance() = default;
  virtual float GetChance() const = 0;
  virtual T GetObject() const = 0;
};

// Weighted draws.
struct RandomByChance {
  // With all weights 0 the first entry wins. An empty table gives T's default and an error.
  template <class T>
  static T GetRandomByChance(const std::vector<const IContainsChance<T>*>& _chances) {
    std::vector<float> weights;
    for (const IContainsChance<T>* entry : _chances) weights.push_back(entry->GetChance());
    const size_t index = DrawIndex(weights);
    return _chances.empty() ? T() : _chances[index]->GetObject();
  }

  // The entries, held by value or by pointer, that offer a T. Any other is reported and skipped.
  template <class T, class Entry>
  static std::vector<const IContainsChance<T>*> ConvertToIContainsChance(const std::vector<Entry>& _arrayToConvert) {
    std::vector<const IContainsChance<T>*> chances;
    for (const Entry& entry : _arrayToConvert) {
      const IContainsChance<T>* chance = nullptr;
      if constexpr (std::is_polymorphic_v<Entry>) {
        chance = dynamic_cast<const IContainsChance<T>*>(&entry);
      } else if (entry) {
        chance = dynamic_cast<const IContainsChance<T>*>(&*entry);
      }
      if (chance) {
        chances.push_back(chance);
      } else {
        Logger::LogError(fmt::format("Failed to convert item {0} to IContainsChance<{1}>.", TypeName(typeid(Entry)),
                                     TypeName(typeid(T))));
      }
    }
    return chances;
  }

 private:
  static size_t DrawIndex(const std::vector<float>& _weights);
};

}  // namespace Prototypes
