/*
 * Starts a real run in a scene without spawned enemies, chests or initial experience, and lets
 * tests hand out abilities and place targets. StartRun() has to come first: it fills in the hero
 * and the abilities controller, which the other helpers use without a check.
 */
#include "tests/game/combat/hero/hero_test.h"

#include "engine/content/content.h"
#include "engine/scene/scenes.h"
#include "game/combat/battlefield.h"
#include "game/combat/health/character_health.h"
#include "game/combat/spawning/enemy_spawn_controller.h"
#include "game/combat/weapons/weapon_ability_base.h"
#include "game/framework/diagnostics/config.h"
#include "game/framework/save/save_manager.h"
#include "game/menu/stages/stage_saver.h"

namespace Prototypes::Duvodoved::Gameplay {

HeroTest::HeroTest() {
  // Written on construction, so the template is in place before a test starts its run.
  WriteContent("templates/enemies/dummy", R"(
extends: templates/enemies/toadstool
MeleeEnemy: {maxHealth: 100000}
EnemyMovement: {moveSpeed: 0})");
}

void HeroTest::StartRun(const std::string& _wornItems, const std::function<void()>& _prepare) {
  WriteContent("scenes/QuietRun", R"(
extends: scenes/DuvodovedGameplay
children:
  Environment: {EnvironmentManager: {INITIAL_XP_SPAWN_COUNT: 0}}
  Spawners: {ChestSpawnController: {useSpawnByInterval: false}})");
  Config::PLAY_TUTORIALS = Config::COLLECT_PRIVACY_SETTINGS = false;
  // The save entries below are written after the launch and before the scene loads, so the run
  // starts with them.
  Launch(prepareLaunch);

  // The first stage on which no lesson stops the run.
  SaveManager::SetInt(StageSaver::LAST_COMPLETED_STAGE_SAVE_KEY, 1);
  StageSaver::NewStageSelected(StageType::Desert);
  SaveManager::SetString("player_used_equipment_save", _wornItems);
  if (_prepare) _prepare();

  Scenes::LoadNow("QuietRun");
  // Stops the spawner before the first step, so that step brings no enemies.
  Battlefield::GetEnemySpawnController()->SetForceStopEnemiesSpawn(true);
  Step();
  hero = Battlefield::GetHero();
  abilities = GameplayAbilitiesController::Instance();
}

void HeroTest::Give(const std::string& _identifier, int _level) {
  // The level is a target and not an increment: after level 1, asking for 3 adds two activations.
  const ActiveAbility wanted{abilities->GetAbilityDataFromIdentifier(_identifier), _level};
  // Passed as a span of one element that points at the local, so it is good for this call alone.
  abilities->SetActiveAbilities({&wanted, 1});
}

int HeroTest::LevelOf(const std::string& _identifier) const {
  return abilities->GetActivationsAmount(*abilities->GetAbilityDataFromIdentifier(_identifier));
}

std::shared_ptr<WeaponAbilityLevelUpSettings> HeroTest::TuningOf(const std::string& _weapon) const {
  // The weapon must have been given already, as the lookup goes to spawned abilities and the
  // result is used at once.
  const Ref<AbilityBase> weapon = abilities->TryGetSpawnedAbility(*abilities->GetAbilityDataFromIdentifier(_weapon));
  return weapon.As<GameplayWeaponAbilityBase>()->GetWeaponLevelUpSettings();
}

Enemy& HeroTest::PlaceDummy(const Vec3& _position) {
  const Ref<Enemy> dummy = Content::LoadTemplate("templates/enemies/dummy")->GetComponent<Enemy>();
  // The stop on spawning does not affect a direct request like this one.
  Enemy& enemy = Battlefield::GetEnemySpawnController()->GetEnemy(dummy);
  enemy.GetTransform().SetPosition(_position);
  return enemy;
}

int HeroTest::DamageTakenBy(const Enemy& _dummy) {
  return _dummy.GetHealth().GetMaxHealth() - _dummy.GetHealth().GetCurrentHealth();
}

}  // namespace Prototypes::Duvodoved::Gameplay
