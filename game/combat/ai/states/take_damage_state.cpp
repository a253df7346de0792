/*
 * Flashes the sprite on entry, then drains the queue of hits into the enemy's health on each
 * update until exit.
 */
#include "game/combat/ai/states/take_damage_state.h"

#include "game/combat/damage/enemy_taken_damage_applier.h"

namespace Prototypes::Duvodoved::Gameplay {

void TakeDamageState::SetSettings(const StateSettingsBase& _settings) {
  if (const auto* given = ToTypeConverter::TryConvertToType<Settings>(&_settings)) settings = *given;
}

void TakeDamageState::OnEnter() {
  isWorking = true;
  // Built on first entry, because the applier records the sprite's current shader as the one to
  // restore.
  if (!flash) flash.emplace(*enemySprite);
  flash->ShowFlashEffect(m_flashDuration);
}

void TakeDamageState::OnUpdate() {
  // Outside the state, hits stay queued.
  if (!isWorking || !CanEnter()) return;
  ApplyQueuedDamages(*settings.DamageTaker, GetTransform().GetPosition(), *settings.Health, enemyMovement.Get());
}

void TakeDamageState::OnDisable() {
  if (flash) flash->StopFlashEffect();
}

}  // namespace Prototypes::Duvodoved::Gameplay
