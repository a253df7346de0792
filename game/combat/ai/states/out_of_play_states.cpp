/*
 * Takes an enemy out of play and reports it. Entering a death or a deactivation first hides the
 * enemy and then calls the callback from the settings, so the settings have to arrive before
 * entry; leaving the state brings everything back. Teleportation hides nothing and only asks for a
 * respawn.
 */
#include "game/combat/ai/states/out_of_play_states.h"

#include "game/combat/enemies/enemy_movement.h"
#include "game/combat/hazards/poison.h"
#include "game/framework/audio/audio_system.h"
#include "game/framework/effects/effects_helper.h"
#include "game/framework/pools/main_factory.h"

namespace Prototypes::Duvodoved::Gameplay {

void OutOfPlayState::SetInPlay(bool _inPlay) {
  // Exit sets everything in both lists active, including what was already off before entry.
  for (const Ref<Object>& target : objectsToHide) target->SetActive(_inPlay);
  for (const Ref<Component>& script : scriptsToDisable) script->SetEnabled(_inPlay);
}

void DeadState::SetSettings(const StateSettingsBase& _settings) {
  if (const auto* settings = ToTypeConverter::TryConvertToType<Settings>(&_settings)) onDead = settings->OnDead;
}

void DeadState::OnEnter() {
  if (onDeathParticles) EffectsHelper::SpawnAndPlayParticles(onDeathParticles, GetTransform().GetPosition());
  OutOfPlayState::OnEnter();
  AudioSystem::TryPlaySound(SoundType::EnemyDamage);
  // Called once the enemy is hidden, so whoever answers finds it out of play.
  onDead();
}

void PoisonDeathState::OnEnter() {
  // The death is reported inside this call, before the puddle exists. The enemy's position is read
  // afterwards, so the puddle lands wherever the callback has left the enemy.
  DeadState::OnEnter();
  if (!poisonPrefab) return;
  const Ref<MainFactory> factory = MainFactory::Instance();
  Poison& poison = factory->GetPrefabProduct(poisonPrefab);
  // The puddle is placed before it is activated. Its callback captures the factory, not this
  // state.
  poison.GetTransform().SetPosition(GetTransform().GetPosition());
  // The puddle may outlast this enemy.
  poison.ActivatePoison({factory, [factory](Poison& _poison) { factory->MakePrefabProductFree(_poison); }});
}

void DeactivatedState::SetSettings(const StateSettingsBase& _settings) {
  if (const auto* settings = ToTypeConverter::TryConvertToType<Settings>(&_settings))
    onDeactivated = settings->OnDeactivated;
}

void DeactivatedState::OnEnter() {
  OutOfPlayState::OnEnter();
  onDeactivated();
}

bool DeactivatedState::IsEnemyTooFarFromPlayer() const { return enemyMovement->IsEnemyTooFarFromPlayer(); }

void TeleportationState::SetSettings(const StateSettingsBase& _settings) {
  if (const auto* settings = ToTypeConverter::TryConvertToType<Settings>(&_settings))
    respawnRequest = settings->RespawnRequest;
}

bool TeleportationState::IsEnemyTooFarFromPlayer() const { return enemyMovement->IsEnemyTooFarFromPlayer(); }

}  // namespace Prototypes::Duvodoved::Gameplay
