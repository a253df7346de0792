#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/foundation.h"

namespace engine {
class Drawable;
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

class SortByZ;

struct JumpAnimation {
  // Up the screen by the height, then down onto the target.
  static void PlayJumpAnimation(Transform& _jumpingObject, Vec3 _start, Vec3 _target, float _jumpHeight,
                                float _jumpDuration, Callback<> _onComplete);
};

// The cage that a final boss leaves behind, and the villager in it.
class VillagerCage : public Component {
 public:
  void Init(Sprite _villagerSprite);
  // The villager jumps out as the bars burst; the callback comes on landing.
  void DestroyCage(Callback<> _onComplete);

  const std::vector<Ref<Drawable>>& GetRenderers() const { return renderers; }

 private:
  Ref<SpriteRenderer> villagerRenderer;
  Ref<SortByZ> villagerSorting;
  Ref<Transform> jumpEndTarget;
  std::vector<Ref<ParticleEmitter>> cageDestructionParticles;
  std::vector<Ref<SpriteRenderer>> cageRenderers;
  // The bars and the villager together.
  std::vector<Ref<Drawable>> renderers;
  BOOST_DESCRIBE_CLASS(VillagerCage, (Component), (), (),
                       (villagerRenderer, villagerSorting, jumpEndTarget, cageDestructionParticles, cageRenderers,
                        renderers))
};

}  // namespace Prototypes::Duvodoved::Gameplay
