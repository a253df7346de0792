/*
 * Turns layer names into numbers by their position in the "layers" content list.
 */
#include "engine/scene/layers.h"

#include "engine/content/content_files.h"
#include "engine/core/traced_error.h"

namespace engine {

std::optional<int> Layers::Find(std::string_view _name) {
  // Read at the first call and kept, so later changes to the list go unseen until a restart.
  static const ContentNode list = ContentFiles::Read("layers");
  const std::vector<ContentNode>& names = list.AsList();
  if (names.size() > COUNT) list.Fail("there can be at most 32 layers");
  // A name listed twice gets the lower index.
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i].AsText() == _name) return static_cast<int>(i);
  }
  return std::nullopt;
}

int Layers::IndexOf(std::string_view _name) {
  if (const std::optional<int> index = Find(_name)) return *index;
  throw TracedError("There is no layer named " + std::string(_name));
}

}  // namespace engine
