#pragma once

#include <optional>

#include "engine/audio/audio_names.h"
#include "game/combat/ai/boss_states/states_charger.h"
#include "game/combat/ai/states/cooldown_state_base.h"

namespace engine {
class Body;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// The dash: the enemy winds up behind an aiming bar, then rushes straight at where the player stood, once or several
// times in a row.
class ChargedMovementState : public CooldownStateBase {
 public:
  bool IsStateWorking() const override { return isWorking; }
  void OnEnter() override;
  void OnExit() override;

 private:
  // Drives a body in one direction. The speed is multiplied by the frame time, so 60 is about a unit a second.
  class DirectionalMover : public UpdatableClassBase {
   public:
    void StartMovement(Ref<Body> _rigidbody, const Vec3& _direction, float _speed);
    void StopMovement() { StopClassUpdate(); }

    void Update() override;
    std::string GetDebugIdentifier() const override { return "Directional mover"; }

   private:
    Ref<Body> rigidbody;
    Vec3 direction{0};
    float speed = 0;
  };

  // One rush, for which it takes the body over from the enemy's own movement.
  class ChargedMovement : public UpdatableClassBase {
   public:
    struct Settings : SettingsBase {
      float MovementSpeed = 0;
      float MovementTime = 0;
      Ref<EnemyMovement> Movement;
    };

    void Init(const SettingsBase& _settingsBase) override;
    void StartMovement(Callback<> _onComplete);
    // Without the callback.
    void StopMovement();

    void Update() override;
    std::string GetDebugIdentifier() const override { return "ChargedMovement"; }

   private:
    Settings settings;
    Callback<> onComplete;
    bool isMoving = false;
    DirectionalMover mover;
    PausableTimer chargedMovementTimer{"ChargedMovement timer"};
  };

  void OnCreate() override;
  void OnDestroy() override { charger->PrepareForDestruction(); }

  void Charge();
  void Dash();
  void DashCompleted();

  float chargeTime = 0;
  float chargeMovementSpeed = 0;
  float chargedMovementTime = 0;
  bool useMultipleMovements = false;
  int movementsAmount = 0;
  float additionalMovementsChargeTime = 0;
  Ref<EnemyMovement> enemyMovement;
  Ref<Object> chargeIndicatorPrefab;
  AudioEvent onChargeSFX;

  std::optional<StatesCharger> charger;
  ChargedMovement chargedMovement;
  int chargesDone = 0;
  bool isWorking = false;
  BOOST_DESCRIBE_CLASS(ChargedMovementState, (CooldownStateBase), (), (),
                       (chargeTime, chargeMovementSpeed, chargedMovementTime, useMultipleMovements, movementsAmount,
                        additionalMovementsChargeTime, enemyMovement, chargeIndicatorPrefab, onChargeSFX))
};

}  // namespace Prototypes::Duvodoved::Gameplay
