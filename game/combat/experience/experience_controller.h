#pragma once

#include <vector>

#include "game/combat/experience/experience_collector.h"
#include "game/framework/core/singleton.h"

namespace Prototypes::Duvodoved::Gameplay {

class Experience;
class ExperienceSettings;

// Drops gems, counts those that arrive, and raises the hero's level.
class ExperienceController : public Singleton<ExperienceController> {
 public:
  // A gem worth nothing is not dropped.
  void SpawnExperience(int _experienceCount, const Vec3& _position, Ref<IExperienceCollector> _collector);
  void CollectAll();
  // Without OnLevelUpDetected, so no ability is offered for it.
  void ForceChangeCurrentLevel(int _newLevel) { SetLevel(_newLevel); }
  int GetCurrentLevel() const { return currentLevel; }

  static inline Event<int> OnLevelChanged;
  static inline Event<int> OnLevelUpDetected;
  // What is collected towards the next level, and what that level takes.
  static inline Event<int, int> OnExperienceChanged;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void ExperienceCollected(Experience& _gem);
  void LevelUp();
  void SetLevel(int _level);
  void SetExperience(int _experience);

  std::shared_ptr<ExperienceSettings> experienceSettings;
  int currentLevel = 1;
  int experienceCollected = 0;
  int requiredExperienceForLevelUp = 0;
  std::vector<Ref<Experience>> m_xp;  // On the ground or in flight, oldest first.
  BOOST_DESCRIBE_CLASS(ExperienceController, (Singleton), (), (), (experienceSettings))
};

}  // namespace Prototypes::Duvodoved::Gameplay
