#pragma once

#include <string>

#include "game/combat/abilities/gameplay_abilities_controller.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/health/character_health.h"
#include "game/combat/player/player.h"
#include "tests/support/game_test.h"

namespace Prototypes::Duvodoved::Gameplay {

struct WeaponAbilityLevelUpSettings;

// The real gameplay scene with nobody in it but the hero, at the origin, and whoever the test places there.
class HeroTest : public GameTest {
 protected:
  HeroTest();

  // The hero wears these item records, as they are saved. `_prepare` runs just before the scene loads.
  void StartRun(const std::string& _wornItems = {}, const std::function<void()>& _prepare = {});
  void StartRunWith(const std::string& _weapon) { StartRun("weapon" + _weapon + ":1:0:1"); }

  // Activates the ability until it has that level.
  void Give(const std::string& _identifier, int _level = 1);
  int LevelOf(const std::string& _identifier) const;
  std::shared_ptr<WeaponAbilityLevelUpSettings> TuningOf(const std::string& _weapon) const;

  // An enemy that does not walk and takes very long to die.
  Enemy& PlaceDummy(const Vec3& _position);
  static int DamageTakenBy(const Enemy& _dummy);
  CharacterHealth& GetHealth() { return *hero->GetComponent<CharacterHealth>(); }

  std::function<void()> prepareLaunch;  // May script the stand-ins.
  Ref<Player> hero;
  Ref<GameplayAbilitiesController> abilities;
};

}  // namespace Prototypes::Duvodoved::Gameplay
