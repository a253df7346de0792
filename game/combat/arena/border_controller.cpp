/*
 * Builds a border out of cloned pieces and removes it again. The controller picks the spawner
 * whose type matches the settings; the spawner checks the settings, places the pieces and keeps
 * references to them. That list is the record of what stands: lookups read it and destruction
 * empties it.
 */
#include "game/combat/arena/border_controller.h"

#include "engine/core/type_name.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

std::string NameOf(BorderType _type) { return boost::describe::enum_to_string(_type, "?"); }

}  // namespace

void RectangleBorderSpawner::SpawnBorder(const BorderSettings& _settings) {
  const auto* rectangle = dynamic_cast<const RectangleBorderSettings*>(&_settings);
  if (!rectangle) {
    return Log::Error("Unable to create a border. Incorrect settings type detected. Expected: " +
                      FullTypeName(typeid(RectangleBorderSettings)));
  }
  const Vec2 size(rectangle->GetRectangleWidth(), rectangle->GetRectangleHeight());
  const Vec2 unit(rectangle->GetBorderWidth(), rectangle->GetBorderHeight());
  // The units divide the size below, so zero would give no usable number of gaps.
  if (unit.x <= 0 || unit.y <= 0 || !_settings.GetBorderPrefab()) {
    return Log::Error("Unable to create a border. It needs a piece, and units above zero");
  }

  // Offsets are taken from the border's centre, at its height. Each piece joins the list, so
  // spawning twice without DestroyBorder keeps both sets.
  const auto place = [&](float _x, float _z) {
    Object& piece = Clone(_settings.GetBorderPrefab(), _settings.BorderParent);
    piece.GetTransform().SetPosition(_settings.BorderCenter + Vec3(_x, 0, _z));
    spawnedObstacles.push_back(piece);
  };
  const Vec2 half = size / 2.0f;
  // Rounding up keeps a gap from exceeding the unit: a side of 10 with a unit of 3 gets 4 gaps of
  // 2.5, where 3 gaps would be 3.33 wide.
  const Vec2 gaps = glm::ceil(size / unit);
  for (const float z : {half.y, -half.y}) {
    for (const float x : {-half.x, half.x}) place(x, z);
  }
  // The corners already stand, so i skips both ends. A width of 10 in 4 gaps puts pieces at x =
  // -2.5, 0 and 2.5 on both sides; a single gap adds none.
  for (int i = 1; i < gaps.x; ++i) {
    for (const float z : {half.y, -half.y}) place(i * size.x / gaps.x - half.x, z);
  }
  for (int i = 1; i < gaps.y; ++i) {
    for (const float x : {-half.x, half.x}) place(x, i * size.y / gaps.y - half.y);
  }
}

void RectangleBorderSpawner::DestroyBorder() {
  // The list is emptied before the first piece is destroyed, so anything that asks meanwhile sees
  // no border, and a second call does nothing.
  for (const Ref<Object>& piece : std::exchange(spawnedObstacles, {})) {
    if (piece) piece->Destroy();
  }
}

// A new border type needs its spawner added here, or the lookup by type logs an error and finds
// none.
BorderController::BorderController() { bordersSpawners.push_back(std::make_unique<RectangleBorderSpawner>()); }

void BorderController::SpawnBorder(const BorderSettings& _settings) {
  BorderSpawner* spawner = GetSpawnerByBorderType(_settings.GetBorderType());
  if (!spawner)
    return Log::Error("Can't spawn border " + NameOf(_settings.GetBorderType()) + ", border spawner not found");
  spawner->SpawnBorder(_settings);
}

// The result points at the spawner's own list, so a later spawn or destroy changes what the caller
// sees.
const std::vector<Ref<Object>>* BorderController::TryGetSpawnedBorderObjects(BorderType _type) const {
  const BorderSpawner* spawner = GetSpawnerByBorderType(_type);
  if (spawner && spawner->IsSpawned()) return &spawner->GetSpawnedObjects();
  Logger::LogError(spawner ? "Can't get border objects, border not spawned"
                           : "Can't get border objects, border spawner not found " + NameOf(_type));
  return nullptr;
}

std::vector<Ref<Object>> BorderController::GetAllSpawnedObjects() const {
  std::vector<Ref<Object>> pieces;
  for (const auto& spawner : bordersSpawners) {
    pieces.insert(pieces.end(), spawner->GetSpawnedObjects().begin(), spawner->GetSpawnedObjects().end());
  }
  return pieces;
}

void BorderController::DestroyAllBorders() {
  for (const auto& spawner : bordersSpawners) spawner->DestroyBorder();
}

BorderSpawner* BorderController::GetSpawnerByBorderType(BorderType _type) const {
  for (const auto& spawner : bordersSpawners) {
    if (spawner->GetBorderType() == _type) return spawner.get();
  }
  Logger::LogError("Border spawner type not found " + NameOf(_type));
  return nullptr;
}

}  // namespace Prototypes::Duvodoved::Gameplay
