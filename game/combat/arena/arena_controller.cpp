/*
 * Puts up a fence, claims the ground around its pieces and announces the arena, and later takes
 * down the fence and gives the ground back. The border type is remembered at creation, because the
 * attack switch uses it to find the pieces.
 */
#include "game/combat/arena/arena_controller.h"

#include "game/combat/world/cleared_ground.h"
#include "game/combat/world/enemy_obstacle.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

// The ground around each piece of a fence that nothing else may stand on.
constexpr float PIECE_CLEARANCE = 0.7f;

}  // namespace

ArenaController::ArenaController(const ControllerSettings& _settings)
    : borderParent(Object::Create("Borders", _settings.EnvironmentParent).GetTransform()) {}

void ArenaController::CreateArena(BorderSettings& _settings) {
  // The parent is written into the caller's own settings and stays there.
  if (!_settings.BorderParent) _settings.BorderParent = borderParent;
  borderController.SpawnBorder(_settings);
  borderType = _settings.GetBorderType();
  isArenaExist = true;
  std::vector<ClearedGround::Circle> fence;
  // Spawning adds to the pieces already standing, so this list also covers an earlier fence that
  // was not destroyed.
  for (const Ref<Object>& piece : borderController.GetAllSpawnedObjects()) {
    if (piece) fence.push_back({ToGround(piece->GetTransform().GetPosition()), PIECE_CLEARANCE});
  }
  ClearedGround::Claim(*this, std::move(fence));
  // Raised last, so listeners find the pieces placed and IsArenaExist true.
  OnArenaCreated.Raise();
}

void ArenaController::DestroyArena() {
  borderController.DestroyAllBorders();
  isArenaExist = false;
  ClearedGround::Release(*this);
}

void ArenaController::SetEnemyObstaclesAttackAllowed(bool _allowed) {
  // Null before the first fence and after DestroyArena, which empties the spawner's list.
  const std::vector<Ref<Object>>* pieces = borderController.TryGetSpawnedBorderObjects(borderType);
  if (!pieces) {
    return Logger::LogError(fmt::format("Can't set enemy obstacles attack allowed to {}, spawned obstacles not found",
                                        _allowed ? "True" : "False"));
  }
  for (const Ref<Object>& piece : *pieces) {
    const Ref<EnemyObstacle> obstacle = piece ? piece->GetComponent<EnemyObstacle>() : nullptr;
    if (obstacle) obstacle->SetAttackAllowed(_allowed);
  }
}

}  // namespace Prototypes::Duvodoved::Gameplay
