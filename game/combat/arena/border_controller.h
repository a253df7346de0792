#pragma once

#include <memory>
#include <vector>

#include "game/combat/arena/border_settings.h"

namespace Prototypes::Duvodoved::Gameplay {

// Builds and removes borders of one shape.
class BorderSpawner {
 public:
  virtual ~BorderSpawner() = default;

  virtual BorderType GetBorderType() const = 0;
  virtual bool IsSpawned() const = 0;
  virtual void SpawnBorder(const BorderSettings& _settings) = 0;
  virtual void DestroyBorder() = 0;
  virtual const std::vector<Ref<Object>>& GetSpawnedObjects() const = 0;
};

// Puts a piece on each corner, then divides each side into equal gaps.
class RectangleBorderSpawner : public BorderSpawner {
 public:
  BorderType GetBorderType() const override { return BorderType::Rectangle; }
  bool IsSpawned() const override { return !spawnedObstacles.empty(); }
  void SpawnBorder(const BorderSettings& _settings) override;
  void DestroyBorder() override;
  const std::vector<Ref<Object>>& GetSpawnedObjects() const override { return spawnedObstacles; }

 private:
  std::vector<Ref<Object>> spawnedObstacles;
};

// Hands each border to the spawner of its shape.
class BorderController {
 public:
  BorderController();

  void SpawnBorder(const BorderSettings& _settings);
  // Null, with an error, when there are none.
  const std::vector<Ref<Object>>* TryGetSpawnedBorderObjects(BorderType _type) const;
  // Of every shape, with nothing said when there are none.
  std::vector<Ref<Object>> GetAllSpawnedObjects() const;
  void DestroyAllBorders();

 private:
  BorderSpawner* GetSpawnerByBorderType(BorderType _type) const;

  std::vector<std::unique_ptr<BorderSpawner>> bordersSpawners;
};

}  // namespace Prototypes::Duvodoved::Gameplay
