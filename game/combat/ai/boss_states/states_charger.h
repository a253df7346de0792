#pragma once

#include <optional>
#include <vector>

#include "game/framework/core/updatable_class_base.h"
#include "game/framework/time/timer.h"
#include "game/run/animation/fade_animation.h"

namespace Prototypes {
class CustomParticle;
}  // namespace Prototypes

namespace Prototypes::Duvodoved::Gameplay {

class EnemyMovement;

// The wind-up that announces an attack. It holds the enemy still, may play particles and stretch an aiming bar towards
// the player, and calls back when its time is up. A state makes one in code or carries an authored one.
class StatesCharger : public UpdatableClassBase {
 public:
  StatesCharger() = default;
  StatesCharger(float _defaultChargeTime, Ref<EnemyMovement> _movement, Ref<Object> _chargeIndicatorPrefab)
      : movement(_movement), defaultChargeTime(_defaultChargeTime), chargeIndicatorPrefab(_chargeIndicatorPrefab) {}

  void Init(const SettingsBase& _settingsBase = {}) override;
  void PrepareForDestruction() override;

  void StartCharge(Callback<> _onComplete, std::optional<float> _customChargeTime = {});
  // Without the callback.
  void StopCharge();
  bool IsCharging() const { return isCharging; }
  // Takes the bar away at once.
  void ResetIndicator();

  void Update() override;
  std::string GetDebugIdentifier() const override { return "States charger"; }

 private:
  struct IndicatorSprite {
    Ref<SpriteRenderer> renderer;
    float alpha;
  };

  void ShowIndicator();
  void AimIndicator();
  void HideIndicator();
  void CompleteCharge();
  Vec3 GetVectorToPlayer() const;

  Ref<EnemyMovement> movement;
  float defaultChargeTime = 0;
  std::vector<Ref<CustomParticle>> particlesToPlay;
  // Its first sprite is the bar, and must grow from the object along its forward axis.
  Ref<Object> chargeIndicatorPrefab;

  Callback<> onComplete;
  bool isCharging = false;
  float chargeTime = 0;
  PausableTimer chargeEndTimer{"StatesCharger: charge end timer"};
  FadeMutipleAnimation indicatorFadeAnimation;
  Ref<Object> chargeIndicator;
  std::vector<IndicatorSprite> indicatorSprites;
  BOOST_DESCRIBE_CLASS(StatesCharger, (), (), (), (movement, defaultChargeTime, particlesToPlay, chargeIndicatorPrefab))
};

}  // namespace Prototypes::Duvodoved::Gameplay
