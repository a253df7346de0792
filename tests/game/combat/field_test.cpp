/*
 * Loads the gameplay scene and quiets it, so that a test meets the enemies it brings itself.
 * Start() comes first, because the helpers reach the hero and the spawner through the battlefield
 * of the loaded scene. A test then takes enemies from the pool or clones a boss, runs until a
 * state is reached, and reads lost health or active shots as the outcome.
 */
#include "tests/game/combat/field_test.h"

#include "engine/scene/scenes.h"
#include "game/combat/experience/experience_controller.h"
#include "game/combat/hazards/enemy_projectile.h"
#include "game/combat/player/player.h"
#include "game/combat/world/background_controller.h"
#include "game/framework/diagnostics/config.h"
#include "game/run/chests/chest_spawn_controller.h"
#include "game/run/drops/droppers.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

CharacterHealth& HeroHealth() { return *Battlefield::GetPlayerTransform()->GetComponent<CharacterHealth>(); }

}  // namespace

void FieldTest::Start() {
  Config::PLAY_TUTORIALS = Config::COLLECT_PRIVACY_SETTINGS = false;
  Launch();
  Scenes::LoadNow("DuvodovedGameplay");
  // Set before the first Step(), so that step already runs without new enemies.
  Spawner().SetForceStopEnemiesSpawn(true);
  Find<HealthPacksSpawner>("Spawners").SetEnabled(false);
  Step();

  Find<ChestSpawnController>("Spawners").SetChestSpawnAllowedState(false);
  Find<BackgroundController>("Ground").GetObject().SetActive(false);
  ExperienceController::OnLevelUpDetected.Clear();
  Battlefield::GetHero()->DisableAbilities();
  // HealthLost() subtracts from the maximum, so it keeps working with this raised figure.
  HeroHealth().AddToMaxHealth(100000);
}

Enemy& FieldTest::Spawn(const std::string& _name, const Vec3& _position) {
  Enemy& enemy = Spawner().GetEnemy(Prefab("enemies/" + _name));
  enemy.GetTransform().SetPosition(_position);
  return enemy;
}

Enemy& FieldTest::PlaceBoss(const std::string& _name, const Vec3& _position) {
  Enemy& boss = Clone(Prefab("bosses/" + _name));
  boss.TryInit();
  boss.GetTransform().SetPosition(_position);
  return boss;
}

bool FieldTest::RunUntilState(const Enemy& _enemy, std::string_view _state, double _maxSeconds) {
  return RunUntil([&] { return StateOf(_enemy) == _state; }, _maxSeconds);
}

int FieldTest::HealthLost() { return HeroHealth().GetMaxHealth() - HeroHealth().GetCurrentHealth(); }

int FieldTest::CountShots() {
  // Shots that exist but are inactive are not in flight and do not count.
  return std::ranges::count_if(All<EnemyProjectile>(), [](const auto& _shot) { return _shot->IsActive(); });
}

}  // namespace Prototypes::Duvodoved::Gameplay
