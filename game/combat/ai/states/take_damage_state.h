#pragma once

#include <optional>

#include "game/combat/ai/state.h"
#include "game/combat/damage/damage.h"
#include "game/combat/damage/flash_shader_applier.h"

namespace Prototypes::Duvodoved::Gameplay {

class CharacterHealth;
class EnemyMovement;

// Shows and applies the hits in a queue for as long as it is entered. Damaging obstacles drive it without a machine.
class TakeDamageState : public State {
 public:
  struct Settings : StateSettingsBase {
    Ref<CharacterHealth> Health;
    Ref<Gameplay::DamageTaker> DamageTaker;
  };

  void SetSettings(const StateSettingsBase& _settings) override;
  bool CanEnter() const override { return settings.DamageTaker && settings.DamageTaker->GetCount() > 0; }
  bool IsStateWorking() const override { return CanEnter() || (flash && flash->IsWorking()); }
  void OnEnter() override;
  void OnExit() override { isWorking = false; }

 private:
  static constexpr float m_flashDuration = 0.1f;

  void OnUpdate() override;
  void OnDisable() override;

  Ref<EnemyMovement> enemyMovement;
  Ref<SpriteRenderer> enemySprite;
  Settings settings;
  std::optional<FlashShaderApplier> flash;
  bool isWorking = false;
  BOOST_DESCRIBE_CLASS(TakeDamageState, (State), (), (), (enemyMovement, enemySprite))
};

}  // namespace Prototypes::Duvodoved::Gameplay
