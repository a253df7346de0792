/*
 * Builds a mask from a content list of layer names. An unknown name fails at its own entry, and a
 * repeated one sets the same bit again.
 */
#include "engine/physics/layer_mask.h"

#include <fmt/format.h>

#include "engine/content/content_node.h"
#include "engine/scene/layers.h"

namespace engine {

LayerMask LayerMask::FromContent(const ContentNode& _node) {
  LayerMask mask;
  for (const ContentNode& name : _node.AsList()) {
    const std::optional<int> layer = Layers::Find(name.AsText());
    if (!layer) name.Fail(fmt::format("there is no layer '{}'", name.AsText()));
    mask.Set(*layer, true);
  }
  return mask;
}

}  // namespace engine
