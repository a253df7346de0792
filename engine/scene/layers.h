#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The names of the layers that objects are on, as content/layers.yaml lists them.
class Layers {
 public:
  static constexpr int COUNT = 32;

  static std::optional<int> Find(std::string_view _name);

  // Throws for a name that is not listed.
  static int IndexOf(std::string_view _name);
};

}  // namespace engine
