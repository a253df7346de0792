#pragma once

#include <string>

#include "engine/content/content.h"
#include "engine/physics/body.h"
#include "game/combat/ai/gameplay_state_machine.h"
#include "game/combat/battlefield.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/health/character_health.h"
#include "game/combat/spawning/enemy_spawn_controller.h"
#include "game/run/animation/damage_text.h"
#include "tests/support/game_test.h"

namespace Prototypes::Duvodoved::Gameplay {

// The real gameplay scene, cleared of all but a hero who has no weapons and health to spare. The test brings the
// enemies.
class FieldTest : public GameTest {
 protected:
  void Start();

  static Ref<Enemy> Prefab(const std::string& _path) {
    return Content::LoadTemplate("templates/" + _path)->GetComponent<Enemy>();
  }
  static EnemySpawnController& Spawner() { return *Battlefield::GetEnemySpawnController(); }
  // From the pool, as a phase would.
  static Enemy& Spawn(const std::string& _name, const Vec3& _position);
  // Outside the pool, as a goal would.
  static Enemy& PlaceBoss(const std::string& _name, const Vec3& _position);

  static Vec3 PositionOf(const Component& _component) { return _component.GetTransform().GetPosition(); }
  static float DistanceToHero(const Component& _component) {
    return glm::distance(PositionOf(_component), Battlefield::GetPlayerPosition());
  }
  // The class of the current state.
  static std::string StateOf(const Enemy& _enemy) {
    return TypeName(typeid(*_enemy.GetStateMachine().GetCurrentState()));
  }
  [[nodiscard]] bool RunUntilState(const Enemy& _enemy, std::string_view _state, double _maxSeconds = 20);

  static void MoveHero(const Vec3& _position) { Battlefield::GetPlayerTransform()->SetPosition(_position); }
  static int HealthLost();
  static void SetPaused(bool _paused) { Pauser::Instance().PauseRequest(_paused); }

  static int CountShots();
};

}  // namespace Prototypes::Duvodoved::Gameplay
