/*
 * Looks up a level's cost and a gem's picture in the asset's tables.
 */
#include "game/combat/experience/experience_settings.h"

namespace Prototypes::Duvodoved::Gameplay {

int ExperienceSettings::GetRequiredExperienceForLevel(int _level) const {
  int sum = 0;
  for (const LevelUpSettings& entry : levelUpSettings) {
    for (int level = entry.MinLevel; level <= entry.MaxLevel; ++level) {
      // With 5 for levels 1 to 2 and 10 for 3 to 4, level 3 takes 5 + 5 + 10 = 20.
      if (level > _level) return sum;
      sum += entry.ExperienceIncreaseInterval;
    }
  }
  return sum;
}

Sprite ExperienceSettings::GetSpriteByExperience(int _count) const {
  for (const VisualSettings& entry : visualSettings) {
    if (entry.MinExperience <= _count && _count <= entry.MaxExperience) return entry.Sprite;
  }
  // An empty sprite when no range holds the amount.
  return {};
}

}  // namespace Prototypes::Duvodoved::Gameplay
