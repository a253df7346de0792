/*
 * Writes one chosen stat from PlayerManager into a label each time UpdateStats is called. A stat
 * missing from the list shows as zero.
 */
#include "game/menu/equipment/screen/player_stats.h"

#include "game/combat/stats/player_manager.h"
#include "platform/text/numbers.h"

namespace Prototypes::Equipment {

void PlayerStats::UpdateStats() {
  const auto stats = Duvodoved::Gameplay::PlayerManager::Instance()->GetPlayerStats();
  const auto shown = std::ranges::find(stats, statsTypeToShow, &StatsValueData::StatsType);
  statsText->SetText(platform::FormatNumber(shown == stats.end() ? 0.0f : shown->Value));
}

}  // namespace Prototypes::Equipment
