/*
 * Picks what to drop by its flags: giving everything wins over random picks, and a fixed amount
 * wins over a random one. With neither way of giving chosen, or nothing to pick from, the result
 * is empty.
 */
#include "game/run/drops/reward_settings.h"

namespace Prototypes::Duvodoved::Gameplay {

RewardSettingsList RewardsDropSettingsData::GetRewards() const {
  if (giveAllRewards) return m_possibleRewards;
  if (giveRandomRewards && !m_possibleRewards.empty()) return GetRandomisedRewards();
  Logger::Log("No rewards settings selected");
  return {};
}

RewardSettingsList RewardsDropSettingsData::GetRandomisedRewards() const {
  RewardSettingsList picks;
  for (int left = GetRandomRewardsSpawnAmount(); left > 0; --left) {
    // Picks do not use up the list, so one entry can come several times.
    picks.push_back(m_possibleRewards[Random::Range(0, static_cast<int>(m_possibleRewards.size()))]);
  }
  return picks;
}

int RewardsDropSettingsData::GetRandomRewardsSpawnAmount() const {
  if (useFixedAmount) return fixedAmount;
  if (useRandomAmount) return static_cast<int>(Random::Range(randomRange.x, randomRange.y));
  Logger::Log("No rewards settings selected");
  return 1;
}

}  // namespace Prototypes::Duvodoved::Gameplay
