#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/animation/tween_holder.h"
#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

// Strews a ground tile with obstacles and decorations when the tile first wakes. The layout follows from the tile's
// place alone, so it is the same in every run and draws nothing from the run's chance. A prop that stands on ground
// that a fight has cleared shrinks away, and comes back once the ground is given back.
class ScatteredProps : public Component {
 public:
  struct Group {
    Ref<Object> prefab;
    // Each copy shows one of these in place of the template's first sprite.
    std::vector<Sprite> sprites;
    int amount = 0;
    // None is put this near the world's origin, where the player starts.
    float clearing = 0;
    // How far from its foot a copy's picture reaches.
    float reach = 0.5f;
    BOOST_DESCRIBE_CLASS(Group, (), (prefab, sprites, amount, clearing, reach), (), ())
  };

 private:
  struct Placed {
    Ref<Object> prop;
    Vec2 foot;
    float reach = 0;
    Vec3 scale{1};
    bool isAside = false;
    TweenHolder tween;
  };

  void OnFirstFrame() override;
  void StepAsideFromClearedGround();

  // The side of the square, which is cut into plots that hold one prop at most.
  float size = 0;
  int plotsPerSide = 1;
  std::vector<Group> groups;
  std::vector<Placed> placed;
  BOOST_DESCRIBE_CLASS(ScatteredProps, (Component), (), (), (size, plotsPerSide, groups))
};

}  // namespace Prototypes::Duvodoved::Gameplay
