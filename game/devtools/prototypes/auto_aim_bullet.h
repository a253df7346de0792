#pragma once

#include "game/framework/foundation.h"

namespace engine {
class ParticleEmitter;
class Polyline;
}  // namespace engine

namespace Prototypes::Duvodoved {

// A prototype that no scene uses: a laser that destroys its target at once, follows the shooter while it fades, and
// then destroys itself.
class AutoAimBullet : public Component {
 public:
  void Shoot(Transform& _origin, Component& _target);

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;

  Ref<Polyline> lr;
  Ref<ParticleEmitter> enemyHit;
  float duration = 0.3f;

  // The seconds that are left of the fade.
  Duration timer;
  bool shot = false;
  Color startColor;
  Color endColor;
  Ref<Transform> m_origin;
  BOOST_DESCRIBE_CLASS(AutoAimBullet, (Component), (), (), (lr, enemyHit, duration))
};

}  // namespace Prototypes::Duvodoved
