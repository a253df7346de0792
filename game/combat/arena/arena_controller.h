#pragma once

#include "game/combat/arena/border_controller.h"

namespace Prototypes::Duvodoved::Gameplay {

// Closes the player in for a boss fight, and opens the field again afterwards. The props of the land step aside from
// the fence while it stands.
class ArenaController : public Tracked {
 public:
  struct ControllerSettings {
    Ref<Transform> EnvironmentParent;
  };

  explicit ArenaController(const ControllerSettings& _settings);

  // Settings without a parent are given this controller's "Borders" object.
  void CreateArena(BorderSettings& _settings);
  void DestroyArena();
  bool IsArenaExist() const { return isArenaExist; }

  void SetEnemyObstaclesAttackAllowed(bool _allowed);

  static inline Event<> OnArenaCreated;

 private:
  Ref<Transform> borderParent;
  BorderController borderController;
  BorderType borderType = BorderType::Rectangle;
  bool isArenaExist = false;
};

}  // namespace Prototypes::Duvodoved::Gameplay
