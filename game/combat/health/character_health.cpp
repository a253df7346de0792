/*
 * Health changes go through ChangeHealth, which clamps them; the callers then refresh the bar and
 * switch regeneration on or off to suit the new value. Regenerated points come back in through
 * AddToHealth like any other change. Init has to run first, since until then the maximum is 0. The
 * player's class hooks into the bar refresh to send the same value to the sound.
 */
#include "game/combat/health/character_health.h"

#include "game/combat/health/hp_generator.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/camera/character_health_bar.h"
#include "game/run/flow/gameplay_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

void CharacterHealth::Init(int _maxHealth, int _currentHealth) {
  if (_maxHealth <= 0) Logger::LogError("Maximum health must be above zero: " + GetName(), GetObject());
  maxHealth = std::max(_maxHealth, 0);
  // FULL is -1, so it must be tested before the clamp, which would turn it into 0.
  currentHealth = _currentHealth == FULL ? maxHealth : std::clamp(_currentHealth, 0, maxHealth);
  if (healthBar) healthBar->Init();
  // Must be set before the refresh below, which skips the bar until then.
  isInitialized = true;
  if (useHpGeneration && !hpGenerator) hpGenerator = GetObject().AddComponent<HpGenerator>();
  UpdateHealthBar();
}

void CharacterHealth::AddToHealth(int _amount) {
  ChangeHealth(_amount);
  // Listeners already see the new health here, but the bar is refreshed only after them.
  OnHealthChanged.Raise();
  UpdateHealthBar();
  TryUpdateHpGenerationState();
}

void CharacterHealth::TakeDamage(int _damage, bool /*_critical*/, bool _shouldPlaySound) {
  AddToHealth(-_damage);
  if (_shouldPlaySound) AudioManager::PostEvent(PlayGetHitSFX);
}

void CharacterHealth::RestoreHealthPercentage(int _percentage) {
  // 10 percent of 55 is 5.5, which gives 6 points.
  ChangeHealth(static_cast<std::int64_t>(std::ceil(static_cast<double>(maxHealth) * _percentage / 100)));
  UpdateHealthBar();
  TryUpdateHpGenerationState();
}

void CharacterHealth::AddToMaxHealth(int _amount) {
  maxHealth = std::max(maxHealth + _amount, 0);
  // The maximum has already moved, so a raise has room: 100 of 100 plus 20 becomes 120 of 120. A
  // cut of 20 turns 50 of 100 into 30 of 80.
  AddToHealth(_amount);
}

void CharacterHealth::SetHealthBarOnScreenState(bool _visible) {
  if (!healthBar) {
    return Logger::LogError("Can't set health bar on screen state, health bar not found! " + GetName(), GetObject());
  }
  healthBar->GetObject().SetActive(_visible);
}

void CharacterHealth::IncreaseHpGeneration(float _increaseValue) {
  if (!hpGenerator) return Log::Error("Can't increase hp generation. Hp generation not enabled");
  hpGenerator->IncreaseHpPerSecondGeneration(_increaseValue);
  TryUpdateHpGenerationState();
}

void CharacterHealth::SetHpGenerationState(bool _generate) {
  if (!hpGenerator) return Log::Error("Can't set hp generation state. Hp generation not enabled");
  // Without this, each health change would start generation anew and reset its one-second wait.
  if (hpGenerator->IsGenerating() == _generate) return;
  _generate ? hpGenerator->StartGeneration({this, &CharacterHealth::AddToHealth}) : hpGenerator->StopGeneration();
}

void CharacterHealth::UpdateHealthBar() {
  if (healthBar && isInitialized) healthBar->SetHealthFillAmount(GetFraction());
}

void CharacterHealth::ChangeHealth(std::int64_t _amount) {
  CheckIfInitialized();
  // Added in 64 bits, so that a huge heal cannot overflow before it is clamped.
  currentHealth = static_cast<int>(std::clamp<std::int64_t>(currentHealth + _amount, 0, maxHealth));
}

void CharacterHealth::CheckIfInitialized() const {
  // This only logs. The change still runs, and with a maximum of 0 it ends at 0.
  if (!isInitialized) Log::Error("Character health is not initialized! Initialize it before use.");
}

void CharacterHealth::TryUpdateHpGenerationState() {
  if (hpGenerator && IsAlive() && hpGenerator->GetHpGenerationPerSecond() > 0) {
    SetHpGenerationState(currentHealth < maxHealth);
  }
}

void PlayerCharacterHealth::UpdateHealthBar() {
  CharacterHealth::UpdateHealthBar();
  // Held by the run's manager, so that the value ends with the run instead of lasting into the next one.
  if (const Ref<GameplayManager> run = GameplayManager::Instance()) {
    AudioManager::SetRealtimeParameter(PlayerHealthRTPC, GetCurrentHealthPercentage(), run->GetObject());
  }
}

}  // namespace Prototypes::Duvodoved::Gameplay
