#pragma once

#include "engine/audio/audio_names.h"
#include "game/framework/foundation.h"

namespace Prototypes {
class CharacterHealthBar;
}  // namespace Prototypes

namespace Prototypes::Duvodoved::Gameplay {

class HpGenerator;

// The whole-number health of an enemy, the player or an obstacle, always between 0 and its maximum. It may show itself
// on a bar and may regenerate.
class CharacterHealth : public Component {
 public:
  // As the current health for Init.
  static constexpr int FULL = -1;

  void Init(int _maxHealth, int _currentHealth = FULL);

  int GetMaxHealth() const { return maxHealth; }
  int GetCurrentHealth() const { return currentHealth; }
  // From 0 to 1.
  float GetFraction() const { return maxHealth > 0 ? static_cast<float>(currentHealth) / maxHealth : 0; }
  // From 0 to 100.
  float GetCurrentHealthPercentage() const { return GetFraction() * 100; }
  bool IsAlive() const { return isInfiniteHealth || currentHealth > 0; }
  bool IsInfiniteHealth() const { return isInfiniteHealth; }
  void SetInfiniteHealth(bool _enable) { isInfiniteHealth = _enable; }

  void AddToHealth(int _amount);
  void TakeDamage(int _damage, bool _critical, bool _shouldPlaySound);
  // Of the maximum, rounded up. It does not raise OnHealthChanged.
  void RestoreHealthPercentage(int _percentage);
  // The current health changes by as much.
  void AddToMaxHealth(int _amount);

  void SetHealthBarOnScreenState(bool _visible);

  // In health points a second.
  void IncreaseHpGeneration(float _increaseValue);
  void SetHpGenerationState(bool _generate);

  Event<> OnHealthChanged;

 protected:
  virtual void UpdateHealthBar();

 private:
  void ChangeHealth(std::int64_t _amount);
  void CheckIfInitialized() const;
  void TryUpdateHpGenerationState();

  Ref<CharacterHealthBar> healthBar;
  bool useHpGeneration = false;
  bool isInfiniteHealth = false;
  AudioEvent PlayGetHitSFX;

  Ref<HpGenerator> hpGenerator;
  int maxHealth = 0;
  int currentHealth = 0;
  bool isInitialized = false;
  BOOST_DESCRIBE_CLASS(CharacterHealth, (Component), (), (),
                       (healthBar, useHpGeneration, isInfiniteHealth, PlayGetHitSFX))
};

// The player's health, which the sound follows through a parameter from 0 to 100.
class PlayerCharacterHealth : public CharacterHealth {
 private:
  void UpdateHealthBar() override;

  AudioParameter PlayerHealthRTPC;
  BOOST_DESCRIBE_CLASS(PlayerCharacterHealth, (CharacterHealth), (), (), (PlayerHealthRTPC))
};

}  // namespace Prototypes::Duvodoved::Gameplay
