#pragma once

#include "game/combat/damage/attackable.h"

namespace Prototypes {
class CameraShaker;
class InputManager;
}  // namespace Prototypes

namespace Prototypes::Duvodoved::Gameplay {

class DamageTextSpawner;
class EnemySpawnController;
class Player;

// The few things that enemies and scenery need of the run around them, so that they depend on none of its managers.
// Each is empty, or zero, in a scene that has no such thing.
struct Battlefield {
  static Ref<IAttackable> GetPlayer();
  static Ref<Transform> GetPlayerTransform();
  static Vec3 GetPlayerPosition();
  // Of length 1 while the player moves.
  static Vec3 GetPlayerMoveDirection();

  static Ref<DamageTextSpawner> GetDamageTextSpawner();
  static Ref<EnemySpawnController> GetEnemySpawnController();
  static Ref<Transform> GetEnvironmentParent();

  // The player as the weapons and passives know them.
  static Ref<Player> GetHero();
  static Ref<InputManager> GetInputManager();
  static Ref<CameraShaker> GetCameraShaker();
};

}  // namespace Prototypes::Duvodoved::Gameplay
