#pragma once

#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

class Player;

// Knocks the hero over backwards with a bounce, and stands them up again for a revival.
class PlayerDeathAnimation : public Component {
 public:
  void Play();
  void ResetPlayer();
  // A little longer than the fall, so that the player sees the hero lie.
  float GetDeathAnimationTime() const { return rotationDuration + 2 * bounceDuration; }

 private:
  void Land();

  Ref<Player> player;
  Ref<Transform> characterTransform;
  Ref<Object> shadowObj;
  float rotationDuration = 0.5f;
  float bounceHeight = 1;
  float bounceDuration = 0.5f;
  float bounceEndOffsetZ = 0.6f;
  float bounceEndOffsetX = 0.6f;

  // Both are local, so the picture comes back to the hero even if something has pushed them meanwhile.
  Vec3 startPosition{0};
  Quat startRotation;
  BOOST_DESCRIBE_CLASS(PlayerDeathAnimation, (Component), (), (),
                       (player, characterTransform, shadowObj, rotationDuration, bounceHeight, bounceDuration,
                        bounceEndOffsetZ, bounceEndOffsetX))
};

}  // namespace Prototypes::Duvodoved::Gameplay
