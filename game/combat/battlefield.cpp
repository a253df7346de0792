/*
 * Finds the player and the managers of the running scene for code that holds no reference to them.
 * The getters share one search, which goes through the active objects, by tag if one is given, and
 * keeps what it finds. The getters for position, direction and parent build on that and turn a
 * missing object into zero or null.
 */
#include "game/combat/battlefield.h"

#include "engine/physics/body.h"
#include "engine/scene/world.h"
#include "game/combat/player/player.h"
#include "game/combat/spawning/enemy_spawn_controller.h"
#include "game/combat/world/environment_manager.h"
#include "game/framework/camera/camera_shaker.h"
#include "game/framework/input/input_manager.h"
#include "game/run/animation/damage_text.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

// Searches once for each scene that has one.
template <class T>
Ref<T> FindInScene(std::string_view _tag = {}) {
  // There is one cached reference for each type T, whatever the tag, so a type must not be sought
  // under two different tags. Only a find is remembered: while the component is missing, every
  // call searches again.
  static Ref<T> found;
  if (found) return found;

  for (const Object* object : World::GetActiveObjects()) {
    // A tagged object without the component leaves this empty, and the search goes on to the next.
    if (_tag.empty() || object->GetTag() == _tag) found = object->GetComponent<T>();
    if (found) return found;
  }
  return found;
}

}  // namespace

Ref<IAttackable> Battlefield::GetPlayer() { return FindInScene<IAttackable>("Player"); }

Ref<Transform> Battlefield::GetPlayerTransform() {
  const Ref<IAttackable> player = GetPlayer();
  return player ? &player->GetTransform() : nullptr;
}

Vec3 Battlefield::GetPlayerPosition() {
  const Ref<Transform> player = GetPlayerTransform();
  // Zero is also a real place, so a caller that must know whether there is a player should ask
  // GetPlayer.
  return player ? player->GetPosition() : Vec3(0);
}

Vec3 Battlefield::GetPlayerMoveDirection() {
  const Ref<Body> body = FindInScene<Body>("Player");
  return body ? Normalized(body->GetVelocity()) : Vec3(0);
}

Ref<DamageTextSpawner> Battlefield::GetDamageTextSpawner() { return FindInScene<DamageTextSpawner>(); }

Ref<EnemySpawnController> Battlefield::GetEnemySpawnController() { return FindInScene<EnemySpawnController>(); }

Ref<Transform> Battlefield::GetEnvironmentParent() {
  const Ref<EnvironmentManager> environment = FindInScene<EnvironmentManager>();
  return environment ? environment->GetEnvironmentParent() : nullptr;
}

Ref<Player> Battlefield::GetHero() { return FindInScene<Player>(); }

Ref<InputManager> Battlefield::GetInputManager() { return FindInScene<InputManager>(); }

Ref<CameraShaker> Battlefield::GetCameraShaker() { return FindInScene<CameraShaker>(); }

}  // namespace Prototypes::Duvodoved::Gameplay
