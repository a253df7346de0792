#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

class Experience;

// How gems look and how much experience each level takes.
class ExperienceSettings : public DataAsset {
 public:
  // The picture for gems worth from the one amount to the other, both included.
  struct VisualSettings {
    engine::Sprite Sprite;
    int MinExperience = 0;
    int MaxExperience = 0;
    BOOST_DESCRIBE_CLASS(VisualSettings, (), (Sprite, MinExperience, MaxExperience), (), ())
  };

  // Each of these levels takes that much more than the one before it. The entries must rise.
  struct LevelUpSettings {
    int MinLevel = 0;
    int MaxLevel = 0;
    int ExperienceIncreaseInterval = 0;
    BOOST_DESCRIBE_CLASS(LevelUpSettings, (), (MinLevel, MaxLevel, ExperienceIncreaseInterval), (), ())
  };

  const Ref<Experience>& GetExperiencePrefab() const { return experiencePrefab; }
  // Levels beyond the last listed all take the same.
  int GetRequiredExperienceForLevel(int _level) const;
  Sprite GetSpriteByExperience(int _count) const;

 private:
  Ref<Experience> experiencePrefab;
  std::vector<VisualSettings> visualSettings;
  std::vector<LevelUpSettings> levelUpSettings;
  BOOST_DESCRIBE_CLASS(ExperienceSettings, (DataAsset), (), (), (experiencePrefab, visualSettings, levelUpSettings))
};

}  // namespace Prototypes::Duvodoved::Gameplay
