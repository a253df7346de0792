#pragma once

#include <optional>

#include "game/combat/player/player_level_up_handler.h"
#include "game/combat/player/revival_handler.h"

namespace Prototypes::Duvodoved::Gameplay {

struct StageProgressData;

// The run's owner of the hero. It gives them their first or their saved abilities, sees to their level-ups, and when
// they fall offers a revival before it lets the run end.
class GameplayPlayerManager : public Component {
 public:
  static constexpr const char* PLAYER_REVIVE_PAUSE_REQUEST_IDENTIFIER = "PlayerRevivePauseRequest";
  // Seconds between the end of the death animation and the offer.
  static constexpr float REVIVAL_OFFER_DELAY = 0.3f;

  const Ref<Player>& GetPlayer() const { return player; }

  // With the record of an interrupted run, or null for a new one.
  void Prepare(const StageProgressData* _progress);
  void PreparePlayer();
  void PreparePlayerAbilities(const StageProgressData* _progress);
  void DisablePlayerAbilities();
  void SetProgressSave(StageProgressData& _progress) const;

  // The hero fell and was not revived. The run stays paused.
  Event<> PlayerDead;

 private:
  void PlayerDied();
  void PlayerRevivalCompleted(bool _revived);

  Ref<Player> player;
  RevivalHandler revivalHandler;
  std::optional<PlayerLevelUpHandler> playerLevelUpHandler;
  BOOST_DESCRIBE_CLASS(GameplayPlayerManager, (Component), (), (), (player, revivalHandler))
};

}  // namespace Prototypes::Duvodoved::Gameplay
