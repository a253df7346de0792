#include "game/combat/world/background_controller.h"

#include "engine/render/sprite_renderer.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

// Less the step, this is still beyond what the widest window shows and where enemies roam.
constexpr float AWAKE_DISTANCE = 28;
constexpr float VISIT_STEP = 2;

}  // namespace

void BackgroundController::Init(Ref<Object> _backgroundPrefab, Transform& _playerTransform) {
  spawnedBackgrounds.clear();
  backgroundPrefab = _backgroundPrefab;
  playerTransform = _playerTransform;
  lastVisit = ToGround(_playerTransform.GetPosition());
  minRow = maxRow = minColumn = maxColumn = 0;

  const Ref<SpriteRenderer> ground =
      backgroundPrefab ? backgroundPrefab->GetComponentInChildren<SpriteRenderer>() : nullptr;
  tileSize = ground ? ground->GetBounds().size : Vec2(0);
  // The turn that lays it flat leaves a rounding error, which would add up to seams between distant tiles.
  tileSize = glm::round(tileSize * 1000.0f) / 1000.0f;
  isInitialized = tileSize.x > 0 && tileSize.y > 0;
  if (!isInitialized) return Logger::LogError("Stage background mesh renderer not found!", GetObject());
  SpawnBackground(0, 0);
}

bool BackgroundController::IsBackgroundExist(int _row, int _column) const {
  return isInitialized && _row >= minRow && _row <= maxRow && _column >= minColumn && _column <= maxColumn;
}

void BackgroundController::OnUpdate() {
  if (!isInitialized || !playerTransform) return;
  const Vec2 player = ToGround(playerTransform->GetPosition());
  if (glm::distance(player, lastVisit) > VISIT_STEP) {
    lastVisit = player;
    for (const SpawnedBackground& background : spawnedBackgrounds) {
      const bool isAwake = IsWithinReach(background);
      if (background.Tile->IsActive() != isAwake) background.Tile->SetActive(isAwake);
    }
  }

  // Beyond a side the distance is negative, so the ground also catches up with a player who was put far away.
  if (IsNearBorderDistance(player.x - (minColumn - 0.5f) * tileSize.x)) AddColumn(--minColumn);
  if (IsNearBorderDistance((maxColumn + 0.5f) * tileSize.x - player.x)) AddColumn(++maxColumn);
  if (IsNearBorderDistance((maxRow + 0.5f) * tileSize.y - player.y)) AddRow(++maxRow);
  if (IsNearBorderDistance(player.y - (minRow - 0.5f) * tileSize.y)) AddRow(--minRow);
}

void BackgroundController::AddColumn(int _column) {
  for (int row = minRow; row <= maxRow; ++row) SpawnBackground(row, _column);
}

void BackgroundController::AddRow(int _row) {
  for (int column = minColumn; column <= maxColumn; ++column) SpawnBackground(_row, column);
}

void BackgroundController::SpawnBackground(int _row, int _column) {
  Object& tile = Clone(backgroundPrefab, GetTransform());
  tile.GetTransform().SetPosition(GetBackgroundStartPosition() + FromGround(tileSize * Vec2(_column, _row)));
  spawnedBackgrounds.push_back({tile, _row, _column});
  tile.SetActive(IsWithinReach(spawnedBackgrounds.back()));
}

bool BackgroundController::IsWithinReach(const SpawnedBackground& _background) const {
  const Vec2 center = tileSize * Vec2(_background.ColumnIndex, _background.RowIndex);
  const Vec2 gap = glm::abs(lastVisit - center) - tileSize / 2.0f;
  return gap.x < AWAKE_DISTANCE && gap.y < AWAKE_DISTANCE;
}

}  // namespace Prototypes::Duvodoved::Gameplay
