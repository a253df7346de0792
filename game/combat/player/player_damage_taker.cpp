/*
 * A hit is dropped if the hero is invincible or dead; otherwise it is reduced, taken from the
 * health and shown through camera, flash, vibration and sound. Only then is death checked and
 * reported through the callback.
 */
#include "game/combat/player/player_damage_taker.h"

#include "game/combat/battlefield.h"
#include "game/combat/health/character_health.h"
#include "game/combat/player/player_animator.h"
#include "game/combat/stats/player_manager.h"
#include "game/framework/audio/audio_system.h"
#include "game/framework/camera/camera_shaker.h"
#include "game/framework/shell/application_manager.h"
#include "game/framework/time/wait_and_do.h"

namespace Prototypes::Duvodoved::Gameplay {

void PlayerDamageTaker::OnHit(Damage _damage) {
  // The check for life keeps further hits on a fallen hero from reporting the death again.
  if (isInvincible || !settings.Health->IsAlive()) return;
  TryReduceDamage(_damage);
  settings.Health->TakeDamage(_damage.DamageAmount, _damage.CriticalHit, true);

  Battlefield::GetCameraShaker()->Shake();
  settings.Animator->PlayTakeDamage(PlayerManager::GetSettings().GetEnemyDetectionInterval());
  ApplicationManager::Instance()->TryVibrate();

  // Read after the damage. With infinite health it stays false, even at 0 points.
  const bool isFatal = !settings.Health->IsAlive();
  if (isFatal) settings.OnDead();
  AudioSystem::TryPlaySound(isFatal ? SoundType::Death : SoundType::GetHit);
}

void PlayerDamageTaker::TryReduceDamage(Damage& _damage) const {
  // With a reduction of 8, a hit of 20 becomes 12, and one of 5 becomes 1 instead of -3, which
  // would heal.
  _damage.DamageAmount = std::max(_damage.DamageAmount - damageReduction, MIN_DAMAGE_AMOUNT);
}

void PlayerDamageTaker::MakeInvincible(float _seconds) {
  isInvincible = true;
  settings.Animator->PlayTakeDamage(_seconds);
  WaitAndDo::Instance().Wait(_seconds, {this, [this] { isInvincible = false; }});
}

}  // namespace Prototypes::Duvodoved::Gameplay
