#pragma once

#include <vector>

#include "game/framework/foundation.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// Draws whatever stands lower on the screen in front. The order is 0 level with the player and changes by 10 a unit.
class SortByZ : public Component {
 private:
  void OnFirstFrame() override;
  void OnUpdate() override;

  Ref<Transform> objectTransform;
  Ref<SpriteRenderer> spriteRenderer;
  bool useMultipleSorting = false;
  std::vector<Ref<SpriteRenderer>> spriteRenderersToSort;
  Ref<Transform> playerTransform;
  BOOST_DESCRIBE_CLASS(SortByZ, (Component), (), (),
                       (objectTransform, spriteRenderer, useMultipleSorting, spriteRenderersToSort))
};

}  // namespace Prototypes::Duvodoved::Gameplay
