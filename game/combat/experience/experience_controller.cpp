/*
 * Drops pooled gems, adds up those that arrive and turns the total into levels. A gem stays in
 * m_xp from SpawnExperience until its static event brings it back to ExperienceCollected, which
 * returns it to the factory and counts it. Each change of level goes through SetLevel, which
 * fetches the next requirement before it announces anything.
 */
#include "game/combat/experience/experience_controller.h"

#include "engine/input/input.h"
#include "game/combat/experience/experience.h"
#include "game/combat/experience/experience_settings.h"
#include "game/framework/pools/main_factory.h"

namespace Prototypes::Duvodoved::Gameplay {

void ExperienceController::OnCreate() {
  Singleton::OnCreate();
  // The requirement is looked up under the level to be reached, so a start at level 1 asks for
  // that of level 2.
  requiredExperienceForLevelUp = experienceSettings->GetRequiredExperienceForLevel(currentLevel + 1);
}

void ExperienceController::OnEnable() {
  Experience::OnExperienceCollected.Add(this, &ExperienceController::ExperienceCollected);
}

void ExperienceController::OnDisable() { Experience::OnExperienceCollected.Remove(this); }

void ExperienceController::OnUpdate() {
  if (!Input::WasKeyPressed(Key::Equals)) return;
  // Fills the bar exactly, so the key takes the same way up as a real level.
  experienceCollected = requiredExperienceForLevelUp;
  LevelUp();
}

void ExperienceController::SpawnExperience(int _experienceCount, const Vec3& _position,
                                           Ref<IExperienceCollector> _collector) {
  if (_experienceCount <= 0) return;
  Experience& gem = MainFactory::Instance()->GetPrefabProduct(experienceSettings->GetExperiencePrefab());
  gem.Spawn({_position, experienceSettings->GetSpriteByExperience(_experienceCount), _experienceCount, _collector});
  m_xp.push_back(gem);
}

void ExperienceController::CollectAll() {
  // No flight may end inside this loop, since ExperienceCollected erases from the list being
  // walked.
  for (const Ref<Experience>& gem : m_xp) gem->CollectExperience(true);
}

void ExperienceController::ExperienceCollected(Experience& _gem) {
  MainFactory::Instance()->MakePrefabProductFree(_gem);
  std::erase(m_xp, Ref(&_gem));
  SetExperience(experienceCollected + _gem.GetExperienceCount());
  // Checked once per gem, so one gem raises the level by one at most, and anything still above the
  // requirement waits for the next gem.
  if (experienceCollected >= requiredExperienceForLevelUp) LevelUp();
}

void ExperienceController::LevelUp() {
  SetLevel(currentLevel + 1);
  // Raised last, when level, requirement and experience are already the new ones.
  OnLevelUpDetected.Raise(currentLevel);
}

void ExperienceController::SetLevel(int _level) {
  currentLevel = _level;
  requiredExperienceForLevelUp = experienceSettings->GetRequiredExperienceForLevel(_level + 1);
  // The new requirement is taken off, not the one just met, so only a large surplus carries over.
  SetExperience(std::max(experienceCollected - requiredExperienceForLevelUp, 0));
  OnLevelChanged.Raise(currentLevel);
}

void ExperienceController::SetExperience(int _experience) {
  experienceCollected = _experience;
  OnExperienceChanged.Raise(experienceCollected, requiredExperienceForLevelUp);
}

}  // namespace Prototypes::Duvodoved::Gameplay
