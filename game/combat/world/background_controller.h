#pragma once

#include <optional>
#include <vector>

#include "game/framework/foundation.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// The ground without edges: a rectangle of copies of the stage's tile, which grows by a row or a column whenever the
// player nears one of its sides. Tiles are never removed, but those far from the player sleep, so that a long walk does
// not make the frames slower.
class BackgroundController : public Component {
 public:
  static constexpr float GROUND_POSITION_Y = -2.2f;
  static constexpr float PLAYER_NEAR_BORDER_DETECTION_OFFSET = 100;

  // The tile's size is that of its first sprite, which must be centred on it.
  void Init(Ref<Object> _backgroundPrefab, Transform& _playerTransform);

  bool IsBackgroundExist(int _row, int _column) const;
  static bool IsNearBorderDistance(float _distance) { return _distance <= PLAYER_NEAR_BORDER_DETECTION_OFFSET; }
  static Vec3 GetBackgroundStartPosition() { return {0, GROUND_POSITION_Y, 0}; }

 private:
  struct SpawnedBackground {
    Ref<Object> Tile;
    int RowIndex = 0;
    int ColumnIndex = 0;
  };

  void OnUpdate() override;

  void AddColumn(int _column);
  void AddRow(int _row);
  void SpawnBackground(int _row, int _column);
  bool IsWithinReach(const SpawnedBackground& _background) const;

  std::vector<SpawnedBackground> spawnedBackgrounds;
  Ref<Object> backgroundPrefab;
  Ref<Transform> playerTransform;
  Vec2 tileSize{0};
  // Where the player stood when the tiles were last woken or put to sleep.
  Vec2 lastVisit{0};
  int minRow = 0;
  int maxRow = 0;
  int minColumn = 0;
  int maxColumn = 0;
  bool isInitialized = false;
  BOOST_DESCRIBE_CLASS(BackgroundController, (Component), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
